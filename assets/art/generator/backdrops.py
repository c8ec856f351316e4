"""Each pony's own stable: the play scene's backdrop and the booth's background 0.

Every picture has the size, floor line and zones of the shared stable (backgrounds/PlayScene_background):
36 x 20.25 world units, the floor line at world y 3.2, the pony in the middle, the toolbar over the floor
and the home and camera buttons in the top corners. The things that say whose stable it is stand at the
sides, on the upper wall and along the floor line; the middle behind the pony and the floor under the
toolbar stay calm.
"""
import math
import random

from icons import Ic, INK, heart, sm, star
from scenery import BH, BW, clouds, doc, ground_y
from svgkit import f

FLOOR = ground_y(3.2)  # pixel row of the floor line
LINE = "#7a4a24"       # the wood outline of the shared stable


def butt_line(ic, d, col, w):
    """A stroke with square-cut ends (stripes and rainbow bands meet without overlapping)."""
    ic.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (d, col, f(w)))


# ---------------------------------------------------------------- shared pieces

def planks(ic, top, bottom, seam, beam, spacing=54):
    """A plank wall down to the floor line with the roof beam across the top."""
    ic.rect(0, 0, BW, FLOOR + 10, 0, ic.grad(top, bottom), stroke="none", sw=0)
    for x in range(0, BW, spacing):
        ic.path("M%d 0 V%s" % (x, f(FLOOR)), stroke=seam, w=3)
    ic.rect(0, 0, BW, 40, 0, beam, stroke="none", sw=0)
    # the beam's soft shadow on the wall below it
    ic.rect(0, 40, BW, 56, 0, ic.d.lin([(0, "#000000", 0.22), (1, "#000000", 0)]), stroke="none", sw=0)


def straw_floor(ic, seed, top="#e9c46a", bottom="#c9962b", straw="#b98a2a"):
    """Straw from the floor line down (the toolbar covers most of it)."""
    g = FLOOR
    ic.rect(0, g - 6, BW, BH - g + 6, 0, ic.grad(top, bottom), stroke="none", sw=0)
    rnd = random.Random(seed)
    for _ in range(140):
        x, y = rnd.uniform(0, BW), rnd.uniform(g, BH)
        ic.path("M%s %s l%s %s" % (f(x), f(y), f(rnd.uniform(-10, 10)), f(rnd.uniform(-6, -2))), stroke=straw, w=2)


def window(ic, x, y, w, h, frame, inside, r=12, bars=True):
    """A stable window; inside(ic) draws the view, clipped to the pane."""
    clip = ic.d.clip("M%s %s h%s v%s h%s Z" % (f(x), f(y), f(w), f(h), f(-w)))
    ic.raw('<g clip-path="%s">' % clip)
    inside(ic)
    ic.raw("</g>")
    ic.rect(x, y, w, h, r, "none", stroke=frame, sw=10)
    if bars:
        ic.path("M%s %s H%s M%s %s V%s" % (f(x), f(y + h / 2), f(x + w), f(x + w / 2), f(y), f(y + h)), stroke=frame, w=8)


def bunting(ic, x0, x1, y, sag, colours, n=None, size=22):
    """A sagging line of triangle flags."""
    n = n or int((x1 - x0) / (size * 1.5))
    ic.path("M%s %s Q%s %s %s %s" % (f(x0), f(y), f((x0 + x1) / 2), f(y + 2 * sag), f(x1), f(y)), stroke=INK, w=2.5)
    for i in range(n):
        t = (i + 0.5) / n
        px = x0 + (x1 - x0) * t
        py = y + 4 * sag * t * (1 - t)
        c = colours[i % len(colours)]
        ic.path("M%s %s L%s %s L%s %s Z" % (f(px - size / 2), f(py), f(px + size / 2), f(py), f(px), f(py + size * 1.2)),
                c, stroke=INK, w=2.5)


def rosette(ic, x, y, r, ring, centre, tails=None):
    """A prize ribbon: pleated ring, centre and two tails."""
    tails = tails or ring
    for dx in (-0.35, 0.35):
        ic.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x + dx * r * 0.5), f(y + r * 0.4), f(x + dx * r * 1.6), f(y + r * 2.6),
                                                    f(x + dx * r * 0.9), f(y + r * 2.3), f(x + dx * r * 0.1), f(y + r * 2.7)),
                tails, stroke=INK, w=2.5)
    pts = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        rr = r if i % 2 == 0 else r * 0.84
        pts.append("%s %s" % (f(x + rr * math.cos(a)), f(y + rr * math.sin(a))))
    ic.path("M" + " L".join(pts) + " Z", ring, stroke=INK, w=2.5)
    ic.circle(x, y, r * 0.55, ic.rgrad("#ffffff", centre), stroke=INK, sw=2.5)
    ic.raw('<path d="%s" fill="#ffe14d" stroke="%s" stroke-width="1.5"/>' % (star(x, y, r * 0.32), INK))


def flower(ic, x, y, r, petal, centre="#ffd23f", n=5):
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        ic.circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.48, petal, stroke=INK, sw=1.8)
    ic.circle(x, y, r * 0.36, centre, stroke=INK, sw=1.8)


def stem(ic, x0, y0, x1, y1, col="#4c9a3a"):
    ic.path("M%s %s Q%s %s %s %s" % (f(x0), f(y0), f((x0 + x1) / 2 + 6), f((y0 + y1) / 2), f(x1), f(y1)), stroke=col, w=3)


def heart_at(ic, x, y, r, fill, stroke=INK, w=2.5, extra=""):
    ic.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>' % (heart(x, y, r), fill, stroke, f(w), extra))


