"""The five ponies: parameters, part drawings and the rig that assembles them."""
import colorsys
import json
import math
import os

import svgkit as K
from ponygeo import PonyGeo, lerp

# ------------------------------------------------------------------ the ponies

PONIES = {
    "SPORTY": dict(
        ns="SPORTY", ponyname="SPORTY_11", word="SPORTY",
        body_color=(0.56, 0.70, 0.90), hair=(0.8, 0.2, 0.2), hoof=(0.36, 0.33, 0.38),
        iris=(0.18, 0.55, 0.30), shade=0.09, muzzle_color=(0.86, 0.90, 0.97),
        ground=3.0, hoof_h=0.72, hoof_w=1.4,
        barrel=(1.9, 8.8, 5.3, 2.75), back_dip=0.16,
        leg_top=7.6, leg_w=1.25, knee_t=0.5, hock_y=5.8,
        front_x=-1.7, far_dx=1.35, back_x=5.3, far_dx_back=-1.3, far_dy=0.16,
        poll=(-5.7, 14.0), crest=0.8, throat_dx=1.7, throat_dy=2.0, neck_front_bulge=0.75,
        head=(-8.45, 13.0, 2.55, 2.25), muzzle=(-10.65, 11.6, 1.55, 1.35),
        ear=(-7.45, 15.0, 1.9, -14), ear_w=0.3,
        eye=(-8.95, 13.6, 0.92, 1.2), lashes=1,
        thigh_w=1.05, scale=1.07,
    ),
    "GIRLY": dict(
        ns="GIRLY", ponyname="04_GIRLY_02_noAreaLoc", word="GIRLY",
        body_color=(0.98, 0.76, 0.86), hair=(0.278, 0.133, 0.137), hoof=(0.62, 0.42, 0.58),
        iris=(0.52, 0.30, 0.78), shade=0.1, muzzle_color=(1.0, 0.88, 0.92),
        ground=3.0, hoof_h=0.66, hoof_w=1.15,
        barrel=(2.0, 9.0, 5.0, 2.5), back_dip=0.22,
        leg_top=7.9, leg_w=1.0, knee_t=0.5, hock_y=6.0,
        front_x=-1.4, far_dx=1.3, back_x=5.2, far_dx_back=-1.25, far_dy=0.16,
        poll=(-5.5, 14.6), crest=1.0, throat_dx=1.6, throat_dy=1.9, neck_front_bulge=0.55,
        head=(-8.1, 13.6, 2.4, 2.15), muzzle=(-10.2, 12.25, 1.4, 1.2),
        ear=(-7.2, 15.55, 1.9, -18), ear_w=0.3,
        eye=(-8.65, 14.1, 0.95, 1.25), lashes=3,
        thigh_w=0.98, blush=(0.98, 0.45, 0.6), scale=1.05,
    ),
    "NERD": dict(
        ns="NERD", ponyname="05_NERD_01_noAreaLoc", word="NERD",
        body_color=(0.72, 0.74, 0.80), hair=(0.2, 0.2, 0.2), hoof=(0.30, 0.30, 0.34),
        iris=(0.25, 0.50, 0.85), shade=0.1, muzzle_color=(0.90, 0.88, 0.88),
        ground=3.0, hoof_h=0.72, hoof_w=1.35,
        barrel=(2.0, 8.6, 5.2, 2.7), back_dip=0.06,
        leg_top=7.4, leg_w=1.2, knee_t=0.52, hock_y=5.6,
        front_x=-1.6, far_dx=1.3, back_x=5.2, far_dx_back=-1.3, far_dy=0.16,
        poll=(-5.6, 13.9), crest=0.55, throat_dx=1.6, throat_dy=1.9, neck_front_bulge=0.7,
        head=(-8.4, 12.9, 2.7, 2.3), muzzle=(-10.8, 11.35, 1.6, 1.45),
        ear=(-7.4, 14.95, 1.8, -4), ear_w=0.34,
        eye=(-8.95, 13.45, 0.9, 1.12), lashes=0, glasses=True,
        thigh_w=1.05, scale=1.05,
    ),
    "HAFLINGER": dict(
        ns="HAFLINGER", ponyname="Haflinger_idle01_noArea", word="HAFLINGER",
        body_color=(0.80, 0.48, 0.24), hair=(1.0, 0.945, 0.82), hoof=(0.28, 0.25, 0.24),
        iris=(0.50, 0.30, 0.12), shade=0.1, muzzle_color=(0.93, 0.80, 0.66),
        ground=3.0, hoof_h=0.8, hoof_w=1.75,
        barrel=(2.0, 8.4, 5.7, 3.0), back_dip=0.06,
        leg_top=7.0, leg_w=1.6, knee_t=0.5, hock_y=5.4,
        front_x=-1.8, far_dx=1.45, back_x=5.6, far_dx_back=-1.4, far_dy=0.16,
        poll=(-5.6, 13.8), crest=0.9, throat_dx=2.1, throat_dy=2.1, neck_front_bulge=1.1,
        head=(-8.5, 12.7, 2.85, 2.4), muzzle=(-11.1, 11.1, 1.85, 1.55),
        ear=(-7.5, 14.85, 1.6, -8), ear_w=0.38,
        eye=(-9.1, 13.25, 0.86, 1.08), lashes=1, blaze=True,
        thigh_w=1.2, scale=1.05,
    ),
    "KID": dict(
        ns="KID", ponyname="KID_idle01_noArea", word="KID",
        body_color=(1.0, 0.93, 0.74), hair=(1.0, 0.533, 0.176), hoof=(0.62, 0.45, 0.32),
        iris=(0.40, 0.25, 0.12), shade=0.1, muzzle_color=(1.0, 0.97, 0.90),
        ground=3.0, hoof_h=0.6, hoof_w=1.05,
        barrel=(1.4, 9.3, 3.9, 1.85), back_dip=0.08,
        leg_top=8.4, leg_w=0.85, knee_t=0.5, hock_y=6.6,
        front_x=-1.2, far_dx=1.05, back_x=3.9, far_dx_back=-1.0, far_dy=0.14,
        poll=(-4.9, 13.7), crest=0.4, throat_dx=1.5, throat_dy=1.8, neck_front_bulge=0.5,
        head=(-7.8, 13.2, 2.75, 2.55), muzzle=(-10.2, 11.6, 1.5, 1.3),
        ear=(-6.5, 15.4, 1.8, -22), ear_w=0.38,
        eye=(-8.45, 13.75, 1.05, 1.32), lashes=1,
        thigh_w=0.9, blush=(1.0, 0.55, 0.5), scale=1.02,
    ),
}

