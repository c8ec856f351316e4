"""Saddles, blankets and headstalls: worn pictures fitted to each pony, and their toolbar icons.

The worn pictures are drawn in the pony's world coordinates along its back line and
head, so each pony gets its own fitted set.  The icons reuse the same drawings.
"""
import math
import random

import svgkit as K
from svgkit import f
from ponygeo import lerp

SADDLES = ["aussieSaddle", "englishSaddle", "mongolSaddle", "raceSaddle", "westernSaddle"]
BLANKETS = ["aussieBlanket_blanket", "englishBlanket_darkred", "englishBlanket_green", "englishBlanket_pink",
            "mongolBlankets_dots", "mongolBlankets_wine", "raceBlanket_green", "raceBlanket_purple",
            "raceBlanket_yellow", "westernBlanket_blue", "westernBlanket_pink", "westernBlanket_sheepskin"]
HEADSTALLS = ["aussieHeadstall", "englishHeadstall", "mongolHeadstall", "raceHeadstall", "westernHeadstallBlue",
              "westernHeadstallPink"]

INK = "#2b2420"


def back_line(G, t0, t1, n=12, lift=0.1):
    pts = G.barrel()
    out = []
    for i in range(n):
        t = t0 + (t1 - t0) * i / (n - 1)
        x, y = K.catmull_eval(pts, t)
        out.append((x, y + lift))
    return out


# ---------------------------------------------------------------- blankets

BLANKET_STYLE = {
    "aussieBlanket_blanket": dict(base="#c9a36a", kind="check", a="#6b3f22", b="#2f5d3a", trim="#6b3f22"),
    "englishBlanket_darkred": dict(base="#9b1f2e", kind="quilt", trim="#f1d58a"),
    "englishBlanket_green": dict(base="#2f7a45", kind="quilt", trim="#f4f0e0"),
    "englishBlanket_pink": dict(base="#f28bb5", kind="quilt", trim="#ffffff"),
    "mongolBlankets_dots": dict(base="#2f63b8", kind="dots", a="#ffd23f", b="#ff5a5a", trim="#ffd23f"),
    "mongolBlankets_wine": dict(base="#7a1f3d", kind="ornament", a="#f3c44e", trim="#f3c44e"),
    "raceBlanket_green": dict(base="#2fae5a", kind="race", a="#ffffff", trim="#ffffff"),
    "raceBlanket_purple": dict(base="#8a4fd0", kind="race", a="#ffe14d", trim="#ffe14d"),
    "raceBlanket_yellow": dict(base="#ffd23f", kind="race", a="#3b6fd8", trim="#3b6fd8"),
    "westernBlanket_blue": dict(base="#3e7fd0", kind="navajo", a="#f4e3c1", b="#c8412f", trim="#f4e3c1"),
    "westernBlanket_pink": dict(base="#f07fb0", kind="navajo", a="#fff3d9", b="#7a3fb0", trim="#fff3d9"),
    "westernBlanket_sheepskin": dict(base="#f3ead6", kind="fleece", trim="#d9c9a8"),
}


def blanket_shape(G):
    cx, cy, rx, ry = G.p["barrel"]
    top = back_line(G, 1.15, 3.45, 14, 0.16)
    bottom_y = cy - 0.32 * ry
    x0, x1 = top[0][0], top[-1][0]
    pts = top + [(x1 + 0.15, bottom_y + 0.9), (x1 - 0.2, bottom_y), ((x0 + x1) / 2, bottom_y - 0.15),
                 (x0 + 0.15, bottom_y + 0.05), (x0 - 0.2, bottom_y + 1.0)]
    return pts


