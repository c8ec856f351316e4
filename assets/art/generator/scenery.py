"""Washing effects, UI pieces, photo-booth boards, backgrounds, menu and loading pictures."""
import math
import random

import svgkit as K
from svgkit import f
from icons import Ic, INK, sm, star, heart

WPX = 24  # 1x pixels per world unit


def doc(w, h, ic):
    return K.px_svg(w, h, "\n".join(ic.o), ic.d.text(), vb=(0, 0, w, h))


# ---------------------------------------------------------------- washing

def water_drop(k):
    ic = Ic()
    w, h = 32, 48
    s = [1.0, 0.85, 0.7, 0.9][k]
    ic.raw('<g transform="translate(16 26) scale(%s) translate(-16 -26)">' % f(s))
    ic.path("M16 4 C22 16 28 24 28 32 A12 12 0 0 1 4 32 C4 24 10 16 16 4 Z", ic.grad("#bfe8ff", "#3aa0f0"),
            stroke="#1f6fb8", w=2.5)
    ic.shine(11, 30, 3, 6, 20, 0.9)
    ic.raw("</g>")
    return doc(w, h, ic)


def splash(k):
    ic = Ic()
    r = 8 + k * 7
    op = 1.0 - k * 0.22
    ic.raw('<g opacity="%s">' % f(op))
    for i in range(8):
        a = math.radians(i * 45 + k * 6)
        x, y = 32 + r * math.cos(a), 32 + r * math.sin(a)
        rr = 5.5 - k
        ic.circle(x, y, rr, "#9fd6ff", stroke="#2f86d8", sw=1.8)
    if k < 2:
        ic.circle(32, 32, 9 - k * 3, "#c9ecff", stroke="#2f86d8", sw=2)
    ic.raw("</g>")
    return doc(64, 64, ic)


def foam(k, build=None):
    ic = Ic()
    rnd = random.Random(20 + k)
    n = 7
    scale = 1.0 if build is None else (0.35 + 0.22 * build)
    ic.raw('<g transform="translate(32 32) scale(%s) translate(-32 -32)">' % f(scale))
    for i in range(n):
        a = 2 * math.pi * i / n + k
        rr = rnd.uniform(6, 10)
        x, y = 32 + 13 * math.cos(a), 32 + 11 * math.sin(a)
        ic.circle(x, y, rr, ic.rgrad("#ffffff", "#d6ecff"), stroke="#7fa9d6", sw=1.8)
    ic.circle(32, 32, 12, ic.rgrad("#ffffff", "#dff0ff"), stroke="#7fa9d6", sw=1.8)
    for i in range(4):
        ic.shine(28 + rnd.uniform(-12, 12), 26 + rnd.uniform(-10, 10), 3, 2, 0, 0.9)
    ic.raw("</g>")
    return doc(64, 64, ic)


def dirt(kind, stage):
    ic = Ic()
    w, h = 116, 82
    rnd = random.Random(kind * 7)
    blobs = []
    for i in range(6 if kind == 1 else 5):
        blobs.append((rnd.uniform(28, 88), rnd.uniform(24, 58), rnd.uniform(10, 20)))
    keep = [1.0, 0.72, 0.45, 0.22][stage]
    op = [0.92, 0.75, 0.55, 0.32][stage]
    ic.raw('<g opacity="%s">' % f(op))
    for i, (x, y, r) in enumerate(blobs):
        if i / float(len(blobs)) > keep + 0.15 and stage > 0:
            continue
        rr = r * (0.55 + 0.45 * keep)
        pts = []
        for j in range(9):
            a = 2 * math.pi * j / 9
            q = rr * rnd.uniform(0.75, 1.2)
            pts.append((x + q * math.cos(a), y + q * math.sin(a) * 0.8))
        ic.path(sm(pts), ic.rgrad("#a0703f", "#6b4423", 0.4, 0.4), stroke="#5a381c", w=1.5)
    for i in range(int(8 * keep)):
        ic.circle(rnd.uniform(10, 106), rnd.uniform(8, 74), rnd.uniform(2, 4), "#7a5230", stroke="none", sw=0)
    ic.raw("</g>")
    return doc(w, h, ic)


def grass(k):
    ic = Ic()
    rnd = random.Random(k)
    for i in range(3 + k):
        x0 = 12 + i * 12 + rnd.uniform(-3, 3)
        bend = rnd.uniform(-14, 14)
        d = "M%s 44 Q%s 22 %s %s" % (f(x0), f(x0 + bend * 0.3), f(x0 + bend), f(rnd.uniform(4, 14)))
        ic.path(d, stroke="#2f7a2f", w=6)
        ic.path(d, stroke="#6fd04f", w=3)
    return doc(64, 48, ic)


