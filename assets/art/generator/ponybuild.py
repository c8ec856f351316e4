"""Draws every part of one pony and writes its SVGs and rig.json."""
import json
import math
import os
import random

import svgkit as K
from svgkit import f
from ponies import PONIES, NAMES, Z, Builder, ns, hsv_rule, darker
import accessories as ACC

WHITE = (1.0, 1.0, 1.0)


def d_of(points, closed=True):
    return K.smooth(points, closed)


def grey_part(defs, pts, light_frac=0.35, extra_fn=None, underlay=False, top="#ffffff", bottom="#d4d4d4",
              rim_w=0.55, outline=K.OUTLINE, fade_top=False):
    d = " ".join(K.smooth(p) for p in pts) if isinstance(pts[0][0], (list, tuple)) else K.smooth(pts)
    allp = [q for p in pts for q in p] if isinstance(pts[0][0], (list, tuple)) else pts
    x0, y0, x1, y1 = K.bbox_of(allp, 0)
    light = ((x0 + x1) / 2 - (x1 - x0) * 0.08, y1 - (y1 - y0) * light_frac, (x1 - x0) * 0.32, (y1 - y0) * 0.2)
    extra = extra_fn(defs) if extra_fn else ""
    return K.soft_fill(defs, d, top=top, bottom=bottom, light=light, extra=extra, underlay=underlay, rim_w=rim_w,
                       outline=outline, fade_top=fade_top)


def blob(cx, cy, r, seed, n=9, wob=0.22, squash=1.0):
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + rnd.uniform(-wob, wob))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    return pts


def spots_svg(defs, spots, clip_pts, fill="#f4f4f4", edge="#bdbdbd"):
    """Soft-edged markings clipped to the part they lie on."""
    c = defs.clip(K.smooth(clip_pts))
    b = defs.blur(0.05)
    g = defs.rad([(0, "#ffffff", 1), (0.75, fill, 1), (1, edge, 1)], fx=0.4, fy=0.35)
    out = []
    for pts in spots:
        out.append('<path d="%s" fill="%s" filter="%s"/>' % (K.smooth(pts), g, b))
    return '<g clip-path="%s">%s</g>' % (c, "".join(out))