def blanket_svg(defs, G, name):
    st = BLANKET_STYLE[name]
    pts = blanket_shape(G)
    d = K.smooth(pts)
    x0, y0, x1, y1 = K.bbox_of(pts, 0)
    c = defs.clip(d)
    base = st["base"]
    pat = []
    kind = st["kind"]
    if kind == "check":
        x = x0
        while x < x1:
            pat.append('<rect x="%s" y="%s" width="0.35" height="%s" fill="%s" opacity="0.55"/>'
                       % (f(x), f(-y1), f(y1 - y0), st["a"]))
            pat.append('<rect x="%s" y="%s" width="0.08" height="%s" fill="%s" opacity="0.7"/>'
                       % (f(x + 0.6), f(-y1), f(y1 - y0), st["b"]))
            x += 1.1
        y = y0
        while y < y1:
            pat.append('<rect x="%s" y="%s" width="%s" height="0.35" fill="%s" opacity="0.45"/>'
                       % (f(x0), f(-y - 0.35), f(x1 - x0), st["a"]))
            pat.append('<rect x="%s" y="%s" width="%s" height="0.08" fill="%s" opacity="0.7"/>'
                       % (f(x0), f(-y - 0.8), f(x1 - x0), st["b"]))
            y += 1.1
    elif kind == "quilt":
        step = 0.8
        for i in range(-12, 14):
            xa = x0 + i * step
            pat.append(K.line("M%s %s L%s %s" % (f(xa), f(-y0), f(xa + (y1 - y0)), f(-y1)), "#000000", 0.05, 0.22))
            pat.append(K.line("M%s %s L%s %s" % (f(xa), f(-y1), f(xa + (y1 - y0)), f(-y0)), "#000000", 0.05, 0.22))
    elif kind == "dots":
        rnd = random.Random(3)
        y = y0 + 0.4
        row = 0
        while y < y1:
            x = x0 + 0.4 + (0.45 if row % 2 else 0)
            while x < x1:
                col = st["a"] if (row + int(x)) % 2 else st["b"]
                pat.append('<circle cx="%s" cy="%s" r="0.2" fill="%s"/>' % (f(x), f(-y), col))
                x += 0.9
            y += 0.75
            row += 1
    elif kind == "ornament":
        y = y0 + 0.55
        for k in range(int((x1 - x0) / 0.7) + 1):
            x = x0 + 0.2 + k * 0.7
            pat.append(K.line("M%s %s l0.25 -0.3 l0.25 0.3 l-0.25 0.3 Z" % (f(x), f(-y)), st["a"], 0.07))
        pat.append('<circle cx="%s" cy="%s" r="0.55" fill="none" stroke="%s" stroke-width="0.12"/>'
                   % (f((x0 + x1) / 2), f(-((y0 + y1) / 2 + 0.2)), st["a"]))
        pat.append('<circle cx="%s" cy="%s" r="0.2" fill="%s"/>' % (f((x0 + x1) / 2), f(-((y0 + y1) / 2 + 0.2)), st["a"]))
    elif kind == "race":
        cxm, cym = (x0 + x1) / 2 + 0.3, (y0 + y1) / 2 - 0.15
        pat.append('<circle cx="%s" cy="%s" r="0.75" fill="#ffffff" stroke="%s" stroke-width="0.12"/>'
                   % (f(cxm), f(-cym), st["a"] if st["a"] != "#ffffff" else "#1f6e3a"))
        star = []
        for i in range(10):
            a = math.pi / 2 + math.pi * i / 5
            r = 0.5 if i % 2 == 0 else 0.22
            star.append((cxm + r * math.cos(a), cym + r * math.sin(a)))
        pat.append('<path d="%s" fill="%s"/>' % (K.poly(star), st["a"] if st["a"] != "#ffffff" else "#ffd23f"))
    elif kind == "navajo":
        for j, yy in enumerate([y0 + 0.5, y0 + 1.3]):
            pat.append('<rect x="%s" y="%s" width="%s" height="0.3" fill="%s"/>' % (f(x0), f(-yy - 0.15), f(x1 - x0), st["a"]))
        yy = y0 + 0.9
        for k in range(int((x1 - x0) / 0.9) + 1):
            x = x0 + 0.1 + k * 0.9
            pat.append('<path d="M%s %s l0.35 -0.35 l0.35 0.35 l-0.35 0.35 Z" fill="%s"/>' % (f(x), f(-yy), st["b"]))
        pat.append('<rect x="%s" y="%s" width="%s" height="0.22" fill="%s"/>' % (f(x0), f(-(y1 - 0.9)), f(x1 - x0), st["b"]))
    elif kind == "fleece":
        rnd = random.Random(9)
        for i in range(90):
            x = rnd.uniform(x0, x1)
            y = rnd.uniform(y0, y1)
            pat.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="0.6"/>' % (f(x), f(-y), f(rnd.uniform(0.12, 0.25))))
            pat.append('<path d="M%s %s a0.15 0.15 0 1 1 0.3 0" fill="none" stroke="#cbb994" stroke-width="0.05"/>'
                       % (f(x), f(-y)))
    shadeg = defs.lin([(0, "#ffffff", 0.28), (0.5, "#ffffff", 0), (1, "#000000", 0.25)])
    out = ['<path d="%s" fill="%s"/>' % (d, base),
           '<g clip-path="%s">%s<path d="%s" fill="%s"/></g>' % (c, "".join(pat), d, shadeg)]
    # piping along the lower edge
    lower = pts[len(pts) - 5:] + [pts[0]]
    if kind == "fleece":
        scal = []
        for i in range(len(pts)):
            x, y = pts[i]
            scal.append('<circle cx="%s" cy="%s" r="0.22" fill="%s" stroke="%s" stroke-width="0.07"/>'
                        % (f(x), f(-y), base, st["trim"]))
        out.insert(0, "".join(scal))
    else:
        out.append(K.line(K.smooth(lower, False), st["trim"], 0.22))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="0.12" stroke-linejoin="round"/>' % (d, INK))
    return "\n".join(out), pts