def sparkle(k=None):
    ic = Ic()
    s = 1.0 if k is None else [0.4, 0.8, 1.0, 0.7][k]
    op = 1.0 if k is None else [0.8, 1.0, 1.0, 0.6][k]
    ic.raw('<g opacity="%s" transform="translate(64 64) scale(%s) translate(-64 -64)">' % (f(op), f(s)))
    ic.raw('<path d="%s" fill="#fff6a8" stroke="#f2b22b" stroke-width="3" stroke-linejoin="round"/>'
           % star(64, 64, 54, 12, 4))
    ic.raw('<path d="%s" fill="#ffffff" opacity="0.9"/>' % star(64, 64, 30, 8, 4, -45))
    for x, y, r in ((24, 26, 10), (104, 30, 8), (100, 100, 11), (28, 98, 7)):
        ic.raw('<path d="%s" fill="#ffffff" stroke="#f2b22b" stroke-width="2"/>' % star(x, y, r, r * 0.3, 4))
    ic.raw("</g>")
    return doc(128, 128, ic)


def hose_strip():
    """Tileable along u (x): a ribbed garden hose seen from the side."""
    ic = Ic()
    w, h = 128, 32
    ic.rect(-2, 3, w + 4, 26, 0, ic.grad("#8fe08a", "#2f8f3a"), stroke="none", sw=0)
    ic.path("M-2 3 H%d M-2 29 H%d" % (w + 2, w + 2), stroke="#1d5a24", w=3)
    for i in range(8):
        x = 8 + i * 16
        ic.path("M%s 4 Q%s 16 %s 28" % (f(x), f(x + 4), f(x)), stroke="#2a7a30", w=2)
    ic.rect(-2, 8, w + 4, 4, 2, "#ffffff", stroke="none", sw=0, extra=' opacity="0.45"')
    return doc(w, h, ic)


def hose_nozzle():
    ic = Ic()
    ic.rect(20, 4, 24, 30, 6, ic.grad("#8fe08a", "#2f8f3a"))
    ic.rect(14, 30, 36, 44, 10, ic.grad("#ffe14d", "#f29a1b"))
    ic.rect(18, 72, 28, 18, 4, ic.grad("#d8d8e4", "#8a8a99"))
    for i in range(3):
        ic.circle(26 + i * 6, 86, 2, "#4a4a5a", stroke="none", sw=0)
    ic.shine(22, 44, 3, 10, 0, 0.7)
    return doc(64, 96, ic)


# ---------------------------------------------------------------- UI

def round_button(kind):
    ic = Ic()
    cols = {"home": ("#ffd24d", "#f29a1b"), "camera": ("#ff9cd0", "#e0479a"), "back": ("#8fd7ff", "#2f86d8"),
            "ok": ("#a9f07a", "#3fae3f"), "cancel": ("#ff9f9f", "#e04848")}[kind]
    ic.circle(64, 66, 56, "#000000", stroke="none", sw=0, extra=' opacity="0.18"')
    ic.circle(64, 62, 56, ic.grad(*cols), sw=5)
    ic.shine(48, 34, 26, 10, -20, 0.55)
    if kind == "home":
        ic.path("M34 64 L64 36 L94 64", stroke="#ffffff", w=9)
        ic.path("M42 60 V90 H86 V60", "#ffffff", stroke="#ffffff", w=4)
        ic.rect(57, 70, 14, 20, 3, cols[1], stroke="none", sw=0)
    elif kind == "camera":
        ic.rect(30, 44, 68, 46, 10, "#ffffff", stroke="none", sw=0)
        ic.rect(50, 36, 24, 12, 4, "#ffffff", stroke="none", sw=0)
        ic.circle(64, 67, 15, cols[1], stroke="#ffffff", sw=5)
    elif kind == "back":
        ic.path("M40 62 L62 40 M40 62 L62 84 M40 62 H90", stroke="#ffffff", w=11)
    elif kind == "ok":
        ic.path("M38 64 L56 82 L92 44", stroke="#ffffff", w=12)
    else:
        ic.path("M42 40 L86 84 M86 40 L42 84", stroke="#ffffff", w=12)
    return doc(128, 128, ic)


PAGE_COLS = ["#8fd7ff", "#ffd24d", "#ff9cd0", "#b9a3ff", "#ffe98a", "#a9f07a", "#ffb38a"]


def toolbar_page(i):
    ic = Ic()
    w, h = 816, 72
    top, bottom = PAGE_COLS[i], K.hexc(K.shade(tuple(int(PAGE_COLS[i][j:j + 2], 16) / 255.0 for j in (1, 3, 5)), -0.2))
    ic.path("M0 14 Q%s 0 %s 14 V%s H0 Z" % (f(w / 2), f(w), f(h)), ic.grad(top, bottom), stroke="none", w=0)
    ic.path("M0 14 Q%s 0 %s 14" % (f(w / 2), f(w)), stroke="#ffffff", w=4)
    for x in range(20, w, 40):
        ic.circle(x, 50, 3, "#ffffff", stroke="none", sw=0, extra=' opacity="0.35"')
    return doc(w, h, ic)