def pot(ic, x, y, w, h, fill):
    """A flower pot standing on y."""
    ic.path("M%s %s L%s %s H%s L%s %s Z" % (f(x - w / 2), f(y - h), f(x - w * 0.38), f(y), f(x + w * 0.38), f(x + w / 2), f(y - h)),
            fill, stroke=INK, w=3)
    ic.rect(x - w / 2 - 4, y - h - 8, w + 8, 10, 3, fill, stroke=INK, sw=3)
    ic.path("M%s %s H%s" % (f(x - w * 0.42), f(y - h * 0.45), f(x + w * 0.42)), stroke="#ffffff", w=2, extra=' opacity="0.5"')


# ---------------------------------------------------------------- SPORTY: the riding arena

def _striped_pole(ic, x0, y0, x1, y1, a, b, th=11, n=6):
    ic.path("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), stroke=INK, w=th + 5)
    for i in range(n):
        t0, t1 = i / n, (i + 1) / n
        butt_line(ic, "M%s %s L%s %s" % (f(x0 + (x1 - x0) * t0), f(y0 + (y1 - y0) * t0), f(x0 + (x1 - x0) * t1),
                                         f(y0 + (y1 - y0) * t1)), a if i % 2 == 0 else b, th)


def _jump(ic, x0, x1, top, poles, wing="#2f7fd8"):
    """A show jump: two striped wings and its poles (list of (y0, y1, colour a, colour b))."""
    g = FLOOR
    for x in (x0, x1):
        ic.rect(x - 9, g - top, 18, top + 4, 4, ic.grad("#ffffff", "#dfe6f2", 0, 0, 1, 0), sw=3)
        for k in range(3):
            ic.rect(x - 9, g - top + 12 + k * top / 3.2, 18, top / 7.0, 0, wing, stroke="none", sw=0)
        ic.rect(x - 9, g - top, 18, top + 4, 4, "none", sw=3)
        ic.path("M%s %s h28" % (f(x - 14), f(g + 2)), stroke=INK, w=8)
        ic.path("M%s %s h28" % (f(x - 14), f(g + 2)), stroke=wing, w=4)
        ic.circle(x, g - top - 7, 7, "#ff8a1f", sw=3)
    for y0, y1, a, b in poles:
        _striped_pole(ic, x0 - 4, g - y0, x1 + 4, g - y1, a, b)


def _cone(ic, x, h=34):
    g = FLOOR + 4
    ic.path("M%s %s L%s %s L%s %s Z" % (f(x - 14), f(g), f(x), f(g - h), f(x + 14), f(g)), ic.grad("#ffae4a", "#f26a12"), w=3)
    ic.path("M%s %s H%s" % (f(x - 8), f(g - h * 0.45), f(x + 8)), stroke="#ffffff", w=5)
    ic.rect(x - 20, g - 4, 40, 7, 2, "#e05a0c", sw=3)


def sporty():
    ic = Ic()
    w, g = BW, FLOOR
    ic.rect(0, 0, w, g + 10, 0, ic.grad("#6fbaf5", "#e2f4ff"), stroke="none", sw=0)
    clouds(ic, w, 21, 40, 4)
    ic.path("M0 %s Q%s %s %s %s T%s %s V%s H0 Z" % (f(g - 130), f(w * 0.2), f(g - 180), f(w * 0.45), f(g - 140),
                                                     f(w), f(g - 150), f(g)), "#b4dd8c", stroke="none", w=0)
    # the far stand with blue and orange seats and a flag on each end
    ic.rect(w * 0.3, g - 150, w * 0.42, 46, 6, ic.grad("#ffffff", "#d8e4f2"), stroke="#6a7a99", sw=3)
    for i in range(14):
        x = w * 0.3 + 12 + i * (w * 0.42 - 24) / 13.0
        for row in range(2):
            ic.rect(x - 7, g - 142 + row * 20, 14, 12, 3, "#2f7fd8" if (i + row) % 2 else "#ff8a1f", stroke="none", sw=0)
    for x in (w * 0.3, w * 0.72):
        ic.path("M%s %s V%s" % (f(x), f(g - 150), f(g - 200)), stroke=INK, w=3)
        ic.path("M%s %s l32 10 l-32 10 Z" % (f(x), f(g - 200)), "#ff8a1f" if x < w / 2 else "#2f7fd8", stroke=INK, w=2.5)
    # the arena's kickboard: blue boards, a white top rail, orange posts
    ic.rect(0, g - 92, w, 92, 0, ic.grad("#3b8de0", "#1f63b8"), stroke="none", sw=0)
    for x in range(0, w + 1, 72):
        ic.path("M%d %s V%s" % (x, f(g - 86), f(g)), stroke="#1a4f96", w=2.5)
    ic.rect(-4, g - 104, w + 8, 16, 5, "#ffffff", stroke="#6a7a99", sw=3)
    for x in range(36, w, 144):
        ic.rect(x - 7, g - 114, 14, 114, 4, ic.grad("#ffb25a", "#f26a12", 0, 0, 1, 0), sw=3)
    # prize ribbons on the kickboard (behind the pony's legs and at the sides)
    for x, ring, centre in ((w * 0.05, "#2f7fd8", "#bfe0ff"), (w * 0.5, "#ff8a1f", "#ffe0bf"),
                            (w * 0.66, "#2f7fd8", "#bfe0ff"), (w * 0.95, "#ff8a1f", "#ffe0bf")):
        rosette(ic, x, g - 70, 15, ring, centre)
    # sand
    ic.rect(0, g - 6, w, BH - g + 6, 0, ic.grad("#f4cf8e", "#d9a25a"), stroke="none", sw=0)
    ic.path("M0 %s H%s" % (f(g - 5), f(w)), stroke="#b8823e", w=3)
    for k in range(5):
        y = g + 14 + k * 20
        ic.path("M0 %s Q%s %s %s %s T%s %s" % (f(y), f(w * 0.25), f(y - 8), f(w * 0.5), f(y), f(w), f(y)),
                stroke="#c8914e", w=2, extra=' opacity="0.7"')
    # two jumps, one each side, and cones
    _jump(ic, 26, 150, 128, [(70, 70, "#ff8a1f", "#ffffff"), (108, 108, "#2f7fd8", "#ffffff")])
    _jump(ic, 716, 842, 112, [(40, 92, "#ff8a1f", "#ffffff"), (92, 40, "#2f7fd8", "#ffffff")], wing="#ff8a1f")
    _cone(ic, 196)
    _cone(ic, 668)
    # blue and orange pennants along the top between the corner buttons
    bunting(ic, 120, w - 120, 14, 14, ["#2f7fd8", "#ff8a1f", "#ffffff"], size=20)
    return doc(w, BH, ic)


# ---------------------------------------------------------------- GIRLY: the pink stable

def _frill_curtain(ic, x, y, w, h, left):
    """A white curtain with a pink frill, gathered towards the side."""
    sx = 1 if left else -1
    x0 = x if left else x + w
    ic.path("M%s %s h%s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x0), f(y), f(sx * w * 0.45), f(x0 + sx * w * 0.22), f(y + h * 0.5), f(x0 + sx * w * 0.12), f(y + h),
        f(x0 + sx * w * 0.04), f(y + h * 0.6), f(x0), f(y + h * 0.7)), ic.grad("#ffffff", "#ffe3f0"), stroke="#d9659a", w=3)
    ic.circle(x0 + sx * w * 0.14, y + h * 0.62, 6, "#ff6fb5", stroke=INK, sw=2)