# ---------------------------------------------------------------- saddles

SADDLE_STYLE = {
    "aussieSaddle": dict(leather="#8a5a2b", dark="#5a3718", light="#b98248", iron="#c9c9c9", poley=True),
    "englishSaddle": dict(leather="#4a2b1a", dark="#2a170d", light="#7a4a2c", iron="#d6d6d6"),
    "mongolSaddle": dict(leather="#c2302a", dark="#7a1a14", light="#e45a3a", iron="#e6c04a", high=True),
    "raceSaddle": dict(leather="#f4f4f4", dark="#a9a9a9", light="#ffffff", iron="#bcbcbc", small=True),
    "westernSaddle": dict(leather="#b5773a", dark="#6e4520", light="#dba064", iron="#8b5a2b", horn=True),
}


def saddle_svg(defs, G, name):
    """A side-view saddle designed in a local frame (u along the back, v up) laid on the back line."""
    st = SADDLE_STYLE[name]
    cx, cy, rx, ry = G.p["barrel"]
    small = st.get("small")
    t0, t1 = (1.8, 2.7) if small else (1.55, 3.0)
    line_pts = back_line(G, t0, t1, 9, 0.12)
    (xa, ya), (xb, yb) = line_pts[0], line_pts[-1]
    mxp, myp = (xa + xb) / 2, max(ya, yb) - 0.05
    ang = math.atan2(yb - ya, xb - xa)
    half = math.hypot(xb - xa, yb - ya) / 2

    def T(pts):
        ca, sa = math.cos(ang), math.sin(ang)
        return [(mxp + (u * ca - v * sa) * half, myp + (u * sa + v * ca) * half) for u, v in pts]

    def TV(pts):
        # hanging parts (flap, stirrups) stay upright
        return [(mxp + u * half, myp + v * half) for u, v in pts]

    hi = 0.95 if st.get("high") else (0.35 if small else 0.55)
    seat = [(-1.02, hi), (-0.78, hi * 0.55), (-0.4, 0.12), (0.05, 0.05), (0.5, 0.18), (0.82, hi * 0.8),
            (1.04, hi * 1.12), (1.0, 0.3), (0.6, -0.12), (-0.2, -0.15), (-0.8, -0.08), (-1.08, hi * 0.45)]
    flap_len = 0.8 if small else 1.3
    flap = [(-0.62, 0.0), (0.42, 0.0), (0.55, -0.55 * flap_len), (0.38, -flap_len), (-0.48, -flap_len),
            (-0.8, -0.6 * flap_len)]
    out = []
    allp = []
    dark, leather, light = st["dark"], st["leather"], st["light"]
    lg = defs.lin([(0, light, 1), (1, leather, 1)])
    sg = defs.lin([(0, light, 1), (0.55, leather, 1), (1, dark, 1)])
    if name == "westernSaddle":
        skirt = [(-0.95, 0.05), (1.08, 0.05), (1.12, -0.85), (0.85, -1.0), (-0.75, -1.0), (-1.0, -0.8)]
        sk = T(skirt)
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.12" stroke-linejoin="round"/>'
                   % (K.smooth(sk), dark, INK))
        allp += sk
    # stirrup leather and iron
    drop = -1.35 * flap_len - 0.35
    if name == "westernSaddle":
        drop = -2.1
    sx = -0.05
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="0.24" stroke-linecap="round"/>'
               % (K.poly(TV([(sx, -0.1), (sx, drop + 0.3)]), False), dark))
    if name == "westernSaddle":
        fender = TV([(-0.4, -0.5), (0.3, -0.5), (0.28, drop + 0.35), (-0.32, drop + 0.35)])
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.1" stroke-linejoin="round"/>'
                   % (K.smooth(fender), leather, INK))
        iron = TV([(sx - 0.38, drop + 0.3), (sx + 0.38, drop + 0.3), (sx + 0.42, drop - 0.2), (sx - 0.42, drop - 0.2)])
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.1" stroke-linejoin="round"/>'
                   % (K.smooth(iron), "#9a6a36", INK))
    else:
        iron = TV([(sx - 0.05, drop + 0.32), (sx - 0.36, drop + 0.05), (sx - 0.38, drop - 0.35), (sx + 0.38, drop - 0.35),
                   (sx + 0.36, drop + 0.05), (sx + 0.05, drop + 0.32)])
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="0.3" stroke-linejoin="round"/>'
                   % (K.smooth(iron), INK))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="0.16" stroke-linejoin="round"/>'
                   % (K.smooth(iron), st["iron"]))
    allp += iron
    fl = TV(flap)
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.12" stroke-linejoin="round"/>'
               % (K.smooth(fl), lg, INK))
    allp += fl
    if name in ("englishSaddle", "aussieSaddle"):
        roll = TV(K.ellipse_pts(-0.55, -0.45 * flap_len, 0.17, 0.42 * flap_len, 12))
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.08"/>' % (K.smooth(roll), light, INK))
    if name == "westernSaddle":
        for k in range(3):
            p = TV([(-0.25 + 0.3 * k, -0.25)])[0]
            out.append('<circle cx="%s" cy="%s" r="0.18" fill="none" stroke="%s" stroke-width="0.06"/>'
                       % (f(p[0]), f(-p[1]), dark))
    se = T(seat)
    allp += se
    if name == "westernSaddle":
        horn = T([(-0.98, hi - 0.05), (-1.02, hi + 0.45), (-0.82, hi + 0.45), (-0.82, hi - 0.05)])
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.1" stroke-linejoin="round"/>'
                   % (K.poly(horn), leather, INK))
        cap = T([(-0.92, hi + 0.5)])[0]
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="0.1"/>'
                   % (f(cap[0]), f(-cap[1]), f(0.3 * half), f(0.1 * half), light, INK))
        allp += horn + [(cap[0] - 0.4 * half, cap[1] + 0.2 * half)]
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.13" stroke-linejoin="round"/>'
               % (K.smooth(se), sg, INK))
    stitch = T([(-0.8, hi * 0.45), (-0.4, 0.0), (0.05, -0.05), (0.5, 0.08), (0.85, hi * 0.65)])
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="0.05" stroke-dasharray="0.12 0.1" opacity="0.85"/>'
               % (K.smooth(stitch, False), light))
    if st.get("poley"):
        pl = T(K.ellipse_pts(-0.62, hi * 0.45, 0.22, 0.26, 12))
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.09"/>' % (K.smooth(pl), light, INK))
    if name == "mongolSaddle":
        for k in range(5):
            p = T([(-0.8 + 0.4 * k, -0.05 if 0 < k < 4 else hi * 0.5)])[0]
            out.append('<circle cx="%s" cy="%s" r="0.14" fill="%s" stroke="%s" stroke-width="0.05"/>'
                       % (f(p[0]), f(-p[1]), st["iron"], INK))
        for u in (-0.95, 0.97):
            p = T([(u, hi * 0.85)])[0]
            out.append('<circle cx="%s" cy="%s" r="0.2" fill="%s" stroke="%s" stroke-width="0.06"/>'
                       % (f(p[0]), f(-p[1]), st["iron"], INK))
    if small:
        p = T([(0.2, 0.02)])[0]
        out.append('<rect x="%s" y="%s" width="0.7" height="0.14" rx="0.07" fill="#3b6fd8"/>' % (f(p[0] - 0.35), f(-p[1] - 0.07)))
    return "\n".join(out), allp