def nav_bar():
    ic = Ic()
    w, h = 816, 28
    ic.rect(2, 4, w - 4, h - 8, 10, "#ffffff", stroke="#c9b7e6", sw=3, extra=' opacity="0.85"')
    for i in range(7):
        ic.circle(w / 2 - 90 + i * 30, h / 2, 5, PAGE_COLS[i], stroke="#8a7aa6", sw=1.5)
    return doc(w, h, ic)


def page_dot():
    ic = Ic()
    ic.circle(16, 16, 11, "#ffffff", stroke="#6a5a86", sw=3)
    ic.shine(13, 12, 4, 2.5, -20, 0.9)
    return doc(32, 32, ic)


def border(side):
    ic = Ic()
    w, h = 48, 96
    if side == "left":
        ic.path("M48 0 Q8 0 6 48 Q8 96 48 96 Z", ic.grad("#ffffff", "#e4dcf4", 0, 0, 1, 0), stroke="#c9b7e6", w=3)
        ic.path("M30 34 L18 48 L30 62", stroke="#a08bc8", w=5)
    else:
        ic.path("M0 0 Q40 0 42 48 Q40 96 0 96 Z", ic.grad("#e4dcf4", "#ffffff", 0, 0, 1, 0), stroke="#c9b7e6", w=3)
        ic.path("M18 34 L30 48 L18 62", stroke="#a08bc8", w=5)
    return doc(w, h, ic)


def swatch():
    """A paint dab; greyscale so the swatch's own colour tints it."""
    ic = Ic()
    pts = []
    rnd = random.Random(4)
    for i in range(12):
        a = 2 * math.pi * i / 12
        r = 24 + (5 if i % 3 == 0 else 0) + rnd.uniform(-2, 2)
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    ic.path(sm(pts), ic.rgrad("#ffffff", "#c8c8c8"), stroke="#6a6a6a", w=3)
    ic.shine(24, 22, 8, 4, -30, 0.85)
    return doc(64, 64, ic)


def swatch_strip():
    ic = Ic()
    ic.rect(6, 2, 52, 508, 24, ic.grad("#ffffff", "#efe8fa", 0, 0, 1, 0), stroke="#c9b7e6", sw=3,
            extra=' opacity="0.92"')
    return doc(64, 512, ic)


def tool_marker():
    ic = Ic()
    ic.path("M8 22 L24 6 L40 22 Z", "#ffffff", stroke="#6a5a86", w=3)
    ic.circle(24, 18, 3, "#ff6fb5", stroke="none", sw=0)
    return doc(48, 28, ic)


def exit_panel():
    ic = Ic()
    w, h = 640, 420
    ic.rect(10, 14, w - 20, h - 24, 40, "#000000", stroke="none", sw=0, extra=' opacity="0.2"')
    ic.rect(10, 6, w - 20, h - 24, 40, ic.grad("#fff7fb", "#ffd9ec"), stroke="#d9438b", sw=8)
    # a photo of a pony with a heart: "keep this look?"
    ic.rect(210, 50, 220, 170, 14, "#ffffff", stroke=INK, sw=5)
    ic.rect(226, 66, 188, 138, 8, ic.grad("#bfe6ff", "#e8f7ff"), stroke="none", sw=0)
    ic.path(sm([(270, 180), (266, 140), (290, 112), (330, 118), (360, 96), (380, 110), (372, 150), (396, 184)]),
            "#ffd9a8", stroke=INK, w=4)
    ic.circle(352, 122, 6, INK, stroke="none", sw=0)
    ic.raw('<path d="%s" fill="#ff5a9e" stroke="%s" stroke-width="4"/>' % (heart(430, 60, 34), INK))
    return doc(w, h, ic)


# ---------------------------------------------------------------- photo booth boards