def girly():
    ic = Ic()
    w, g = BW, FLOOR
    planks(ic, "#ffe1ee", "#f7bcd6", "#e99ac0", "#d9659a")
    # painted hearts and dots on the wall at the sides and above the back
    rnd = random.Random(5)
    for x, y, r, c in ((40, 120, 20, "#ff8ac4"), (96, 196, 14, "#ffb0d8"), (150, 250, 16, "#c9a0f0"),
                       (790, 130, 16, "#ffb0d8"), (830, 220, 20, "#ff8ac4"), (770, 300, 14, "#c9a0f0"),
                       (360, 84, 14, "#ff8ac4"), (430, 128, 11, "#c9a0f0")):
        heart_at(ic, x, y, r, c, stroke="#c9467e", w=2.5)
    for _ in range(26):
        x, y = rnd.uniform(0, w), rnd.uniform(56, g - 30)
        ic.circle(x, y, 3, "#ffffff", stroke="none", sw=0, extra=' opacity="0.7"')
    # the window with a meadow of flowers outside, frilled curtains and a flower box
    wx, wy, ww, wh = w * 0.62, 60, 200, 140

    def meadow(ic2):
        ic2.rect(wx, wy, ww, wh, 0, ic2.grad("#bfe8ff", "#fff0f7"), stroke="none", sw=0)
        ic2.path("M%s %s Q%s %s %s %s T%s %s V%s H%s Z" % (f(wx), f(wy + 110), f(wx + 60), f(wy + 90), f(wx + 110), f(wy + 108),
                                                       f(wx + ww), f(wy + 100), f(wy + wh), f(wx)), "#a6dc7c", stroke="none", w=0)
        heart_at(ic2, wx + 150, wy + 40, 16, "#ffffff", stroke="none", w=0, extra=' opacity="0.85"')

    window(ic, wx, wy, ww, wh, "#c9467e", meadow)
    _frill_curtain(ic, wx - 8, wy - 6, 80, wh + 10, True)
    _frill_curtain(ic, wx + ww - 72, wy - 6, 80, wh + 10, False)
    ic.path("M%s %s " % (f(wx - 12), f(wy - 6)) + " ".join(
        "q10 14 20 0" for _ in range(11)), "#ff8ac4", stroke="#c9467e", w=2.5)
    ic.rect(wx - 14, wy + wh + 2, ww + 28, 30, 6, ic.grad("#ff9ccb", "#e0609e"), stroke=INK, sw=3)
    for i, c in enumerate(("#ff5a9e", "#ffffff", "#c98af0", "#ff5a9e", "#ffe14d", "#ffffff", "#c98af0")):
        x = wx + 8 + i * 31
        stem(ic, x, wy + wh + 4, x - 2, wy + wh - 16)
        flower(ic, x - 2, wy + wh - 18, 15, c)
    # pink and white bunting between the corner buttons
    bunting(ic, 110, w - 110, 20, 16, ["#ff6fb5", "#ffffff", "#c98af0", "#ffd1e6"], size=20)
    # a heart mirror on the left wall, under the pony's head
    heart_at(ic, 70, 292, 40, "#c9467e", stroke=INK, w=4)
    heart_at(ic, 70, 290, 31, ic.grad("#ffffff", "#d8ecff"), stroke="none", w=0)
    ic.shine(58, 276, 8, 4, -30, 0.9)
    straw_floor(ic, 7, top="#f4d892", bottom="#d9aa4a", straw="#c49a3e")
    # flower pots on the floor line at each side, and petals in the straw
    for x, c, col in ((160, "#ff8ac4", "#ff5a9e"), (706, "#c9a0f0", "#ffffff"), (820, "#ff8ac4", "#ffe14d")):
        for k, dx in enumerate((-14, 0, 14)):
            stem(ic, x, g - 28, x + dx * 1.6, g - 68 - 10 * (k % 2))
        for k, dx in enumerate((-14, 0, 14)):
            flower(ic, x + dx * 1.6, g - 70 - 10 * (k % 2), 14, col if k != 1 else "#ffffff")
        pot(ic, x, g + 4, 44, 32, c)
    for _ in range(10):
        x, y = rnd.uniform(0, w), rnd.uniform(g + 6, BH - 8)
        heart_at(ic, x, y, 5, "#ff8ac4", stroke="none", w=0, extra=' opacity="0.8"')
    return doc(w, BH, ic)