def build_pony(art_root, pony):
    B = Builder(art_root, pony)
    P, N, G = B.P, B.N, B.geo
    body_c = P["body_color"]
    sh = P["shade"]
    back_c = darker(body_c, sh)
    NS = P["ns"]
    sporty = pony == "SPORTY"

    root = P["ponyname"]
    B.part(root, "", 0.0)
    geo = ns(pony, "Geo")
    B.part(geo, root, 0.0)

    # needdark per role: SPORTY's body, legs and ears are coloured directly; the merged
    # ponies colour their body through the geometry group (needdark 0 copies the colour).
    direct = {"ear", "earBack", "frontLegBack", "backFootBack", "thighBack"}
    if sporty:
        direct |= {"body", "neck", "frontLeg", "backFoot", "thigh"}

    def nd(role):
        return None if role in direct else 0

    def col(role):
        return back_c if role in ("earBack", "frontLegBack", "backFootBack", "thighBack") else body_c

    bcoll = N["body_collider"]

    barrel = K.ccw(G.barrel())
    neck = K.ccw(G.neck())
    thigh = K.ccw(G.thigh())
    thigh_b = K.ccw(G.thigh(far=True))

    # ---------------------------------------------------------------- far side
    ear_b, _, _, _, _ = G.ear(far=True)
    inner_b = G.inner_ear(far=True)

    def ear_extra(inner):
        def fn(defs):
            b = defs.blur(0.08)
            return '<path d="%s" fill="#8c8c8c" filter="%s"/>' % (K.smooth(inner), b)
        return fn

    # head group first so ears can hang under it
    head_pts = K.ccw(G.head())
    hb = K.bbox_of(head_pts, 0.3)
    head = B.shape_part(N["head"], geo, "head", lambda d: grey_part(d, head_pts, 0.2, head_extra(G, P)), hb,
                        tint=True, needdark=0, color=body_c, collider=bcoll)
    head_name = head["name"]

    B.shape_part(N["earBack"], head_name, "earBack",
                 lambda d: grey_part(d, ear_b, 0.3, ear_extra(inner_b)), K.bbox_of(ear_b, 0.3),
                 tint=True, needdark=nd("earBack"), color=col("earBack"))

    for role, pts_fn, zk, far in (("frontLegBack", lambda: G.front_leg(True), "frontLegBack", True),
                                  ("backFootBack", lambda: G.back_foot(True), "backFootBack", True)):
        pts = pts_fn()
        B.shape_part(N[role], geo, zk, lambda d, pts=pts: grey_part(d, pts, 0.15), K.bbox_of(pts, 0.3),
                     tint=True, needdark=nd(role), color=col(role), collider=bcoll)
    B.shape_part(N["thighBack"], geo, "thighBack", lambda d: grey_part(d, thigh_b, 0.2), K.bbox_of(thigh_b, 0.3),
                 tint=True, needdark=nd("thighBack"), color=col("thighBack"), collider=bcoll)

    hoof_layers = [("frontHoofBack", True, True, "frontHoofBack", "frontHoof_Collider"),
                  ("backHoofBack", False, True, "backHoofBack", "backHoof_Collider"),
                  ("frontHoof", True, False, "frontHoof", "frontHoof_Collider"),
                  ("backHoof", False, False, "backHoof", "backHoof_Collider")]
    hoof_c = P["hoof"]
    for role, front, far, zk, coll in hoof_layers:
        pts = G.hoof(front, far)
        c = darker(hoof_c, sh) if far else hoof_c
        B.shape_part(N[role], geo, zk, lambda d, pts=pts: hoof_svg(d, pts), K.bbox_of(pts, 0.25),
                     tint=True, color=c, collider=coll)

    # paintable lower legs (far side)
    if N.get("legColour"):
        lf, lfb, lb, lbb = N["legColour"]
        pts = G.lower_front(True)
        B.shape_part(lfb, geo, "legfb", lambda d: sock_svg(d, pts, True), K.bbox_of(pts, 0.3),
                     tint=True, needdark=0, color=back_c, collider="legf_Collider")
        pts2 = G.lower_back(True)
        B.shape_part(lbb, geo, "legbb", lambda d: sock_svg(d, pts2, True), K.bbox_of(pts2, 0.3),
                     tint=True, needdark=0, color=back_c, collider="legb_Collider")

    # ---------------------------------------------------------------- near side legs
    fl = G.front_leg()
    B.shape_part(N["frontLeg"], geo, "frontLeg", lambda d: grey_part(d, fl, 0.15), K.bbox_of(fl, 0.3),
                 tint=True, needdark=nd("frontLeg"), color=body_c, collider=bcoll)
    bf = G.back_foot()
    B.shape_part(N["backFoot"], geo, "backFoot", lambda d: grey_part(d, bf, 0.15), K.bbox_of(bf, 0.3),
                 tint=True, needdark=nd("backFoot"), color=body_c, collider=bcoll)
    if N.get("legColour"):
        pts = G.lower_front()
        B.shape_part(lf, geo, "legff", lambda d: sock_svg(d, pts, False), K.bbox_of(pts, 0.3),
                     tint=True, needdark=0, color=body_c, collider="legf_Collider")
        pts2 = G.lower_back()
        B.shape_part(lb, geo, "legbf", lambda d: sock_svg(d, pts2, False), K.bbox_of(pts2, 0.3),
                     tint=True, needdark=0, color=body_c, collider="legb_Collider")

    # leg tapes (hidden until a tape is put on)
    for key, pts_fn, zk in (("frontLegTape", G.lower_front, "legTapeFront"), ("backLegTape", G.lower_back, "legTapeBack")):
        pts = pts_fn()
        B.shape_part("%s_%s" % (N["prefix"], key), geo, zk, lambda d, pts=pts: tape_svg(d, pts), K.bbox_of(pts, 0.3),
                     visible=False, tint=True, color=WHITE, collider=ns(pony, "%s_%s_Collider" % (N["prefix"], key)),
                     tag="legtape_tag")

    # ---------------------------------------------------------------- neck and body
    if sporty:
        B.shape_part(N["neck"], geo, "neck", lambda d: grey_part(d, neck, 0.25, neck_extra(G)), K.bbox_of(neck, 0.3),
                     tint=True, needdark=nd("neck"), color=body_c, collider=bcoll)
        body_shape = [barrel]
        body_bbox = K.bbox_of(barrel, 0.3)
    else:
        body_shape = [barrel, neck]
        body_bbox = K.union_bbox([K.bbox_of(barrel, 0.3), K.bbox_of(neck, 0.3)])

    def body_svg(defs):
        return grey_part(defs, body_shape, 0.25, body_extra(G, not sporty), underlay=not sporty)

    body = B.shape_part(N["body"], geo, "body", body_svg, body_bbox, tint=True, needdark=nd("body"), color=body_c,
                        collider=bcoll)

    B.shape_part(N["thigh"], geo, "thigh", lambda d: grey_part(d, thigh, 0.2, thigh_extra(G), fade_top=0.12),
                 K.bbox_of(thigh, 0.3),
                 tint=True, needdark=nd("thigh"), color=body_c, collider=bcoll)

    if sporty:
        tail = K.ccw(G.tail_dock())
        B.shape_part(N["tail"], geo, "tail", lambda d: grey_part(d, tail, 0.2), K.bbox_of(tail, 0.3),
                     tint=True, needdark=0, color=body_c, collider=bcoll)
        build_sporty_white(B, G, barrel, thigh, thigh_b)

    # ---------------------------------------------------------------- spots
    build_spots(B, G, barrel, neck, thigh, thigh_b, head_name, head_pts)

    # ---------------------------------------------------------------- head details
    mz = K.ccw(G.muzzle_patch())
    B.shape_part(N["muzzle"], head_name, "muzzle", lambda d: muzzle_svg(d, G, P, mz), K.bbox_of(mz, 0.35),
                 collider=bcoll)
    jw = K.ccw(G.jaw())
    B.shape_part(N["jaw"], head_name, "jaw", lambda d: grey_part(d, jw, 0.3), K.bbox_of(jw, 0.3),
                 tint=True, needdark=0, color=body_c, collider=bcoll)
    ear_n, _, _, _, _ = G.ear()
    inner_n = G.inner_ear()
    B.shape_part(N["ear"], head_name, "ear", lambda d: grey_part(d, ear_n, 0.3, ear_extra(inner_n)),
                 K.bbox_of(ear_n, 0.3), tint=True, needdark=nd("ear"), color=body_c, collider=bcoll)
    if P.get("blush"):
        hx, hy, hrx, hry = P["head"]
        ex, ey, erx, ery = P["eye"]
        bx, by = ex + 0.35, ey - ery - 0.55
        bb = (bx - 0.9, by - 0.6, bx + 0.9, by + 0.6)
        B.shape_part("%s_blush" % N["prefix"], head_name, "blush", lambda d: blush_svg(d, bx, by, P["blush"]), bb)
    if P.get("blaze"):
        pts = blaze_points(P)
        B.shape_part("%s_blaze" % N["prefix"], head_name, "spotsHead", lambda d: blaze_svg(d, pts, head_pts),
                     K.bbox_of(pts, 0.2))
    build_eye(B, head_name)
    if P.get("glasses"):
        build_glasses(B, head_name)

    # ---------------------------------------------------------------- anchors, locators, accessories
    build_anchors(B, G, geo, head_name)
    build_locators(B, G, root, barrel, neck, thigh)
    build_dirt(B, G, root, barrel, neck, thigh)
    ACC.build_family_parts(B, G, root, head_name)

    # pony accessory drop area
    x0, y0, x1, y1 = K.union_bbox([K.bbox_of(barrel, 0), K.bbox_of(neck, 0), hb])
    B.part(ns(pony, "AccessoryArea"), root, -0.2, None, ((x0 + x1) / 2, (y0 + y1) / 2), (0, 0),
           collider="Collider_F_ACCESSOIRES", boxes=[((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0)])

    write_rig(B)
    return B


# ---------------------------------------------------------------- part extras

def head_extra(G, P):
    def fn(defs):
        hx, hy, hrx, hry = P["head"]
        ex, ey, erx, ery = P["eye"]
        b = defs.blur(0.18)
        # soft socket shading around the eye and a cheek curve
        out = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#9a9a9a" opacity="0.35" filter="%s"/>'
               % (f(ex + 0.1), f(-(ey - 0.1)), f(erx * 1.35), f(ery * 1.3), b)]
        cheek = [(hx + 0.55 * hrx, hy - 0.05 * hry), (hx + 0.4 * hrx, hy - 0.6 * hry), (hx - 0.05 * hrx, hy - 0.8 * hry)]
        out.append(K.line(K.smooth(cheek, False), "#7a7a7a", 0.1, 0.55))
        return "".join(out)
    return fn