def booth_board(kind):
    ic = Ic()
    w, h = 34 * WPX, 19 * WPX
    hole = "M60 50 H%s V%s H60 Z" % (w - 60, h - 50)
    outer = "M0 0 H%d V%d H0 Z" % (w, h)
    if kind == "film":
        ic.path(outer + " " + hole, "#242029", stroke="none", w=0, extra=' fill-rule="evenodd"')
        for x in range(20, w - 20, 44):
            ic.rect(x, 14, 22, 22, 5, "#ffffff", stroke="none", sw=0)
            ic.rect(x, h - 36, 22, 22, 5, "#ffffff", stroke="none", sw=0)
        ic.rect(60, 50, w - 120, h - 100, 6, "none", stroke="#4a4450", sw=6)
    elif kind in ("stamp2", "stamp3"):
        col = "#ff9fd2" if kind == "stamp2" else "#8fd16a"
        pts = []
        n = 120
        for i in range(n):
            t = i / float(n)
            per = 2 * (w + h)
            s = t * per
            if s < w:
                x, y = s, 0
            elif s < w + h:
                x, y = w, s - w
            elif s < 2 * w + h:
                x, y = w - (s - w - h), h
            else:
                x, y = 0, h - (s - 2 * w - h)
            inset = 10 if i % 2 else 0
            x = min(max(x, inset), w - inset)
            y = min(max(y, inset), h - inset)
            pts.append((x, y))
        ic.path(K.poly_px(pts) + " " + hole, col, stroke=INK, w=4, extra=' fill-rule="evenodd"')
        ic.rect(60, 50, w - 120, h - 100, 4, "none", stroke="#ffffff", sw=10)
        sym = heart if kind == "stamp2" else (lambda x, y, r: star(x, y, r))
        for x, y in ((34, 30), (w - 34, 30), (34, h - 30), (w - 34, h - 30)):
            ic.raw('<path d="%s" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (sym(x, y, 18), INK))
    else:  # young
        ic.path(outer + " " + hole, ic.grad("#ffe14d", "#ffb13b"), stroke="none", w=0, extra=' fill-rule="evenodd"')
        rnd = random.Random(8)
        cols = ["#ff5a7a", "#4fa3ff", "#6bd66b", "#b06bff", "#ffffff"]
        for i in range(40):
            side = i % 4
            t = rnd.uniform(0.03, 0.97)
            x, y = [(t * w, 24), (w - 28, t * h), (t * w, h - 24), (28, t * h)][side]
            c = cols[i % len(cols)]
            if i % 3 == 0:
                ic.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (star(x, y, 15), c, INK))
            elif i % 3 == 1:
                ic.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (heart(x, y, 14), c, INK))
            else:
                ic.circle(x, y, 10, c, sw=3)
        ic.rect(60, 50, w - 120, h - 100, 24, "none", stroke="#ffffff", sw=10)
    return doc(w, h, ic)


def frame_small(i):
    """Corner ornaments of a frame; greyscale so the frame-tint filter can recolour them."""
    ic = Ic()
    g = ic.rgrad("#ffffff", "#bdbdbd")
    if i == 1:
        ic.raw('<path d="%s" fill="%s" stroke="#5a5a5a" stroke-width="4"/>' % (star(48, 48, 40), g))
    elif i == 2:
        ic.raw('<path d="%s" fill="%s" stroke="#5a5a5a" stroke-width="4"/>' % (heart(48, 50, 38), g))
    elif i == 3:
        for k in range(5):
            a = math.radians(-90 + k * 72)
            ic.circle(48 + 20 * math.cos(a), 48 + 20 * math.sin(a), 16, g, stroke="#5a5a5a", sw=3.5)
        ic.circle(48, 48, 12, "#9a9a9a", stroke="#5a5a5a", sw=3.5)
    else:
        ic.path("M48 8 L88 48 L48 88 L8 48 Z", g, stroke="#5a5a5a", w=4)
    return doc(96, 96, ic)


# ---------------------------------------------------------------- backgrounds (36 x 20.25 world units)

BW, BH = 36 * WPX, int(20.25 * WPX)


def sky(ic, w, h, top, bottom):
    ic.rect(0, 0, w, h, 0, ic.grad(top, bottom), stroke="none", sw=0)


def clouds(ic, w, seed, y0=40, n=5):
    rnd = random.Random(seed)
    for i in range(n):
        x = rnd.uniform(0, w)
        y = rnd.uniform(y0, y0 + 80)
        for j in range(4):
            ic.circle(x + j * 22 - 30, y + (8 if j % 3 == 0 else 0), 20 + rnd.uniform(0, 10), "#ffffff", stroke="none",
                      sw=0, extra=' opacity="0.9"')


def ground_y(world_y):
    """Pixel row of a world height (the backdrop's centre sits at world y 9)."""
    return BH / 2 - (world_y - 9.0) * WPX


def playscene():
    ic = Ic()
    w, h = BW, BH
    g = ground_y(3.2)
    ic.rect(0, 0, w, h, 0, ic.grad("#f7d9a8", "#e8b878"), stroke="none", sw=0)
    for x in range(0, w, 54):
        ic.path("M%d 0 V%s" % (x, f(g)), stroke="#c98f52", w=3)
    ic.rect(0, 0, w, 40, 0, "#a8683a", stroke="none", sw=0)
    # a stable window with the meadow outside (top right stays calm)
    ic.rect(w * 0.62, 60, 200, 140, 12, ic.grad("#bfe8ff", "#e8f9ff"), stroke="#7a4a24", sw=10)
    ic.path("M%s 130 H%s M%s 60 V200" % (f(w * 0.62), f(w * 0.62 + 200), f(w * 0.62 + 100)), stroke="#7a4a24", w=8)
    ic.path("M%s 200 Q%s 160 %s 180 T%s 175 V200 Z" % (f(w * 0.62 + 5), f(w * 0.62 + 60), f(w * 0.62 + 110),
                                                      f(w * 0.62 + 195)), "#8fd16a", stroke="none", w=0)
    # hay bales and a bucket on the floor
    ic.rect(0, g - 6, w, h - g + 6, 0, ic.grad("#e9c46a", "#c9962b"), stroke="none", sw=0)
    rnd = random.Random(3)
    for i in range(140):
        x = rnd.uniform(0, w)
        y = rnd.uniform(g, h)
        ic.path("M%s %s l%s %s" % (f(x), f(y), f(rnd.uniform(-10, 10)), f(rnd.uniform(-6, -2))), stroke="#b98a2a", w=2)
    ic.rect(w * 0.86, g - 70, 110, 76, 10, ic.grad("#f2d27a", "#d9a83a"), stroke="#8a6420", sw=4)
    ic.path("M%s %s h110 M%s %s h110" % (f(w * 0.86), f(g - 45), f(w * 0.86), f(g - 20)), stroke="#b98a2a", w=3)
    ic.path("M20 %s q40 -60 120 -30 l-10 40 Z" % f(g), "#e9c46a", stroke="#8a6420", w=4)
    return doc(w, h, ic)