# ---------------------------------------------------------------- NERD: the study corner

# Chalk strokes of a few characters on a 10 x 14 grid (y down).
_CHALK = {
    "E": ["M10 0 H0 V14 H10", "M0 7 H7"],
    "m": ["M0 14 V6", "M0 8 Q3 4 5 8 V14", "M5 8 Q8 4 10 8 V14"],
    "c": ["M10 7 Q5 3 1 8 Q0 14 10 13"],
    "a": ["M9 7 Q3 3 1 9 Q1 14 6 13 Q9 12 9 7 V14"],
    "b": ["M1 0 V14", "M1 9 Q5 4 9 9 Q9 14 1 13"],
    "2": ["M1 3 Q5 -2 9 3 Q9 7 1 14 H10"],
    "1": ["M2 3 L6 0 V14", "M2 14 H10"],
    "3": ["M1 1 H9 L4 6 Q10 6 9 11 Q6 15 1 12"],
    "=": ["M1 5 H9", "M1 9 H9"],
    "+": ["M5 3 V11", "M1 7 H9"],
    "x": ["M1 5 L9 14", "M9 5 L1 14"],
    "p": ["M0 4 H10", "M3 4 V14", "M7 4 V12 Q7 14 10 13"],  # pi
    "r": ["M1 6 V14", "M1 9 Q4 5 9 6"],
}


def chalk(ic, x, y, text, size=1.0, col="#f4f4ea", sup=()):
    """Writes chalk text from the small stroke alphabet; characters whose index is in sup are raised and small."""
    cx = x
    for i, ch in enumerate(text):
        if ch == " ":
            cx += 7 * size
            continue
        s = size * (0.6 if i in sup else 1.0)
        oy = y - (8 * size if i in sup else 0)
        for d in _CHALK[ch]:
            ic.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" '
                   'transform="translate(%s %s) scale(%s)"/>' % (d, col, f(2.2 / s), f(cx), f(oy), f(s)))
        cx += 14 * s


def _book(ic, x, y, bw, bh, col, band="#ffe14d", lean=0):
    ic.raw('<g transform="rotate(%s %s %s)">' % (f(lean), f(x + bw / 2), f(y)))
    ic.rect(x, y - bh, bw, bh, 2, ic.grad(col, col, 0, 0, 1, 0), sw=2.5)
    ic.rect(x, y - bh * 0.78, bw, bh * 0.08, 0, band, stroke="none", sw=0)
    ic.rect(x, y - bh * 0.24, bw, bh * 0.06, 0, band, stroke="none", sw=0)
    ic.path("M%s %s V%s" % (f(x + 3), f(y - bh + 4), f(y - 4)), stroke="#ffffff", w=1.5, extra=' opacity="0.4"')
    ic.raw("</g>")


_NERD_BOOKS = ("#7b4fc9", "#4caf50", "#ffce3a", "#a77bea", "#2e8b57", "#e0609e", "#5a8de0", "#9ccc65")


def _bookshelf(ic, x, y0, sw, shelves, seed):
    rnd = random.Random(seed)
    ic.rect(x - 8, y0 - 14, sw + 16, FLOOR - y0 + 18, 6, ic.grad("#8a5a34", "#6a3f22"), stroke=INK, sw=4)
    step = (FLOOR - y0) / float(shelves)
    for s in range(shelves):
        base = y0 + (s + 1) * step - 8
        ic.rect(x, base - step + 14, sw, step - 14, 2, "#4a2c16", stroke="none", sw=0)
        bx = x + 3
        k = 0
        while bx < x + sw - 16:
            bw = rnd.uniform(12, 18)
            bh = rnd.uniform(step * 0.5, step * 0.78)
            lean = -12 if rnd.random() < 0.12 and bx < x + sw - 36 else 0
            _book(ic, bx, base, bw, bh, _NERD_BOOKS[(k + seed + s * 3) % len(_NERD_BOOKS)], lean=lean)
            bx += bw + (6 if lean else 1)
            k += 1
        ic.rect(x - 6, base, sw + 12, 9, 2, "#b07a46", stroke=INK, sw=3)


def _telescope(ic, x, y):
    """A telescope on a tripod standing on y, its tube pointing up to the left."""
    for dx in (-34, 0, 34):
        ic.path("M%s %s L%s %s" % (f(x), f(y - 96), f(x + dx), f(y)), stroke=INK, w=8)
        ic.path("M%s %s L%s %s" % (f(x), f(y - 96), f(x + dx), f(y)), stroke="#b07a46", w=4)
    ic.raw('<g transform="rotate(-35 %s %s)">' % (f(x), f(y - 100)))
    ic.rect(x - 70, y - 116, 120, 30, 10, ic.grad("#a77bea", "#6a3fb0"), sw=4)
    ic.rect(x - 86, y - 120, 22, 38, 6, ic.grad("#9ccc65", "#4c9a3a"), sw=4)
    ic.rect(x + 44, y - 110, 20, 18, 4, "#ffce3a", sw=3)
    ic.rect(x - 40, y - 116, 10, 30, 0, "#ffce3a", stroke=INK, sw=2.5)
    ic.shine(x - 20, y - 108, 30, 4, 0, 0.45)
    ic.raw("</g>")
    ic.circle(x, y - 100, 9, "#ffce3a", sw=3)