def neck_extra(G):
    def fn(defs):
        return ""
    return fn


def body_extra(G, merged):
    cx, cy, rx, ry = G.p["barrel"]

    def fn(defs):
        out = []
        # elbow and belly hints
        elbow = [(cx - 0.82 * rx, cy - 0.55 * ry), (cx - 0.62 * rx, cy - 0.72 * ry), (cx - 0.42 * rx, cy - 0.7 * ry)]
        out.append(K.line(K.smooth(elbow, False), "#7a7a7a", 0.1, 0.5))
        b = defs.blur(0.3)
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8e8e8e" opacity="0.3" filter="%s"/>'
                   % (f(cx), f(-(cy - 0.85 * ry)), f(rx * 0.7), f(ry * 0.25), b))
        return "".join(out)
    return fn


def thigh_extra(G):
    def fn(defs):
        return ""
    return fn


def hoof_svg(defs, pts):
    d = K.smooth(pts)
    x0, y0, x1, y1 = K.bbox_of(pts, 0)
    top = y1 - 0.18
    extra = (K.line("M%s %s L%s %s" % (f(x0 + 0.12), f(-top), f(x1 - 0.1), f(-top)), "#6a6a6a", 0.1, 0.8) +
             '<rect x="%s" y="%s" width="%s" height="%s" rx="0.12" fill="#ffffff" opacity="0.55"/>'
             % (f(x0 + 0.22), f(-(top - 0.12)), f(0.18), f((top - y0) * 0.6)))
    return K.soft_fill(defs, d, top="#f4f4f4", bottom="#b8b8b8", rim_w=0.3, extra=extra)


def sock_svg(defs, pts, far):
    top = "#f0f0f0" if far else "#ffffff"
    bottom = "#c4c4c4" if far else "#d4d4d4"
    d = K.smooth(pts)
    return K.soft_fill(defs, d, top=top, bottom=bottom, rim_w=0.4, fade_top=0.1)


def tape_svg(defs, pts):
    """A bandage wrapped round the lower leg: diagonal bands of light grey."""
    d = K.smooth(pts)
    x0, y0, x1, y1 = K.bbox_of(pts, 0)
    c = defs.clip(d)
    bands = []
    y = y0 + 0.25
    while y < y1 + 0.6:
        bands.append('<path d="M%s %s L%s %s" stroke="#c9c9c9" stroke-width="0.1" fill="none"/>'
                     % (f(x0 - 0.2), f(-(y - 0.35)), f(x1 + 0.2), f(-y)))
        y += 0.42
    body = K.soft_fill(defs, d, top="#ffffff", bottom="#dedede", rim_w=0.3,
                       extra="".join(bands), ow=0.09)
    return body


def muzzle_svg(defs, G, P, pts):
    mx, my, mrx, mry = P["muzzle"]
    d = K.smooth(pts)
    mc = P.get("muzzle_color", (0.95, 0.9, 0.88))
    nos = K.ellipse_pts(mx - 0.45 * mrx, my + 0.22 * mry, 0.28, 0.16, 10, rot=-25)
    smile = [(mx - 0.78 * mrx, my - 0.42 * mry), (mx - 0.4 * mrx, my - 0.6 * mry), (mx + 0.05 * mrx, my - 0.45 * mry)]
    ink = K.hexc(K.shade(mc, -0.72))
    extra = ('<path d="%s" fill="%s"/>' % (K.smooth(nos), K.hexc(K.shade(mc, -0.6))) +
             K.line(K.smooth(smile, False), ink, 0.11))
    return K.soft_fill(defs, d, top=K.hexc(K.shade(mc, 0.4)), bottom=K.hexc(K.shade(mc, -0.06)), rim=K.hexc(K.shade(mc, -0.3)),
                       rim_w=0.35, extra=extra, outline=None) + \
        K.line(K.smooth(pts[1:5], False), ink, 0.12)