# ---------------------------------------------------------------- headstalls

HEADSTALL_STYLE = {
    "aussieHeadstall": dict(strap="#8a5a2b", dark="#4e3016", metal="#d9a431"),
    "englishHeadstall": dict(strap="#3a2416", dark="#1b0f08", metal="#d8d8d8", nose="#f4f1ea"),
    "mongolHeadstall": dict(strap="#c2302a", dark="#6b130e", metal="#f0c43a", tassel="#2f63b8"),
    "raceHeadstall": dict(strap="#2b7bff", dark="#133c87", metal="#e0e0e0", fluffy="#ffffff"),
    "westernHeadstallBlue": dict(strap="#3b6fd8", dark="#1c3a7a", metal="#e8e8f0", concho=True),
    "westernHeadstallPink": dict(strap="#ef6aa8", dark="#8d2a5c", metal="#f4e9f0", concho=True),
}


def headstall_geom(P):
    hx, hy, hrx, hry = P["head"]
    mx, my, mrx, mry = P["muzzle"]
    ebx, eby = P["ear"][:2]
    crown = (ebx + 0.45, eby - 0.35)
    throat = (hx + 0.78 * hrx, hy - 0.72 * hry)
    cheek_top = lerp(crown, throat, 0.3)
    nose_top = (mx + 0.5 * mrx, my + 0.98 * mry + 0.05)
    nose_bot = (mx + 0.62 * mrx, my - 1.0 * mry)
    cheek_bot = lerp(nose_top, nose_bot, 0.42)
    cheek_mid = (hx + 0.38 * hrx, hy - 0.38 * hry)
    brow = (hx - 0.3 * hrx, hy + 0.88 * hry)
    return dict(crown=crown, throat=throat, cheek_top=cheek_top, cheek_mid=cheek_mid, cheek_bot=cheek_bot,
                nose_top=nose_top, nose_bot=nose_bot, brow=brow)