def nerd():
    ic = Ic()
    w, g = BW, FLOOR
    planks(ic, "#d9ccf2", "#b7a3e0", "#9a82cc", "#5b3f8f")
    # a green wainscot along the floor line
    ic.rect(0, g - 64, w, 64, 0, ic.grad("#8fcf7a", "#5aa04a"), stroke="none", sw=0)
    ic.rect(-4, g - 70, w + 8, 10, 3, "#3f7f3a", stroke=INK, sw=3)
    # the chalkboard where the window of the shared stable is
    bx, by, bw, bh = w * 0.45, 54, 290, 156
    ic.rect(bx - 10, by - 10, bw + 20, bh + 20, 10, ic.grad("#b07a46", "#7a4a24"), stroke=INK, sw=4)
    ic.rect(bx, by, bw, bh, 4, ic.grad("#2f6b50", "#234f3c"), stroke=INK, sw=3)
    chalk(ic, bx + 18, by + 22, "E=mc2", 1.3, sup=(4,))
    chalk(ic, bx + 18, by + 64, "a2+b2=c2", 1.1, sup=(1, 4, 7))
    chalk(ic, bx + 18, by + 104, "1+2=3", 1.1, col="#fff3a0")
    # a right triangle and a circle with its radius
    ic.path("M%s %s L%s %s L%s %s Z" % (f(bx + 196), f(by + 70), f(bx + 196), f(by + 22), f(bx + 262), f(by + 70)),
            stroke="#f4f4ea", w=2.5)
    ic.path("M%s %s h8 v-8" % (f(bx + 196), f(by + 62)), stroke="#f4f4ea", w=2)
    ic.circle(bx + 236, by + 118, 24, "none", stroke="#fff3a0", sw=2.5)
    ic.path("M%s %s l24 0" % (f(bx + 236), f(by + 118)), stroke="#fff3a0", w=2.5)
    chalk(ic, bx + 246, by + 98, "r", 0.8, col="#fff3a0")
    ic.rect(bx + 30, by + bh + 8, bw - 60, 8, 3, "#b07a46", stroke=INK, sw=2.5)
    ic.rect(bx + 60, by + bh + 2, 22, 8, 3, "#ffffff", stroke=INK, sw=2)
    ic.rect(bx + 100, by + bh + 2, 18, 8, 3, "#fff3a0", stroke=INK, sw=2)
    # a round window with the night sky for the telescope
    rx, ry, rr = w * 0.885, 160, 40
    clip = ic.d.clip("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (f(rx - rr), f(ry), f(rr), f(rr), f(2 * rr), f(rr), f(rr), f(-2 * rr)))
    ic.raw('<g clip-path="%s">' % clip)
    ic.rect(rx - rr, ry - rr, 2 * rr, 2 * rr, 0, ic.grad("#2a2160", "#5b3f8f"), stroke="none", sw=0)
    for sx, sy, s in ((-20, -18, 7), (14, -26, 5), (22, 8, 6), (-8, 16, 4), (-28, 10, 3)):
        ic.raw('<path d="%s" fill="#fff3a0"/>' % star(rx + sx, ry + sy, s))
    ic.circle(rx + 8, ry - 4, 11, "#f4f4ea", stroke="none", sw=0)
    ic.circle(rx + 13, ry - 8, 10, "#2f2770", stroke="none", sw=0)
    ic.raw("</g>")
    ic.circle(rx, ry, rr, "none", stroke="#5b3f8f", sw=10)
    ic.path("M%s %s H%s M%s %s V%s" % (f(rx - rr), f(ry), f(rx + rr), f(rx), f(ry - rr), f(ry + rr)), stroke="#5b3f8f", w=6)
    # a planet mobile hanging from the beam above the back
    for px, py, pr, c in ((w * 0.4, 104, 16, "#ffce3a"), (w * 0.415, 140, 10, "#9ccc65")):
        ic.path("M%s 40 V%s" % (f(px), f(py - pr)), stroke=INK, w=2)
        ic.circle(px, py, pr, ic.rgrad("#ffffff", c), stroke=INK, sw=2.5)
    ic.ellipse(w * 0.4, 104, 28, 7, "none", stroke="#a77bea", sw=4, rot=-15)
    # the bookshelf on the left, under the pony's head, and book piles on the floor line
    _bookshelf(ic, 8, 150, 96, 3, 1)
    straw_floor(ic, 9)
    for x, n, seed in ((150, 4, 3), (700, 3, 5)):
        rnd = random.Random(seed)
        y = g + 6
        for k in range(n):
            bw, bh = rnd.uniform(64, 84), 14
            ic.rect(x - bw / 2 + rnd.uniform(-6, 6), y - bh, bw, bh, 3, _NERD_BOOKS[(k + seed) % len(_NERD_BOOKS)], sw=2.5)
            y -= bh
    _telescope(ic, 800, g + 6)
    # a green reading lamp on the book pile at the right
    ic.path("M700 %s V%s" % (f(g - 36), f(g - 86)), stroke=INK, w=5)
    ic.path("M676 %s L724 %s L710 %s H690 Z" % (f(g - 72), f(g - 72), f(g - 100)), ic.grad("#9ccc65", "#3f8f3a"), w=3)
    ic.ellipse(700, g - 36, 20, 5, "#3f8f3a", sw=2.5)
    return doc(w, BH, ic)


# ---------------------------------------------------------------- HAFLINGER: the alpine barn

def edelweiss(ic, x, y, r):
    """The white felt star flower with its cluster of yellow hearts."""
    for i in range(8):
        a = 2 * math.pi * (i + 0.25) / 8
        ln = r * (1.0 if i % 2 == 0 else 0.82)
        tip = (x + ln * math.cos(a), y + ln * math.sin(a))
        n = (-math.sin(a) * r * 0.26, math.cos(a) * r * 0.26)  # half the petal's width
        mid = (x + ln * 0.5 * math.cos(a), y + ln * 0.5 * math.sin(a))
        ic.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x), f(y), f(mid[0] + n[0]), f(mid[1] + n[1]), f(tip[0]), f(tip[1]),
                                                       f(mid[0] - n[0]), f(mid[1] - n[1]), f(x), f(y)),
                ic.rgrad("#ffffff", "#eef2ea"), stroke="#7a8a6a", w=max(1.0, r * 0.08))
    for i in range(5):
        a = 2 * math.pi * i / 5
        ic.circle(x + r * 0.16 * math.cos(a), y + r * 0.16 * math.sin(a), r * 0.14, "#ffd23f", stroke="#b8901a", sw=1.2)