# object short names per pony role (the namespace and a colon are put in front)
NAMES = {
    "SPORTY": dict(
        body="SPORTY_body", neck="SPORTY_neck", tail="SPORTY_tail",
        bodyWhite="SPORTY_bodyWhite", thighWhite="SPORTY_thighWhite", thighWhiteBack="SPORTY_thighWhiteBack",
        earBack="SPORTY_earBack", ear="SPORTY_ear", head="SPORTY_head", jaw="SPORTY_JawA", muzzle="SPORTY_muzzle",
        frontLeg="SPORTY_frontLeg", frontLegBack="SPORTY_frontLegBack", backFoot="SPORTY_backFoot",
        backFootBack="SPORTY_backFootBack", thigh="SPORTY_thigh", thighBack="SPORTY_thighBack",
        frontHoof="SPORTY_frontHoof", frontHoofBack="SPORTY_frontHoofBack", backHoof="SPORTY_backHoof",
        backHoofBack="SPORTY_backHoofBack",
        spots=["SPORTY_neckSpotsWhite", "SPORTY_spotsMiddleNeck", "SPORTY_spotsWhitecopy2", "SPORTY_spotsMiddleBodyA",
               "SPORTY_spotsDarkcopy", "SPORTY_spotsMiddleBodyB", "SPORTY_thighSpotsDark", "SPORTY_thighSpotsMiddle",
               "SPORTY_thighSpotsWhite"],
        legColour=None, body_collider="SPORTY:SPORTY_Body_Collider", white_collider="SPORTY:SPORTY_BodyWhite_Collider",
        prefix="SPORTY"),
    "GIRLY": dict(
        body="GIRLY_body", earBack="GIRLY_EarBack", ear="GIRLY_ear", head="GIRLY_head", jaw="GIRLY_jaw",
        muzzle="GIRLY_muzzle",
        frontLeg="GIRLY_frontLeg", frontLegBack="GIRLY_frontLegBack", backFoot="GIRLY_backFoot",
        backFootBack="GIRLY_backFootBack", thigh="GIRLY_thigh", thighBack="GIRLY_ThighBackBack",
        frontHoof="GIRLY_frontHoof", frontHoofBack="GIRLY_frontHoofBack", backHoof="GIRLY_backhoof",
        backHoofBack="GIRLY_backhoofBack", spots=["GIRLY_beautySpots"],
        legColour=["GIRLY_frontLegColour", "GIRLY_frontLegColourBack", "GIRLY_backfootcolour", "GIRLY_backfootcolourBack"],
        body_collider="GIRLY_Body_Collider", prefix="GIRLY"),
    "NERD": dict(
        body="NERD_body", earBack="NERD_earBack1", ear="NERD_ear", head="NERD_head", jaw="NERD_jaw", muzzle="NERD_muzzle",
        frontLeg="NERD_frontLeg", frontLegBack="NERD_frontLegBack", backFoot="NERD_backFoot",
        backFootBack="NERD_backFoot1", thigh="NERD_thigh", thighBack="NERD_thigh1",
        frontHoof="NERD_frontHoof", frontHoofBack="NERD_frontHoofBack", backHoof="NERD_backHoof",
        backHoofBack="NERD_backHoof1",
        spots=["NERD_spot", "NERD_spotsDarkBody", "NERD_spotsDarkNeck", "NERD_spotsDarkThigh", "NERD_spotsWhiteBody",
               "NERD_spotsWhiteThigh", "NERD_facespot"],
        legColour=["NERD_frontLegColour", "NERD_frontLegColourBack", "NERD_backfootColour", "NERD_backfootColour1"],
        body_collider="Nerd_Body_Collider", prefix="NERD"),
    "HAFLINGER": dict(
        body="Haflinger_body", earBack="Haflinger_ear1", ear="Haflinger_ear", head="Haflinger_head",
        jaw="Haflinger_jaw", muzzle="Haflinger_muzzle",
        frontLeg="Haflinger_frontLeg", frontLegBack="Haflinger_frontLegBack", backFoot="Haflinger_backFoot",
        backFootBack="Haflinger_backFootBack", thigh="Haflinger_thigh", thighBack="Haflinger_BackThighBack",
        frontHoof="Haflinger_frontHoof", frontHoofBack="Haflinger_frontHoofBack", backHoof="Haflinger_backHoof",
        backHoofBack="Haflinger_backHoofBack", spots=[],
        legColour=["Haflinger_frontLegColour", "Haflinger_frontLegColourBack", "Haflinger_backFootcolour",
                   "Haflinger_backFootcolourBack"],
        body_collider="HAFLINGER_Body_Collider", prefix="Haflinger"),
    "KID": dict(
        body="KID_bodymerged", earBack="KID_earBack", ear="KID_ear", head="KID_head", jaw="KID_jaw", muzzle="KID_muzzle",
        frontLeg="KID_frontleg", frontLegBack="KID_frontlegcopy", backFoot="KID_backFoot",
        backFootBack="KID_backFootBack", thigh="KID_thigh", thighBack="KID_backThighBack",
        frontHoof="KID_frontHooves", frontHoofBack="KID_frontHoovescopy", backHoof="KID_backHooves",
        backHoofBack="KID_backHoovesBack",
        spots=["KID_marker_A", "KID_marker_B", "KID_marker_C", "KID_marker_D", "KID_marker_E", "KID_marker_F",
               "KID_marker_G"],
        legColour=None, body_collider="KID_Body_Collider", prefix="KID"),
}