def strap(d, col, dark, w=0.34):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="#ffffff" stroke-width="0.05" stroke-dasharray="0.1 0.09" opacity="0.55"/>'
            % (d, INK, f(w + 0.14), d, col, f(w), d))


def headstall_svg(defs, P, name):
    st = HEADSTALL_STYLE[name]
    g = headstall_geom(P)
    out = []
    sc = st["strap"]
    dk = st["dark"]
    crown_d = K.smooth([g["crown"], lerp(g["crown"], g["throat"], 0.5), g["throat"]], False)
    cheek_d = K.smooth([g["cheek_top"], g["cheek_mid"], g["cheek_bot"]], False)
    nose_d = K.smooth([g["nose_top"], (g["cheek_bot"][0] + 0.12, g["cheek_bot"][1]), g["nose_bot"]], False)
    brow_d = K.smooth([g["crown"], lerp(g["crown"], g["brow"], 0.5), g["brow"]], False)
    out.append(strap(crown_d, sc, dk))
    out.append(strap(cheek_d, sc, dk))
    if name == "westernHeadstallBlue" or name == "westernHeadstallPink":
        # one-ear loop instead of a browband
        ex, ey = P["ear"][:2]
        loop = K.smooth([(ex - 0.45, ey - 0.1), (ex - 0.2, ey + 0.55), (ex + 0.35, ey + 0.4), g["crown"]], False)
        out.append(strap(loop, sc, dk, 0.28))
    else:
        out.append(strap(brow_d, sc, dk, 0.3))
    if st.get("nose"):
        out.append(strap(nose_d, st["nose"], "#8a8a8a", 0.5))
    elif st.get("fluffy"):
        rnd = random.Random(2)
        pts = K.sample([g["nose_top"], g["cheek_bot"], g["nose_bot"]], 6, closed=False)
        out.append(strap(nose_d, sc, dk, 0.3))
        for x, y in pts[::2]:
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" stroke="#bdbdbd" stroke-width="0.04"/>'
                       % (f(x + rnd.uniform(-0.05, 0.05)), f(-y), f(rnd.uniform(0.22, 0.3))))
    else:
        out.append(strap(nose_d, sc, dk))
    # rings and buckles
    for p in (g["cheek_bot"], g["cheek_top"]):
        out.append('<circle cx="%s" cy="%s" r="0.24" fill="none" stroke="%s" stroke-width="0.12"/>'
                   '<circle cx="%s" cy="%s" r="0.24" fill="none" stroke="%s" stroke-width="0.03"/>'
                   % (f(p[0]), f(-p[1]), st["metal"], f(p[0]), f(-p[1]), INK))
    if st.get("concho"):
        for p in (g["crown"], g["cheek_mid"]):
            out.append('<circle cx="%s" cy="%s" r="0.3" fill="%s" stroke="%s" stroke-width="0.07"/>'
                       '<circle cx="%s" cy="%s" r="0.12" fill="#ffffff"/>'
                       % (f(p[0]), f(-p[1]), st["metal"], INK, f(p[0] - 0.05), f(-(p[1] + 0.05))))
    if st.get("tassel"):
        bx, by = g["brow"]
        out.append('<path d="M%s %s l-0.2 -0.9 h0.4 Z" fill="%s" stroke="%s" stroke-width="0.05"/>'
                   % (f(bx), f(-by), st["tassel"], INK))
        for k in range(5):
            out.append('<circle cx="%s" cy="%s" r="0.1" fill="%s"/>'
                       % (f(lerp(g["crown"], g["brow"], 0.15 + 0.17 * k)[0]),
                          f(-lerp(g["crown"], g["brow"], 0.15 + 0.17 * k)[1]), st["metal"]))
    if name == "aussieHeadstall":
        out.append('<rect x="%s" y="%s" width="0.4" height="0.3" fill="none" stroke="%s" stroke-width="0.09"/>'
                   % (f(g["throat"][0] - 0.2), f(-(g["throat"][1] + 0.5)), st["metal"]))
    allp = [g[k] for k in g] + [(P["ear"][0] - 0.6, P["ear"][1] + 0.8)]
    return "\n".join(out), allp