def _mountains(ic, x, y, w, h):
    ic.rect(x, y, w, h, 0, ic.grad("#7ec8f5", "#e8f7ff"), stroke="none", sw=0)
    peaks = ((0.1, 0.62, 0.0, 0.9), (0.42, 0.16, 0.14, 0.78), (0.8, 0.3, 0.5, 1.1))
    for px, py, l, r in peaks:
        tx, ty = x + w * px, y + h * py
        ic.path("M%s %s L%s %s L%s %s Z" % (f(x + w * (px - 0.42)), f(y + h), f(tx), f(ty), f(x + w * (px + 0.42)), f(y + h)),
                ic.grad("#8a9fc0", "#5f7aa0"), stroke="#4a5f80", w=2.5)
        ic.path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
            f(tx - w * 0.09), f(ty + h * 0.2), f(tx), f(ty), f(tx + w * 0.09), f(ty + h * 0.2), f(tx + w * 0.04), f(ty + h * 0.16),
            f(tx), f(ty + h * 0.24), f(tx - w * 0.04), f(ty + h * 0.16)), "#ffffff", stroke="#4a5f80", w=2)
    ic.path("M%s %s Q%s %s %s %s T%s %s V%s H%s Z" % (f(x), f(y + h * 0.82), f(x + w * 0.3), f(y + h * 0.68), f(x + w * 0.55),
                                                   f(y + h * 0.8), f(x + w), f(y + h * 0.74), f(y + h), f(x)), "#79c04a", stroke="none", w=0)
    for k in range(5):
        tx = x + w * (0.1 + 0.2 * k)
        ty = y + h * (0.8 + 0.04 * (k % 2))
        ic.path("M%s %s L%s %s L%s %s Z" % (f(tx - 9), f(ty + 6), f(tx), f(ty - 22), f(tx + 9), f(ty + 6)), "#2f7a3a", stroke="none", w=0)


def _cowbell(ic, x, y):
    ic.path("M%s 40 Q%s %s %s %s" % (f(x - 22), f(x - 18), f(y - 40), f(x - 6), f(y - 24)), stroke=INK, w=12)
    ic.path("M%s 40 Q%s %s %s %s" % (f(x - 22), f(x - 18), f(y - 40), f(x - 6), f(y - 24)), stroke="#d6332b", w=8)
    ic.path("M%s 40 Q%s %s %s %s" % (f(x + 22), f(x + 18), f(y - 40), f(x + 6), f(y - 24)), stroke=INK, w=12)
    ic.path("M%s 40 Q%s %s %s %s" % (f(x + 22), f(x + 18), f(y - 40), f(x + 6), f(y - 24)), stroke="#d6332b", w=8)
    for k in range(3):
        yy = 60 + k * ((y - 84) / 3.0)
        edelweiss(ic, x - 20 + k * 1.5, yy, 6)
        edelweiss(ic, x + 20 - k * 1.5, yy, 6)
    ic.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x - 16), f(y - 28), f(x + 16), f(y - 28), f(x + 26), f(y + 10), f(x + 30),
                                                           f(y + 24), f(x), f(y + 30), f(x - 30), f(y + 24)), ic.grad("#f2d27a", "#c9962b"), w=3.5)
    ic.circle(x, y + 28, 6, "#8a6420", sw=2.5)
    ic.shine(x - 10, y - 6, 4, 12, 10, 0.6)