def blush_svg(defs, x, y, c):
    b = defs.blur(0.16)
    return '<ellipse cx="%s" cy="%s" rx="0.62" ry="0.34" fill="%s" opacity="0.6" filter="%s"/>' % (
        f(x), f(-y), K.hexc(c), b)


def blaze_points(P):
    hx, hy, hrx, hry = P["head"]
    mx, my, mrx, mry = P["muzzle"]
    top = (hx - 0.45 * hrx, hy + 0.82 * hry)
    bot = (mx - 0.55 * mrx, my + 0.55 * mry)
    return [(top[0] - 0.55, top[1]), (top[0] + 0.45, top[1] + 0.1), (hx - 0.75 * hrx + 0.35, hy + 0.1),
            (bot[0] + 0.55, bot[1] + 0.1), (bot[0] - 0.1, bot[1] - 0.35), (bot[0] - 0.45, bot[1] + 0.1),
            (hx - 0.85 * hrx - 0.1, hy + 0.05)]


def blaze_svg(defs, pts, head_pts):
    c = defs.clip(K.smooth(head_pts))
    b = defs.blur(0.06)
    g = defs.lin([(0, "#fffdf6", 1), (1, "#efe6d6", 1)])
    return '<g clip-path="%s"><path d="%s" fill="%s" filter="%s"/></g>' % (c, K.smooth(pts), g, b)


# ---------------------------------------------------------------- SPORTY's white patches

def build_sporty_white(B, G, barrel, thigh, thigh_b):
    P = B.P
    cx, cy, rx, ry = P["barrel"]
    pony = B.pony
    N = B.N
    coll = N["white_collider"]
    # a white blanket over the hindquarters
    patch = [(cx + 0.05 * rx, cy + 1.2 * ry), (cx + 0.2 * rx, cy + 0.3 * ry), (cx + 0.05 * rx, cy - 0.35 * ry),
             (cx + 0.35 * rx, cy - 0.6 * ry), (cx + 0.9 * rx, cy - 0.4 * ry), (cx + 1.3 * rx, cy + 0.2 * ry),
             (cx + 1.1 * rx, cy + 1.3 * ry)]

    def white_svg(defs, shape, host):
        c = defs.clip(K.smooth(host))
        b = defs.blur(0.07)
        g = defs.lin([(0, "#ffffff", 1), (1, "#e2e2e2", 1)])
        return '<g clip-path="%s"><path d="%s" fill="%s" filter="%s"/></g>' % (c, K.smooth(shape), g, b)

    bb = K.bbox_of([p for p in patch if True], 0.1)
    hb = K.bbox_of(barrel, 0.05)
    bb = (max(bb[0], hb[0]), max(bb[1], hb[1]), min(bb[2], hb[2]), min(bb[3], hb[3]))
    B.shape_part(N["bodyWhite"], ns(pony, "Geo"), "bodyWhite", lambda d: white_svg(d, patch, barrel), bb,
                 tint=True, color=WHITE, collider=coll,
                 boxes=[((bb[0] + bb[2]) / 2, (bb[1] + bb[3]) / 2, bb[2] - bb[0], bb[3] - bb[1])])
    bx, hock = P["back_x"], P["hock_y"]

    def thigh_patch(dx, dy):
        return [(bx - 1.6 + dx, cy + 0.9 * ry + dy), (bx - 0.6 + dx, cy - 0.1 * ry + dy),
                (bx + 0.3 + dx, cy - 0.45 * ry + dy), (bx + 1.8 + dx, cy - 0.2 * ry + dy),
                (bx + 1.9 + dx, cy + 0.9 * ry + dy)]
    tp = thigh_patch(0, 0)
    tb = K.bbox_of(thigh, 0.05)
    B.shape_part(N["thighWhite"], ns(pony, "Geo"), "thighWhite", lambda d: white_svg(d, tp, thigh),
                 (tb[0], cy - 0.6 * ry, tb[2], tb[3]), tint=True, color=WHITE, collider=coll,
                 boxes=[((tb[0] + tb[2]) / 2, cy + 0.3 * ry, tb[2] - tb[0], 1.0 * ry)])
    tpb = thigh_patch(P["far_dx_back"], P["far_dy"])
    tbb = K.bbox_of(thigh_b, 0.05)
    B.shape_part(N["thighWhiteBack"], ns(pony, "Geo"), "thighWhiteBack", lambda d: white_svg(d, tpb, thigh_b),
                 (tbb[0], cy - 0.6 * ry, tbb[2], tbb[3]), tint=True, color=darker(WHITE, P["shade"]))


# ---------------------------------------------------------------- spots and markers