def circus():
    ic = Ic()
    w, h = BW, BH
    g = ground_y(3.0)
    ic.rect(0, 0, w, h, 0, "#7a1030", stroke="none", sw=0)
    for i in range(18):
        x = i * w / 17.0
        ic.path("M%s 0 L%s %s L%s %s Z" % (f(w / 2), f(x - 30), f(g), f(x + 30), f(g)),
                "#e8344e" if i % 2 else "#fff1d6", stroke="none", w=0)
    for x in (w * 0.2, w * 0.8):
        ic.path("M%s 0 L%s %s L%s %s Z" % (f(x), f(x - 160), f(g), f(x + 160), f(g)), "#fff7a8", stroke="none", w=0,
                extra=' opacity="0.25"')
    ic.path("M0 %s H%s V%s H0 Z" % (f(g), f(w), f(h)), ic.grad("#d9a25a", "#a8703a"), stroke="none", w=0)
    ic.ellipse(w / 2, g + 30, w * 0.42, 34, "none", stroke="#fff1d6", sw=8)
    for i in range(22):
        x = i * w / 21.0
        ic.path("M%s 0 Q%s 40 %s 0" % (f(x - 20), f(x), f(x + 20)), "#ffd23f", stroke="#c98f1b", w=2)
    return doc(w, h, ic)


def steppe():
    ic = Ic()
    w, h = BW, BH
    g = ground_y(3.4)
    sky(ic, w, h, "#7ec8f5", "#e8f7ff")
    clouds(ic, w, 5)
    ic.path("M0 %s Q%s %s %s %s T%s %s V%s H0 Z" % (f(g - 90), f(w * 0.25), f(g - 150), f(w * 0.5), f(g - 100),
                                                     f(w), f(g - 120), f(h)), "#b9d98a", stroke="none", w=0)
    ic.path("M0 %s Q%s %s %s %s T%s %s V%s H0 Z" % (f(g - 20), f(w * 0.3), f(g - 60), f(w * 0.6), f(g - 30),
                                                     f(w), f(g - 40), f(h)), "#8fc95a", stroke="none", w=0)
    ic.rect(0, g, w, h - g, 0, ic.grad("#79b84a", "#5a9a3a"), stroke="none", sw=0)
    for x in (w * 0.72, w * 0.86):
        yb = g - 26
        ic.path("M%s %s V%s Q%s %s %s %s V%s Z" % (f(x - 60), f(yb), f(yb - 50), f(x), f(yb - 110), f(x + 60),
                                                    f(yb - 50), f(yb)), "#fbf6ea", stroke=INK, w=4)
        ic.path("M%s %s Q%s %s %s %s" % (f(x - 60), f(yb - 50), f(x), f(yb - 112), f(x + 60), f(yb - 50)),
                stroke="#c62828", w=8)
        ic.rect(x - 14, yb - 40, 28, 40, 4, "#c62828", sw=3)
    ic.circle(w * 0.12, 70, 40, "#ffe14d", stroke="#f2b22b", sw=4)
    return doc(w, h, ic)


def desert():
    ic = Ic()
    w, h = BW, BH
    g = ground_y(3.3)
    sky(ic, w, h, "#ff9a5a", "#ffe3a8")
    ic.circle(w * 0.5, g - 120, 70, "#fff3a0", stroke="none", sw=0, extra=' opacity="0.8"')
    for x, ww, hh in ((w * 0.1, 220, 190), (w * 0.68, 260, 160), (w * 0.88, 160, 230)):
        ic.path("M%s %s L%s %s H%s L%s %s Z" % (f(x - ww / 2), f(g), f(x - ww / 3), f(g - hh), f(x + ww / 3),
                                                f(x + ww / 2), f(g)), ic.grad("#e0783a", "#a8482a"), stroke=INK, w=4)
    ic.rect(0, g, w, h - g, 0, ic.grad("#f2c46b", "#d9a24a"), stroke="none", sw=0)
    for x in (w * 0.3, w * 0.95):
        y = g + 10
        ic.path("M%s %s V%s Q%s %s %s %s Q%s %s %s %s V%s Z" % (f(x - 14), f(y), f(y - 110), f(x - 14), f(y - 130),
                                                                 f(x), f(y - 130), f(x + 14), f(y - 130), f(x + 14),
                                                                 f(y - 110), f(y)), "#5cb85c", stroke=INK, w=4)
        ic.path("M%s %s H%s V%s" % (f(x - 14), f(y - 60), f(x - 40), f(y - 95)), stroke=INK, w=18)
        ic.path("M%s %s H%s V%s" % (f(x - 14), f(y - 60), f(x - 40), f(y - 95)), stroke="#5cb85c", w=11)
    return doc(w, h, ic)