# ---------------------------------------------------------------- rig + icons

def build_family_parts(B, G, root, head_name):
    pony = B.pony
    P = B.P
    from ponies import ns, Z
    fam_b = ns(pony, "Blanket")
    fam_s = ns(pony, "Saddle")
    fam_h = ns(pony, "Headstall")
    cx, cy = P["barrel"][:2]
    B.part(fam_b, root, "blanket", None, (cx, cy))
    B.part(fam_s, root, "saddle", None, (cx, cy))
    hx, hy = P["head"][:2]
    B.part(fam_h, head_name, "headstall", None, (hx, hy))
    for name in BLANKETS:
        defs = K.Defs()
        body, pts = blanket_svg(defs, G, name)
        text, c, s = K.world_svg(K.bbox_of(pts, 0.4), body, defs.text())
        rel = B.tex_path(name, "accessories/")
        B.add_svg(rel, text)
        B.part(ns(pony, name), fam_b, "blanket", rel, c, s, visible=False)
    for name in SADDLES:
        defs = K.Defs()
        body, pts = saddle_svg(defs, G, name)
        text, c, s = K.world_svg(K.bbox_of(pts, 0.35), body, defs.text())
        rel = B.tex_path(name, "accessories/")
        B.add_svg(rel, text)
        B.part(ns(pony, name), fam_s, "saddle", rel, c, s, visible=False)
    for name in HEADSTALLS:
        defs = K.Defs()
        body, pts = headstall_svg(defs, P, name)
        text, c, s = K.world_svg(K.bbox_of(pts, 0.4), body, defs.text())
        rel = B.tex_path(name, "accessories/")
        B.add_svg(rel, text)
        B.part(ns(pony, name), fam_h, "headstall", rel, c, s, visible=False)


def icon_doc(body, defs, pts, size=128, pad=0.1, under=""):
    x0, y0, x1, y1 = K.bbox_of(pts, 0.2)
    w, h = x1 - x0, y1 - y0
    side = max(w, h) * (1 + 2 * pad)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    vb = (cx - side / 2, -(cy + side / 2), side, side)
    return K.px_svg(size, size, under + body, defs.text(), vb=vb)


def write_icons(root, G, P):
    """Toolbar icons of the accessories, drawn from a reference pony's fitted pictures."""
    from ponybuild import grey_part
    for name in BLANKETS:
        defs = K.Defs()
        body, pts = blanket_svg(defs, G, name)
        K.write(root, "icons/" + name, icon_doc(body, defs, pts))
    for name in SADDLES:
        defs = K.Defs()
        body, pts = saddle_svg(defs, G, name)
        K.write(root, "icons/" + name, icon_doc(body, defs, pts))
    head = K.ccw(G.head())
    ear, _, _, _, _ = G.ear()
    for name in HEADSTALLS:
        defs = K.Defs()
        under = ('<g opacity="0.9">' + grey_part(defs, ear, 0.3, top="#f2f2f2", bottom="#d8d8d8") +
                 grey_part(defs, head, 0.2, top="#f4f4f4", bottom="#d8d8d8") + "</g>")
        body, pts = headstall_svg(defs, P, name)
        K.write(root, "icons/" + name, icon_doc(body, defs, pts + head + ear, pad=0.04, under=under))