def _scatter(region_pts, n, r, seed, host=None, min_gap=0.35, avoid=()):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = K.bbox_of(region_pts, 0)
    out = []
    tries = 0
    while len(out) < n and tries < 4000:
        tries += 1
        p = (rnd.uniform(x0, x1), rnd.uniform(y0, y1))
        if not K.inside(p, region_pts):
            continue
        if host and not K.inside(p, host):
            continue
        rr = r * rnd.uniform(0.65, 1.25)
        if any(math.hypot(p[0] - q[0], p[1] - q[1]) < (rr + q[2] + min_gap) for q in list(out) + list(avoid)):
            continue
        if host and not all(K.inside((p[0] + dx * rr, p[1] + dy * rr), host)
                            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            continue
        out.append((p[0], p[1], rr))
    return out


def _spot_layer(B, short, parent, zkey, host_pts, circles, color, seed, shape="blob"):
    pony = B.pony
    shapes = []
    boxes = []
    for i, (x, y, r) in enumerate(circles):
        if shape == "blob":
            shapes.append(blob(x, y, r, seed * 31 + i, n=8, wob=0.18, squash=0.85))
        else:
            shapes.append(shape(x, y, r))
        boxes.append((x, y, 2.2 * r, 2.0 * r))
    allp = [q for s in shapes for q in s]
    bb = K.bbox_of(allp, 0.15)
    hb = K.bbox_of(host_pts, 0.05)
    bb = (max(bb[0], hb[0]), max(bb[1], hb[1]), min(bb[2], hb[2]), min(bb[3], hb[3]))
    return B.shape_part(short, parent, zkey, lambda d: spots_svg(d, shapes, host_pts), bb,
                        tint=True, color=color, collider=ns(pony, short + "_Collider"), boxes=boxes)


def build_spots(B, G, barrel, neck, thigh, thigh_b, head_name, head_pts):
    P, N, pony = B.P, B.N, B.pony
    geo = ns(pony, "Geo")
    cx, cy, rx, ry = P["barrel"]
    spots = N["spots"]
    if not spots:
        return
    if pony == "SPORTY":
        white, mid, dark = WHITE, (0.40, 0.52, 0.78), (0.22, 0.26, 0.42)
        neck_region = neck
        front_region = [(cx - rx, cy + ry), (cx + 0.1 * rx, cy + ry), (cx + 0.1 * rx, cy - ry), (cx - rx, cy - ry)]
        rear_region = [(cx + 0.15 * rx, cy + 1.1 * ry), (cx + 1.1 * rx, cy + 1.1 * ry), (cx + 1.1 * rx, cy - 0.3 * ry),
                       (cx + 0.15 * rx, cy - 0.3 * ry)]
        layout = [
            (spots[0], neck_region, neck, 5, 0.3, white, "spotsNeck"),
            (spots[1], neck_region, neck, 4, 0.34, mid, "spotsNeck"),
            (spots[2], front_region, barrel, 5, 0.32, white, "spotsBody"),
            (spots[3], front_region, barrel, 4, 0.36, mid, "spotsBody"),
            (spots[4], rear_region, barrel, 7, 0.3, dark, "spotsBody"),
            (spots[5], rear_region, barrel, 4, 0.3, mid, "spotsBody"),
            (spots[6], thigh, thigh, 4, 0.26, dark, "spotsThigh"),
            (spots[7], thigh, thigh, 3, 0.3, mid, "spotsThigh"),
            (spots[8], thigh, thigh, 3, 0.26, white, "spotsThigh"),
        ]
        used = []
        for i, (short, region, host, n, r, c, zk) in enumerate(layout):
            circles = _scatter(region, n, r, 100 + i, host, avoid=used, min_gap=0.2) or \
                _scatter(region, n, r * 0.8, 100 + i, host, min_gap=0.1)
            used += circles
            _spot_layer(B, short, geo, zk, host, circles, c, 100 + i)
    elif pony == "GIRLY":
        # three little hearts on the cheek
        hx, hy, hrx, hry = P["head"]
        ex, ey, erx, ery = P["eye"]
        circles = [(ex + 1.15, ey - 1.35, 0.2), (ex + 1.6, ey - 1.05, 0.16), (ex + 1.55, ey - 1.65, 0.14)]
        _spot_layer(B, spots[0], head_name, "spotsHead", head_pts, circles, (0.78, 0.28, 0.48), 7, shape=heart_pts)
    elif pony == "NERD":
        dark, white = (0.32, 0.33, 0.40), (0.95, 0.96, 0.99)
        rump = [(cx + 0.35 * rx, cy + 1.1 * ry), (cx + 1.1 * rx, cy + 1.1 * ry), (cx + 1.1 * rx, cy + 0.1 * ry),
                (cx + 0.35 * rx, cy + 0.1 * ry)]
        _spot_layer(B, spots[0], geo, "spotsBody", barrel, [(cx + 0.62 * rx, cy + 0.5 * ry, 0.9)], dark, 1)
        body_region = [(cx - 0.9 * rx, cy + 0.9 * ry), (cx + 0.3 * rx, cy + 0.9 * ry), (cx + 0.3 * rx, cy - 0.9 * ry),
                       (cx - 0.9 * rx, cy - 0.9 * ry)]
        used = [(cx + 0.62 * rx, cy + 0.5 * ry, 0.9)]

        def lay(short, region, host, n, r, c, zk, seed, parent=geo):
            circles = _scatter(region, n, r, seed, host, avoid=used)
            used.extend(circles)
            _spot_layer(B, short, parent, zk, host, circles, c, seed)
        lay(spots[1], body_region, barrel, 5, 0.42, dark, "spotsBody", 11)
        lay(spots[2], neck, neck, 4, 0.36, dark, "spotsBody", 12)
        lay(spots[3], thigh, thigh, 4, 0.34, dark, "spotsThigh", 13)
        lay(spots[4], body_region, barrel, 6, 0.3, white, "spotsBody", 14)
        lay(spots[5], thigh, thigh, 3, 0.28, white, "spotsThigh", 15)
        hx, hy, hrx, hry = P["head"]
        _spot_layer(B, spots[6], head_name, "spotsHead", head_pts, [(hx + 0.42 * hrx, hy - 0.05 * hry, 0.55)], white, 16,
                    shape=star_pts)
    elif pony == "KID":
        ex, ey = P["eye"][:2]
        colours = [(1.0, 0.35, 0.35), (0.3, 0.55, 1.0), (0.35, 0.8, 0.3), (0.7, 0.4, 0.95), (1.0, 0.72, 0.1),
                   (0.1, 0.75, 0.75), (1.0, 0.45, 0.75)]
        bx = P["back_x"]
        places = [
            (spots[0], geo, "spotsBody", barrel, (cx - 0.1 * rx, cy + 0.25 * ry, 0.6), star_pts),
            (spots[1], geo, "spotsBody", neck, None, heart_pts),
            (spots[2], geo, "spotsThigh", thigh, (bx + 0.2, cy + 0.1 * ry, 0.5), flower_pts),
            (spots[3], geo, "spotsBody", barrel, (cx + 0.35 * rx, cy - 0.45 * ry, 0.45), moon_pts),
            (spots[4], geo, "spotsBody", barrel, (cx - 0.62 * rx, cy - 0.2 * ry, 0.48), bolt_pts),
            (spots[5], geo, "spotsBody", barrel, (cx + 0.45 * rx, cy + 0.55 * ry, 0.42), diamond_pts),
            (spots[6], geo, "spotsThigh", thigh, (bx + 0.55, cy - 0.55 * ry, 0.36), dot_ring_pts),
        ]
        neck_mid = K.catmull_eval(neck, 6.5)
        np_ = G.neck()
        for i, (short, parent, zk, host, c, shp) in enumerate(places):
            if c is None:
                a = np_[3]
                c = ((a[0] + np_[8][0]) / 2 + 0.1, (a[1] + np_[8][1]) / 2, 0.45)
            _spot_layer(B, short, parent, zk, host, [c], colours[i], 40 + i, shape=shp)


def heart_pts(x, y, r):
    out = []
    for i in range(24):
        t = 2 * math.pi * i / 24
        hx = 16 * math.sin(t) ** 3
        hy = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((x + hx / 16.0 * r, y + hy / 16.0 * r))
    return out


def star_pts(x, y, r, n=5):
    out = []
    for i in range(2 * n):
        a = math.pi / 2 + math.pi * i / n
        rr = r if i % 2 == 0 else r * 0.5
        out.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return out


def flower_pts(x, y, r):
    out = []
    for i in range(30):
        a = 2 * math.pi * i / 30
        rr = r * (0.72 + 0.28 * math.cos(5 * a))
        out.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return out


def moon_pts(x, y, r):
    out = []
    for i in range(13):
        a = math.pi * 0.25 + 1.5 * math.pi * i / 12
        out.append((x + r * math.cos(a), y + r * math.sin(a)))
    for i in range(9):
        a = math.pi * 0.25 + 1.5 * math.pi * (8 - i) / 8
        out.append((x + 0.35 * r + 0.7 * r * math.cos(a), y + 0.12 * r + 0.7 * r * math.sin(a)))
    return out


def bolt_pts(x, y, r):
    return [(x - 0.2 * r, y + r), (x + 0.55 * r, y + r), (x + 0.1 * r, y + 0.15 * r), (x + 0.6 * r, y + 0.15 * r),
            (x - 0.35 * r, y - r), (x - 0.05 * r, y - 0.15 * r), (x - 0.55 * r, y - 0.15 * r)]


def diamond_pts(x, y, r):
    return [(x, y + r), (x + 0.7 * r, y), (x, y - r), (x - 0.7 * r, y)]


def dot_ring_pts(x, y, r):
    return K.ellipse_pts(x, y, r, r, 14)


# ---------------------------------------------------------------- eyes

def build_eye(B, head_name):
    P, N, pony = B.P, B.N, B.pony
    ex, ey, erx, ery = P["eye"]
    pre = N["prefix"]
    eye_pts = K.ellipse_pts(ex, ey, erx, ery, 20, rot=-8)
    eb = K.bbox_of(eye_pts, 0.25)
    eyeloc = B.part("eyeloc", head_name, "eyeWhite", None, (ex, ey), (0, 0))

    def white(defs, red=False):
        d = K.smooth(eye_pts)
        if red:
            g = defs.rad([(0, "#ffd9dc", 1), (0.7, "#f7a5ad", 1), (1, "#e4707c", 1)])
        else:
            g = defs.lin([(0, "#dcdfe6", 1), (0.35, "#ffffff", 1), (1, "#f4f6fa", 1)])
        out = ['<path d="%s" fill="%s"/>' % (d, g)]
        if red:
            c = defs.clip(d)
            veins = []
            rnd = random.Random(5)
            for i in range(6):
                a = rnd.uniform(0, 2 * math.pi)
                sx, sy = ex + erx * 0.95 * math.cos(a), ey + ery * 0.95 * math.sin(a)
                mxp, myp = ex + erx * 0.62 * math.cos(a + 0.25), ey + ery * 0.62 * math.sin(a + 0.25)
                tx, ty = ex + erx * 0.4 * math.cos(a - 0.1), ey + ery * 0.4 * math.sin(a - 0.1)
                veins.append(K.line(K.smooth([(sx, sy), (mxp, myp), (tx, ty)], False), "#d2334a", 0.045, 0.9))
            out.append('<g clip-path="%s">%s</g>' % (c, "".join(veins)))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="0.12"/>' % (d, "#b3263a" if red else "#2a2a33"))
        return "".join(out)

    B.shape_part("%s_eyeWhite" % pre, "eyeloc", "eyeWhite", lambda d: white(d), eb)
    B.shape_part("%s_eyeWhiteRed" % pre, "eyeloc", "eyeWhite", lambda d: white(d, True), eb, visible=False)

    ic = P["iris"]
    ix, iy = ex - 0.2 * erx, ey - 0.08 * ery

    def iris(defs):
        c = defs.clip(K.smooth(eye_pts))
        g = defs.rad([(0, K.hexc(K.shade(ic, 0.45)), 1), (0.6, K.hexc(ic), 1), (1, K.hexc(K.shade(ic, -0.45)), 1)],
                     cy=0.6, fx=0.45, fy=0.75)
        return ('<g clip-path="%s"><ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="0.06"/></g>'
                % (c, f(ix), f(-iy), f(erx * 0.7), f(ery * 0.74), g, K.hexc(K.shade(ic, -0.6))))

    B.shape_part("%s_iris" % pre, "eyeloc", "iris", iris, eb)

    def pupil(defs):
        c = defs.clip(K.smooth(eye_pts))
        return ('<g clip-path="%s"><ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#16141c"/></g>'
                % (c, f(ix - 0.03), f(-(iy - 0.02)), f(erx * 0.4), f(ery * 0.46)))

    B.shape_part("%s_pupil" % pre, "eyeloc", "pupil", pupil, eb)

    def shine(defs):
        return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff"/>'
                '<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="0.9"/>'
                % (f(ix + 0.16 * erx), f(-(iy + 0.3 * ery)), f(erx * 0.24), f(ery * 0.2),
                   f(ix - 0.28 * erx), f(-(iy - 0.32 * ery)), f(erx * 0.1)))

    B.shape_part("%s_eyeShine" % pre, "eyeloc", "shine", shine, eb)

    # lash line over the top of the eye (own colour)
    nl = P.get("lashes", 0)
    top = [(ex + erx * 1.0, ey + ery * 0.35), (ex + erx * 0.55, ey + ery * 0.95), (ex - erx * 0.2, ey + ery * 1.05),
           (ex - erx * 0.85, ey + ery * 0.7)]
    lashes = []
    for i in range(nl):
        t = 0.15 + 0.3 * i if nl > 1 else 0.25
        a = math.pi * (0.15 + 0.28 * i) if nl > 1 else math.pi * 0.3
        bx, by = ex + erx * math.cos(a) * 1.0, ey + ery * math.sin(a) * 1.0
        ln = 0.55 if nl > 1 else 0.38
        tx, ty = bx + ln * math.cos(a + 0.2), by + ln * math.sin(a + 0.2)
        ctrl = (bx + ln * 0.6 * math.cos(a + 0.05), by + ln * 0.6 * math.sin(a + 0.05))
        lashes.append((bx, by, ctrl, tx, ty))
    lb = K.bbox_of(top + [(l[3], l[4]) for l in lashes], 0.3)

    def lash(defs):
        out = [K.line(K.smooth(top, False), "#23202a", 0.2)]
        for bx, by, c, tx, ty in lashes:
            out.append(K.line(K.smooth([(bx, by), c, (tx, ty)], False), "#23202a", 0.13))
        return "".join(out)

    B.shape_part("%s_lashes" % pre, "eyeloc", "lashes", lash, lb)
    B.parts_meta = getattr(B, "parts_meta", {})
    B.parts_meta["redEye"] = {"whiteeye": [ns(pony, "%s_eyeWhite" % pre)], "redeye": [ns(pony, "%s_eyeWhiteRed" % pre)]}