def sport():
    ic = Ic()
    w, h = BW, BH
    g = ground_y(3.3)
    sky(ic, w, h, "#8fd0ff", "#e8f7ff")
    clouds(ic, w, 11, 30, 4)
    ic.rect(0, g - 130, w, 90, 0, "#e8e0f0", stroke="none", sw=0)
    for i in range(30):
        x = i * w / 29.0
        ic.circle(x, g - 100 + (i % 2) * 12, 12, ["#ff5a7a", "#4fa3ff", "#ffe14d", "#6bd66b"][i % 4], stroke="none", sw=0)
    ic.rect(0, g - 46, w, 14, 0, "#ffffff", stroke="#b0b0c0", sw=2)
    ic.rect(0, g - 40, w, h, 0, ic.grad("#8fd16a", "#5aa03a"), stroke="none", sw=0)
    for x in (w * 0.08, w * 0.9):
        ic.rect(x - 40, g - 110, 12, 110, 3, "#ffffff", sw=3)
        ic.rect(x + 40, g - 110, 12, 110, 3, "#ffffff", sw=3)
        for y in (g - 96, g - 66, g - 36):
            ic.rect(x - 36, y, 84, 10, 4, "#ff5a5a", sw=3)
    ic.raw('<path d="%s" fill="#ffe14d" stroke="%s" stroke-width="4"/>' % (star(w * 0.5, 60, 34), INK))
    return doc(w, h, ic)


def menu_panorama():
    ic = Ic()
    w, h = BW * 3, BH
    g = ground_y(3.2)
    sky(ic, w, h, "#8fd0ff", "#f0fbff")
    clouds(ic, w, 2, 30, 12)
    rnd = random.Random(12)
    ic.path("M0 %s " % f(g - 80) + " ".join("Q%s %s %s %s" % (f(x + 120), f(g - 150 - rnd.uniform(0, 50)), f(x + 240),
                                                                 f(g - 80)) for x in range(0, w, 240)) +
            " V%s H0 Z" % f(h), "#a8d98a", stroke="none", w=0)
    ic.rect(0, g - 10, w, h - g + 10, 0, ic.grad("#8fd16a", "#5aa03a"), stroke="none", sw=0)
    for i in range(60):
        x = rnd.uniform(0, w)
        y = rnd.uniform(g + 10, h - 10)
        ic.circle(x, y, 5, ["#ffffff", "#ffe14d", "#ff8bc0"][i % 3], stroke="none", sw=0)
    for x in range(60, w, 160):
        ic.rect(x, g - 60, 10, 64, 2, "#fff7ea", stroke="#b98a5a", sw=2)
    ic.path("M0 %s H%s M0 %s H%s" % (f(g - 50), f(w), f(g - 26), f(w)), stroke="#fff7ea", w=8)
    return doc(w, h, ic)