# Absolute depth of each layer (more negative = nearer the camera).
Z = dict(
    earBack=0.42, frontLegBack=0.34, frontHoofBack=0.335, legfb=0.33, backFootBack=0.325, backHoofBack=0.32,
    legbb=0.315, thighBack=0.30, thighWhiteBack=0.295, spotsThighBack=0.29,
    neck=0.12, spotsNeck=0.11, frontLeg=0.08, frontHoof=0.075, legff=0.07, legTapeFront=0.065,
    body=0.0, bodyWhite=-0.01, spotsBody=-0.02, backFoot=-0.03, backHoof=-0.035, legbf=-0.04,
    legTapeBack=-0.045, thigh=-0.06, thighWhite=-0.07, spotsThigh=-0.08,
    blanket=-0.10, saddle=-0.12, tail=-0.14, tailAnchor=-0.15, maneAnchor=-0.16,
    jaw=-0.28, ear=-0.29, head=-0.30, muzzle=-0.305, spotsHead=-0.31, blush=-0.312, eyeWhite=-0.34,
    iris=-0.345, pupil=-0.35, shine=-0.355, lid=-0.36, lashes=-0.365, glasses=-0.37, headstall=-0.38,
    forelock=-0.40, locators=-0.5, dirt=-0.45,
)