def build_glasses(B, head_name):
    P, N = B.P, B.N
    ex, ey, erx, ery = P["eye"]
    hx, hy, hrx, hry = P["head"]
    r = max(erx, ery) * 1.25
    cx, cy = ex - 0.05, ey - 0.05
    bb = (cx - r - 1.3, cy - r - 0.3, hx + 0.75 * hrx, cy + r + 0.3)

    def glasses(defs):
        g = defs.rad([(0, "#e8f6ff", 0.15), (1, "#9fd3ff", 0.35)])
        return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="#1f2a5c" stroke-width="0.26"/>'
                '<path d="M%s %s Q%s %s %s %s" fill="none" stroke="#1f2a5c" stroke-width="0.22" stroke-linecap="round"/>'
                '<path d="M%s %s L%s %s" fill="none" stroke="#1f2a5c" stroke-width="0.22" stroke-linecap="round"/>'
                '<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="#ffffff" stroke-width="0.12" stroke-linecap="round" opacity="0.8"/>'
                % (f(cx), f(-cy), f(r), g,
                   f(cx - r), f(-cy), f(cx - r - 0.6), f(-(cy + 0.35)), f(cx - r - 1.15), f(-(cy - 0.1)),
                   f(cx + r), f(-(cy + 0.1)), f(hx + 0.7 * hrx), f(-(cy + 0.45)),
                   f(cx - r * 0.55), f(-(cy + r * 0.45)), f(r * 0.7), f(r * 0.7), f(cx + r * 0.1), f(-(cy + r * 0.72))))

    B.shape_part("%s_glasses" % N["prefix"], head_name, "glasses", glasses, bb)