def carousel_parts():
    out = {}
    ic = Ic()
    ic.path("M10 150 L320 20 L630 150 Z", ic.grad("#ff7bb5", "#d9438b"), w=6)
    for i in range(9):
        ic.path("M320 20 L%s 150" % f(10 + i * 77.5), stroke="#ffffff", w=5)
    ic.path("M10 150 " + " ".join("Q%s 190 %s 150" % (f(10 + i * 77.5 + 38), f(10 + (i + 1) * 77.5)) for i in range(8)),
            "#ffe14d", w=5)
    ic.circle(320, 16, 14, "#ffe14d", sw=4)
    out["Carrousel_roof"] = doc(640, 200, ic)
    ic = Ic()
    ic.rect(6, 0, 12, 300, 4, ic.grad("#fff3a0", "#c9a33b", 0, 0, 1, 0), sw=3)
    for y in range(20, 300, 40):
        ic.path("M6 %d L18 %d" % (y, y + 14), stroke="#d9438b", w=4)
    out["Carrousel_pole"] = doc(24, 300, ic)
    ic = Ic()
    ic.path(sm([(40, 130), (44, 90), (80, 70), (150, 74), (180, 60), (200, 30), (226, 40), (214, 80), (190, 96),
                (186, 130), (160, 120), (150, 100), (90, 104), (70, 130)]), ic.grad("#ffffff", "#e4e4f0"), w=5)
    ic.path("M176 58 Q150 40 170 26 Q190 40 200 30", "#ff9cd0", w=4)
    ic.circle(206, 52, 5, INK, stroke="none", sw=0)
    ic.rect(110, 58, 50, 22, 8, "#4fa3ff", sw=4)
    for x in (60, 90, 150, 176):
        ic.path("M%d 112 L%d 150" % (x, x - 6), stroke=INK, w=12)
        ic.path("M%d 112 L%d 150" % (x, x - 6), stroke="#ffffff", w=6)
    out["Carrousel_horse"] = doc(240, 160, ic)
    ic = Ic()
    ic.rect(10, 60, 108, 60, 12, ic.grad("#b0b0c0", "#6a6a7a"))
    out["Carrousel_switch_base"] = doc(128, 128, ic)
    for state, ang, col in (("on", 30, "#6bd66b"), ("off", -30, "#ff5a5a")):
        ic = Ic()
        ic.raw('<g transform="rotate(%d 64 100)">' % ang)
        ic.rect(58, 20, 12, 82, 6, "#d8d8e4")
        ic.circle(64, 20, 16, col)
        ic.raw("</g>")
        out["Carrousel_switch_" + state] = doc(128, 128, ic)
    ic = Ic()
    ic.ellipse(160, 40, 150, 26, "#4fa3ff")
    ic.rect(10, 40, 300, 70, 0, ic.grad("#ff5a5a", "#c62828"), stroke=INK, sw=5)
    ic.ellipse(160, 110, 150, 26, "#c62828")
    ic.ellipse(160, 40, 150, 26, ic.grad("#8fd0ff", "#2f86d8"))
    for x in range(30, 300, 60):
        ic.raw('<path d="%s" fill="#ffe14d" stroke="%s" stroke-width="3"/>' % (star(x + 10, 80, 14), INK))
    out["Zirkus_podium"] = doc(320, 140, ic)
    ic = Ic()
    ic.path("M0 10 Q320 70 640 10", stroke=INK, w=4)
    for i in range(12):
        x = 20 + i * 52
        y = 10 + 60 * math.sin(math.pi * x / 640.0) * 0.95
        ic.path("M%s %s L%s %s L%s %s Z" % (f(x - 18), f(y - 4), f(x + 18), f(y - 4), f(x), f(y + 34)),
                ["#ff5a5a", "#ffe14d", "#4fa3ff", "#6bd66b"][i % 4], w=3)
    out["Zirkus_bunting"] = doc(640, 110, ic)
    return out


# ---------------------------------------------------------------- menu and loading

def menu_button(kind, active):
    ic = Ic()
    glow = ' opacity="1"'
    base = {"gallery": ("#ffd24d", "#f29a1b"), "credits": ("#8fd7ff", "#2f86d8"), "more": ("#b9a3ff", "#7a5ad8")}[kind]
    if active:
        base = (K.hexc(K.shade(tuple(int(base[0][j:j + 2], 16) / 255.0 for j in (1, 3, 5)), 0.3)), base[0])
    ic.rect(8, 14, 240, 112, 30, "#000000", stroke="none", sw=0, extra=' opacity="0.2"')
    ic.rect(8, 8, 240, 112, 30, ic.grad(*base), sw=6 if active else 5)
    ic.shine(90, 28, 60, 9, 0, 0.5)
    if kind == "gallery":
        for i, (x, y, r) in enumerate(((66, 64, -8), (128, 58, 4), (190, 66, 10))):
            ic.raw('<g transform="rotate(%d %d %d)">' % (r, x, y))
            ic.rect(x - 30, y - 28, 60, 56, 5, "#ffffff", sw=4)
            ic.rect(x - 22, y - 20, 44, 34, 3, ["#bfe6ff", "#ffd9ec", "#d8f0c8"][i], stroke="none", sw=0)
            ic.raw("</g>")
    elif kind == "credits":
        ic.raw('<path d="%s" fill="#ffe14d" stroke="%s" stroke-width="4"/>' % (star(128, 64, 40), INK))
        ic.raw('<path d="%s" fill="#ff6fb5" stroke="%s" stroke-width="3"/>' % (heart(64, 66, 20), INK))
        ic.raw('<path d="%s" fill="#ff6fb5" stroke="%s" stroke-width="3"/>' % (heart(192, 66, 20), INK))
    else:
        for i in range(4):
            x, y = 72 + (i % 2) * 56, 36 + (i // 2) * 50
            ic.rect(x, y, 44, 40, 10, ["#ff5a7a", "#4fa3ff", "#6bd66b", "#ffe14d"][i], sw=4)
        ic.path("M196 64 H214 M205 55 V73", stroke="#ffffff", w=7)
    return doc(256, 128, ic)


def more_arrow():
    ic = Ic()
    ic.path("M20 40 H80 V16 L120 56 L80 96 V72 H20 Z", ic.grad("#ffe14d", "#f29a1b"), w=5)
    ic.shine(56, 46, 24, 4, 0, 0.6)
    return doc(128, 112, ic)


def horseshoe(ic, cx, cy, r, rot=0, col=("#e8e8f0", "#8a8a99")):
    ic.raw('<g transform="rotate(%s %s %s)">' % (f(rot), f(cx), f(cy)))
    d = ("M%s %s A%s %s 0 1 1 %s %s" % (f(cx - r * 0.7), f(cy + r * 0.75), f(r), f(r), f(cx + r * 0.7), f(cy + r * 0.75)))
    ic.path(d, stroke=INK, w=r * 0.55)
    ic.path(d, stroke=col[0], w=r * 0.38)
    for a in (200, 240, 300, 340):
        ic.circle(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)), r * 0.06, "#4a4a5a",
                  stroke="none", sw=0)
    ic.raw("</g>")