GREY_TOP = "#ffffff"
GREY_BOTTOM = "#d4d4d4"


def scaled(P, s):
    """The pony's parameters grown by s about the ground point under the root."""
    g = P["ground"]
    Q = dict(P)
    Y = lambda y: g + (y - g) * s
    for k in ("hoof_h", "hoof_w", "leg_w", "front_x", "far_dx", "back_x", "far_dx_back", "far_dy", "crest",
              "throat_dx", "throat_dy", "neck_front_bulge", "thigh_w"):
        if k in P:
            Q[k] = P[k] * s
    for k in ("leg_top", "hock_y"):
        Q[k] = Y(P[k])
    for k in ("barrel", "head", "muzzle", "eye"):
        x, y, rx, ry = P[k]
        Q[k] = (x * s, Y(y), rx * s, ry * s)
    Q["poll"] = (P["poll"][0] * s, Y(P["poll"][1]))
    x, y, ln, lean = P["ear"]
    Q["ear"] = (x * s, Y(y), ln * s, lean)
    return Q


def ns(pony, short):
    return "%s:%s" % (PONIES[pony]["ns"], short)


def hsv_rule(c, needdark):
    h, s, v = colorsys.rgb_to_hsv(*c[:3])
    if needdark == 1:
        v *= 0.5
    elif needdark == 2:
        v *= 1.5
    elif needdark == 3:
        v /= 1.5
    else:
        return tuple(c[:3])
    r, g, b = colorsys.hsv_to_rgb(h, s, v)
    return (min(1, max(0, r)), min(1, max(0, g)), min(1, max(0, b)))


def darker(c, d):
    return tuple(x - d for x in c[:3])


class Builder:
    """Collects the SVG files and rig parts of one pony."""

    def __init__(self, art_root, pony):
        self.root = art_root
        self.pony = pony
        self.P = scaled(PONIES[pony], PONIES[pony].get("scale", 1.0))
        self.N = NAMES[pony]
        self.geo = PonyGeo(self.P)
        self.parts = []
        self.world = {}       # part name -> (cx, cy, zabs)
        self.files = []

    # -------------------------------------------------------------- output helpers
    def tex_path(self, short, sub=""):
        return "ponies/%s/%s%s" % (self.pony, sub, short)

    def add_svg(self, rel, text):
        K.write(self.root, rel, text)
        self.files.append(rel)

    def part(self, name, parent, zkey_or_z, texture=None, centre=(0.0, 0.0), size=(0.0, 0.0), visible=True,
             tint=False, needdark=None, collider=None, color=None, tag=None, boxes=None, extra=None):
        zabs = Z[zkey_or_z] if isinstance(zkey_or_z, str) else zkey_or_z
        px, py, pz = self.world.get(parent, (0.0, 0.0, 0.0)) if parent else (0.0, 0.0, 0.0)
        entry = {
            "name": name,
            "parent": parent,
            "texture": texture,
            "pos": [round(centre[0] - px, 4), round(centre[1] - py, 4)],
            "size": [round(size[0], 4), round(size[1], 4)],
            "z": round(zabs - pz, 4),
            "visible": visible,
            "tint": tint,
        }
        if needdark is not None:
            entry["needdark"] = needdark
        if color is not None:
            entry["color"] = [round(x, 4) for x in color[:3]] + [1.0]
        if collider is not None:
            entry["collider"] = collider
            if boxes:
                entry["collider_boxes"] = [[round(v, 3) for v in (b[0] - centre[0], b[1] - centre[1], b[2], b[3])]
                                           for b in boxes]
        if tag:
            entry["tag"] = tag
        if extra:
            entry.update(extra)
        self.parts.append(entry)
        self.world[name] = (centre[0], centre[1], zabs)
        return entry

    def shape_part(self, role_name, parent, zkey, svg_body_fn, bbox, defs=None, **kw):
        defs = defs or K.Defs()
        body = svg_body_fn(defs)
        text, centre, size = K.world_svg(bbox, body, defs.text())
        rel = self.tex_path(role_name)
        self.add_svg(rel, text)
        return self.part(ns(self.pony, role_name), parent, zkey, rel, centre, size, **kw)