# ---------------------------------------------------------------- anchors and locators

def build_anchors(B, G, geo, head_name):
    pony = B.pony
    P = B.P
    mane = ns(pony, "ManeAnchors")
    pts = G.mane_anchors(9)
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    B.part(mane, geo, "maneAnchor", None, (cx, cy))
    for i, p in enumerate(pts):
        # strands hang down and back from the crest
        B.part(ns(pony, "ManeAnchor_%02d" % (i + 1)), mane, "maneAnchor", None, p, extra={"dir": [0.25, -1.0]})
    hx, hy, hrx, hry = P["head"]
    ebx, eby = P["ear"][:2]
    fore = ns(pony, "ForelockAnchor")
    B.part(fore, head_name, "forelock", None, (ebx - 0.45, eby - 0.1), extra={"dir": [-0.55, -1.0]})
    tr = G.tail_root()
    tail = ns(pony, "TailAnchor")
    B.part(tail, geo, "tailAnchor", None, tr)
    for i in range(5):
        a = -0.45 + 0.22 * i
        B.part(ns(pony, "TailAnchor_%02d" % (i + 1)), tail, "tailAnchor", None,
               (tr[0] + 0.12 * math.cos(a * 3), tr[1] + 0.28 * (2 - i) * 0.5), extra={"dir": [0.45, -1.0]})