def loading_frame(i):
    ic = Ic()
    horseshoe(ic, 48, 46, 26)
    for k in range(8):
        a = math.radians(-90 + k * 45)
        on = (k == i % 8) or (k == (i + 1) % 8 and i >= 8)
        r = 6.5 if on else 4
        ic.circle(48 + 40 * math.cos(a), 48 + 40 * math.sin(a), r, "#ff6fb5" if on else "#ffd9ec", sw=2 if on else 1.5)
    return doc(96, 96, ic)


def loading_box():
    ic = Ic()
    w, h = 512, 256
    ic.rect(8, 16, w - 16, h - 24, 40, "#000000", stroke="none", sw=0, extra=' opacity="0.18"')
    ic.rect(8, 8, w - 16, h - 24, 40, ic.grad("#fff7fb", "#ffd9ec"), stroke="#d9438b", sw=8)
    horseshoe(ic, 128, 120, 60)
    for i in range(3):
        x = 260 + i * 70
        ic.path("M%d 120 a18 22 0 1 1 36 0 a18 12 0 1 1 -36 0 Z" % x, "#c9a36a", w=4)
    return doc(w, h, ic)


def write_all(root):
    W = lambda rel, text: K.write(root, rel, text)
    for k in range(4):
        W("washing/water_drop_%d" % (k + 1), water_drop(k))
        W("washing/water_splash_%d" % k, splash(k))
        W("washing/foam_%d" % (k + 1), foam(k))
        W("washing/foam_build_%d" % k, foam(0, k))
        W("washing/sparkle_%d" % k, sparkle(k))
        for kind in (1, 2):
            W("washing/dirt_%d_stage%d" % (kind, k), dirt(kind, k))
    W("washing/sparkle", sparkle())
    for k in range(1, 4):
        W("washing/grass_%d" % k, grass(k))
    W("washing/hose_strip", hose_strip())
    W("washing/hose_nozzle", hose_nozzle())

    W("ui/HoneButton", round_button("home"))
    W("ui/CameraButton", round_button("camera"))
    W("ui/BackButton", round_button("back"))
    W("ui/Button_OK", round_button("ok"))
    W("ui/Button_Cancel", round_button("cancel"))
    W("ui/PageDot", page_dot())
    W("ui/H_NAVIGATION_menubar", nav_bar())
    W("ui/ToolbarBorder_left", border("left"))
    W("ui/ToolbarBorder_right", border("right"))
    for i in range(7):
        W("ui/ToolbarPage_%d" % i, toolbar_page(i))
    W("ui/D_COLOURLAB_Swatch", swatch())
    W("ui/SwatchStrip", swatch_strip())
    W("ui/ToolMarker", tool_marker())
    W("ui/Exit_panel", exit_panel())

    W("booth/film_frame1p", booth_board("film"))
    W("booth/stamp_frame2p", booth_board("stamp2"))
    W("booth/stamp_frame3p", booth_board("stamp3"))
    W("booth/young_frame4p", booth_board("young"))
    for i in range(1, 5):
        W("booth/frame_small_%d" % i, frame_small(i))

    W("backgrounds/PlayScene_background", playscene())
    W("backgrounds/Menu_panorama", menu_panorama())
    W("Bakcground/ZIRKUS_background", circus())
    W("Bakcground/STEPPE_background", steppe())
    W("Bakcground/US_background", desert())
    W("Bakcground/SPORT_background", sport())
    for name, text in carousel_parts().items():
        W("Bakcground/" + name, text)

    W("GalleryLang/Gallery_en/Gallery", menu_button("gallery", False))
    W("GalleryLang/Gallery_en/Gallery_active", menu_button("gallery", True))
    W("MoreApps/MoreApps_en/MoreApps", menu_button("more", False))
    W("MoreApps/MoreApps_en/MoreApps_active", menu_button("more", True))
    W("menu/Credits", menu_button("credits", False))
    W("menu/Credits_active", menu_button("credits", True))
    W("menu/More_Arrow", more_arrow())
    for i in range(16):
        W("loading/LoadingFrame_%02d" % i, loading_frame(i))