def haflinger():
    ic = Ic()
    w, g = BW, FLOOR
    # warm log wall: horizontal logs with round ends at the corner posts
    ic.rect(0, 0, w, g + 10, 0, ic.grad("#d29a5a", "#b07438"), stroke="none", sw=0)
    for y in range(40, int(g), 30):
        ic.path("M0 %d H%d" % (y, w), stroke="#8a5a2c", w=3)
        ic.path("M0 %d H%d" % (y + 6, w), stroke="#e6b47a", w=2, extra=' opacity="0.6"')
    for x in (0, w):
        ic.rect(x - 22, 40, 44, g - 40, 6, ic.grad("#9b6432", "#7a4a24", 0, 0, 1, 0), stroke=INK, sw=3)
    ic.rect(0, 0, w, 40, 0, "#6a3f1e", stroke="none", sw=0)
    for x in range(30, w, 80):
        ic.path("M%d 40 l14 14 l14 -14" % x, "#8a5a2c", stroke=INK, w=2)
    # the big window with the mountains, red and white chequered curtains and an edelweiss box
    wx, wy, ww, wh = w * 0.58, 56, 236, 150
    window(ic, wx, wy, ww, wh, "#6a3f1e", lambda ic2: _mountains(ic2, wx, wy, ww, wh))
    for side in (0, 1):
        cx = wx - 10 if side == 0 else wx + ww - 36
        ic.rect(cx, wy - 8, 46, wh * 0.7, 4, "#ffffff", stroke=INK, sw=3)
        for r in range(int(wh * 0.7 / 12)):
            for c in range(4):
                if (r + c) % 2 == 0:
                    ic.rect(cx + c * 11.5, wy - 8 + r * 12, 11.5, 12, 0, "#d6332b", stroke="none", sw=0)
        ic.rect(cx, wy - 8, 46, wh * 0.7, 4, "none", stroke=INK, sw=3)
    ic.rect(wx - 22, wy - 18, ww + 44, 14, 4, "#8a5a2c", stroke=INK, sw=3)
    ic.rect(wx - 16, wy + wh + 2, ww + 32, 28, 5, ic.grad("#9b6432", "#6a3f1e"), stroke=INK, sw=3)
    for k in range(4):
        heart_at(ic, wx + 26 + k * 62, wy + wh + 16, 7, "#d6332b", stroke=INK, w=1.5)
    for k in range(8):
        x = wx + 8 + k * 31
        stem(ic, x, wy + wh + 4, x + 2, wy + wh - 12, "#6a8a4a")
        edelweiss(ic, x + 2, wy + wh - 16, 16)
    # a carved heart, a horseshoe and the cowbell on the left wall; a hay fork at the right
    _cowbell(ic, 72, 250)
    ic.path("M%s %s a30 30 0 1 1 40 0" % (f(w * 0.43), f(136)), stroke=INK, w=14)
    ic.path("M%s %s a30 30 0 1 1 40 0" % (f(w * 0.43), f(136)), stroke="#b8c0cc", w=9)
    for k in range(5):
        a = math.radians(160 + 55 * k)
        ic.circle(w * 0.43 + 20 + 30 * math.cos(a), 136 - math.sqrt(500) + 30 * math.sin(a), 2.2, INK, stroke="none", sw=0)
    # a round carved plaque with a big edelweiss at the right, beside the tail
    ic.circle(802, 262, 42, ic.rgrad("#e6b47a", "#9b6432"), stroke=INK, sw=4)
    ic.circle(802, 262, 34, "none", stroke="#7a4a24", sw=3)
    edelweiss(ic, 802, 262, 28)
    straw_floor(ic, 11)
    # hay bale and a milk can on the floor line, edelweiss pots at the left
    ic.rect(w * 0.84, g - 70, 110, 76, 10, ic.grad("#f2d27a", "#d9a83a"), stroke="#8a6420", sw=4)
    ic.path("M%s %s h110 M%s %s h110" % (f(w * 0.84), f(g - 45), f(w * 0.84), f(g - 20)), stroke="#b98a2a", w=3)
    ic.path("M%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Z" % (f(690), f(g + 4), f(g - 50), f(690), f(g - 64), f(704), f(g - 68),
                                                               f(724), f(738), f(g - 64), f(738), f(g - 50), f(g + 4)),
            ic.grad("#e8ecf2", "#aab4c2", 0, 0, 1, 0), w=3.5)
    ic.rect(700, g - 80, 28, 14, 4, "#c4ccd8", sw=3)
    ic.path("M690 %s H738" % f(g - 30), stroke="#d6332b", w=5)
    for x in (66, 112):
        for dx in (-10, 10):
            stem(ic, x, g - 24, x + dx, g - 56, "#6a8a4a")
            edelweiss(ic, x + dx, g - 60, 15)
        pot(ic, x, g + 4, 38, 28, "#c0643a")
    return doc(w, BH, ic)


# ---------------------------------------------------------------- KID: the playroom stable

_KID = ("#e53935", "#1e6fe0", "#ffd600", "#43a047")


def balloon(ic, x, y, r, col, tie):
    tx, ty = tie
    ic.path("M%s %s Q%s %s %s %s" % (f(x), f(y + r * 1.2), f(x + (tx - x) * 0.3 + 14), f((y + ty) / 2), f(tx), f(ty)), stroke=INK, w=2)
    ic.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(x), f(y + r * 1.15), f(x - r * 1.25), f(y + r * 0.6), f(x - r * 1.05), f(y - r * 1.2), f(x), f(y - r * 1.05),
        f(x + r * 1.05), f(y - r * 1.2), f(x + r * 1.25), f(y + r * 0.6), f(x), f(y + r * 1.15)), ic.rgrad("#ffffff", col, 0.35, 0.25), w=3)
    ic.path("M%s %s l-5 8 h10 Z" % (f(x), f(y + r * 1.12)), col, w=2)
    ic.shine(x - r * 0.38, y - r * 0.45, r * 0.18, r * 0.34, 25, 0.8)


def _block(ic, x, y, s, col, mark):
    """A toy block standing on y with a shape on its face."""
    ic.rect(x, y - s, s, s, 6, ic.grad(col, col), sw=3.5)
    ic.path("M%s %s l8 -8 h%s l-8 8 Z" % (f(x + 3), f(y - s), f(s - 6)), "#ffffff", stroke=INK, w=2.5, extra=' opacity="0.55"')
    cx, cy, r = x + s / 2, y - s / 2, s * 0.27
    if mark == "star":
        ic.raw('<path d="%s" fill="#ffffff" stroke="%s" stroke-width="2"/>' % (star(cx, cy, r * 1.2), INK))
    elif mark == "circle":
        ic.circle(cx, cy, r, "#ffffff", stroke=INK, sw=2)
    elif mark == "heart":
        heart_at(ic, cx, cy, r, "#ffffff", w=2)
    else:
        ic.path("M%s %s L%s %s L%s %s Z" % (f(cx - r), f(cy + r * 0.8), f(cx), f(cy - r), f(cx + r), f(cy + r * 0.8)), "#ffffff", w=2)