def build_locators(B, G, root, barrel, neck, thigh):
    pony = B.pony
    bl = ns(pony, "BodyLocators")
    cx, cy, rx, ry = B.P["barrel"]
    B.part(bl, root, "locators", None, (cx, cy))
    polys = [K.sample(barrel, 6), K.sample(neck, 6), K.sample(thigh, 6)]
    pts = []
    step = 1.25
    x0 = min(p[0] for poly_ in polys for p in poly_)
    x1 = max(p[0] for poly_ in polys for p in poly_)
    y0 = min(p[1] for poly_ in polys for p in poly_)
    y1 = max(p[1] for poly_ in polys for p in poly_)
    row = 0
    y = y0 + 0.45
    hx = B.P["head"][0]
    while y < y1:
        x = x0 + 0.45 + (step / 2 if row % 2 else 0)
        while x < x1:
            p = (x, y)
            if any(K.inside(p, poly_) for poly_ in polys) and x > hx + 1.5:
                # keep a margin from the outline
                if all(K.inside((x + dx, y + dy), polys[0]) or K.inside((x + dx, y + dy), polys[1])
                       or K.inside((x + dx, y + dy), polys[2])
                       for dx, dy in ((0.35, 0), (-0.35, 0), (0, 0.35), (0, -0.35))):
                    pts.append(p)
            x += step
        y += step * 0.87
        row += 1
    B.locators = []
    for i, p in enumerate(pts):
        name = ns(pony, "locator_%02d" % (i + 1))
        B.part(name, bl, "locators", None, p)
        B.locators.append((name, p))


def build_dirt(B, G, root, barrel, neck, thigh):
    pony = B.pony
    P = B.P
    cx, cy, rx, ry = P["barrel"]
    grp = ns(pony, "Dirt")
    B.part(grp, root, "dirt", None, (cx, cy))
    npts = G.neck()
    neck_c = ((npts[3][0] + npts[8][0]) / 2, (npts[3][1] + npts[8][1]) / 2)
    spots = [(cx - 0.35 * rx, cy - 0.3 * ry), (cx + 0.3 * rx, cy + 0.25 * ry), (neck_c[0] + 0.2, neck_c[1] - 0.3),
             (P["back_x"] + 0.2, cy - 0.35 * ry)]
    for i, (x, y) in enumerate(spots):
        name = ns(pony, "dirt_%02d" % (i + 1))
        w, h = 2.4, 1.7
        B.part(name, grp, "dirt", None, (x, y), (w, h), collider=name, tag="dirt_collider_tag",
               boxes=[(x, y, w, h)])
        for s in range(4):
            B.part(ns(pony, "dirt_%02d_stage%d" % (i + 1, s)), name, Z["dirt"] - 0.001 * s,
                   "washing/dirt_%d_stage%d" % (i % 2 + 1, s), (x, y), (w, h), visible=(s == 0))
    # bits of grass clinging to the coat, held by body locators
    locs = B.locators
    if locs:
        picks = [locs[int(len(locs) * t)] for t in (0.12, 0.33, 0.55, 0.71, 0.9)]
        for i, (lname, p) in enumerate(picks):
            B.part(ns(pony, "grass_%02d" % (i + 1)), lname, Z["locators"] - 0.01, "washing/grass_%d" % (i % 3 + 1),
                   (p[0] + 0.1, p[1]), (1.2, 0.9), tag="dirt_tag")


def write_rig(B):
    P = B.P
    rig = {
        "pony": B.pony,
        "namespace": P["ns"],
        "ponyname": P["ponyname"],
        "units": "world",
        "pxPerUnit2x": 48,
        "bodyColor": [round(c, 4) for c in P["body_color"]] + [1.0],
        "hairColor": [round(c, 4) for c in P["hair"]] + [1.0],
        "hairTextures": {
            "loose": ["hair/hair_00_straight", "hair/hair_01_wave", "hair/hair_02_wavy", "hair/hair_03_curly",
                      "hair/hair_04_ringlets"],
            "braid": "hair/hair_braid",
            "knots": "hair/hair_knots",
        },
    }
    rig.update(getattr(B, "parts_meta", {}))
    rig["parts"] = B.parts
    path = os.path.join(B.root, "ponies", B.pony, "rig.json")
    text = json.dumps(rig, indent=1) + "\n"
    old = open(path).read() if os.path.exists(path) else None
    if old != text:
        with open(path, "w") as fh:
            fh.write(text)