def _ball(ic, x, y, r):
    clip = ic.d.clip("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (f(x - r), f(y), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r)))
    ic.raw('<g clip-path="%s">' % clip)
    ic.circle(x, y, r, "#ffffff", stroke="none", sw=0)
    for k, c in enumerate(_KID):
        a0 = math.radians(-90 + k * 90 - 20)
        a1 = a0 + math.radians(45)
        ic.path("M%s %s L%s %s L%s %s Z" % (f(x), f(y), f(x + 2 * r * math.cos(a0)), f(y + 2 * r * math.sin(a0)),
                                          f(x + 2 * r * math.cos(a1)), f(y + 2 * r * math.sin(a1))), c, stroke="none", w=0)
    ic.raw("</g>")
    ic.circle(x, y, r * 0.2, "#ffffff", stroke=INK, sw=2)
    ic.circle(x, y, r, "none", stroke=INK, sw=3.5)
    ic.shine(x - r * 0.4, y - r * 0.45, r * 0.22, r * 0.12, -35, 0.8)


def _hobby_horse(ic, x, y):
    """A hobby horse leaning on the wall, its stick standing on the floor line."""
    ic.path("M%s %s L%s %s" % (f(x), f(y), f(x + 24), f(y - 120)), stroke=INK, w=10)
    ic.path("M%s %s L%s %s" % (f(x), f(y), f(x + 24), f(y - 120)), stroke="#1e6fe0", w=6)
    hx, hy = x + 24, y - 120
    ic.path(sm([(hx - 8, hy + 14), (hx - 12, hy - 20), (hx + 4, hy - 40), (hx + 30, hy - 36), (hx + 50, hy - 20), (hx + 48, hy - 8),
                (hx + 26, hy - 12), (hx + 14, hy + 16)]), ic.grad("#ffe14d", "#f2b62b"), w=3.5)
    ic.path("M%s %s Q%s %s %s %s" % (f(hx - 10), f(hy - 18), f(hx - 22), f(hy - 6), f(hx - 14), f(hy + 10)), "none", stroke="#e53935", w=7)
    ic.circle(hx + 22, hy - 26, 4, INK, stroke="none", sw=0)
    ic.path("M%s %s l4 -14 l6 12" % (f(hx + 2), f(hy - 38)), "#ffe14d", w=3)
    ic.path("M%s %s Q%s %s %s %s" % (f(hx + 14), f(hy - 14), f(hx + 30), f(hy), f(hx + 44), f(hy - 12)), stroke="#e53935", w=3)


def kid():
    ic = Ic()
    w, g = BW, FLOOR
    planks(ic, "#fff6c2", "#ffe98a", "#f2cf5a", "#e53935")
    # a wainscot of big coloured squares along the floor line
    for i in range(0, w // 48 + 1):
        ic.rect(i * 48, g - 54, 48, 54, 0, _KID[i % 4], stroke=INK, sw=2.5, extra=' opacity="0.85"')
    ic.rect(-4, g - 60, w + 8, 10, 3, "#ffffff", stroke=INK, sw=3)
    # the window with a rainbow outside
    wx, wy, ww, wh = w * 0.62, 60, 200, 140

    def rainbow(ic2):
        ic2.rect(wx, wy, ww, wh, 0, ic2.grad("#9fd8ff", "#e8f9ff"), stroke="none", sw=0)
        for k, c in enumerate(("#e53935", "#ff9800", "#ffd600", "#43a047", "#1e6fe0")):
            rr = 110 - k * 12
            butt_line(ic2, "M%s %s a%s %s 0 0 1 %s 0" % (f(wx + ww / 2 - rr), f(wy + wh + 10), f(rr), f(rr), f(2 * rr)), c, 12)
        ic2.path("M%s %s Q%s %s %s %s T%s %s V%s H%s Z" % (f(wx), f(wy + 118), f(wx + 60), f(wy + 104), f(wx + 110), f(wy + 120),
                                                       f(wx + ww), f(wy + 112), f(wy + wh), f(wx)), "#8fd16a", stroke="none", w=0)
        clouds(ic2, wx + ww, 8, wy + 4, 0)

    window(ic, wx, wy, ww, wh, "#1e6fe0", rainbow)
    # a string of stars across the top and coloured dots on the wall
    ic.path("M110 22 Q%s 70 %s 22" % (f(w / 2), f(w - 110)), stroke=INK, w=2.5)
    for i in range(12):
        t = (i + 0.5) / 12
        x = 110 + (w - 220) * t
        y = 22 + 48 * 2 * t * (1 - t) * 1.0
        ic.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (star(x, y + 12, 12), _KID[i % 4], INK))
    rnd = random.Random(15)
    for _ in range(22):
        x, y = rnd.uniform(0, w), rnd.uniform(90, g - 80)
        if 230 < x < 520:
            continue
        ic.circle(x, y, rnd.uniform(4, 8), _KID[rnd.randrange(4)], stroke="none", sw=0, extra=' opacity="0.55"')
    # balloons tied at each side
    for (x, y, c), tie in (((36, 150, "#e53935"), (70, 300)), ((84, 118, "#1e6fe0"), (70, 300)), ((112, 176, "#ffd600"), (70, 300)),
                           ((780, 236, "#43a047"), (820, 330)), ((836, 200, "#e53935"), (820, 330)), ((812, 262, "#1e6fe0"), (820, 330))):
        balloon(ic, x, y, 24, c, tie)
    ic.path("M60 300 l10 -6 l10 6 l-10 6 Z", "#e53935", w=2.5)
    ic.path("M810 330 l10 -6 l10 6 l-10 6 Z", "#ffd600", w=2.5)
    straw_floor(ic, 13)
    # toys on the floor line: stacked blocks, the ball, the hobby horse
    for x, y, s, c, m in ((20, g + 6, 44, "#e53935", "star"), (66, g + 6, 44, "#1e6fe0", "circle"), (42, g - 38, 44, "#ffd600", "heart"),
                          (114, g + 6, 38, "#43a047", "tri"), (700, g + 6, 40, "#ffd600", "star"), (744, g + 6, 40, "#e53935", "tri")):
        _block(ic, x, y, s, c, m)
    _ball(ic, 808, g - 24, 30)
    _hobby_horse(ic, 176, g + 4)
    return doc(w, BH, ic)


PICTURES = {"SPORTY": sporty, "GIRLY": girly, "NERD": nerd, "HAFLINGER": haflinger, "KID": kid}


def write_all(root):
    import svgkit as K
    for word, draw in PICTURES.items():
        K.write(root, "backgrounds/Stable_%s" % word, draw())
