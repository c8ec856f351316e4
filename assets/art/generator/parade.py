"""The credits parade along the bottom of the credits screen: a float per pony carrying its portrait
medallion and two pennants, the road they roll on (a tile that repeats sideways), balloon bunches,
flower clumps and strings of little flags between the floats."""
import math
import re

import svgkit as K
from svgkit import f
from icons import Ic, INK, star, heart
from gallery import PONY_LOOKS, portrait

WPX = 24  # 1x pixels per world unit
UNIT = 100  # drawing units per world unit

# World sizes (units) of the pictures; the credits parade lays them out with the same numbers.
FLOAT_SIZE = (3.4, 3.0)
ROAD_SIZE = (8.0, 1.9)
BALLOONS_SIZE = (1.8, 3.0)
FLOWERS_SIZE = (2.4, 1.1)
PENNANTS_SIZE = (3.6, 1.5)

# Wheel and trim colours per pony: wheel, wheel rim, cart top, cart bottom.
CART_LOOKS = {
    "sporty": ("#ffd34d", "#b8860b", "#6fa0e8", "#3a62b0"),
    "girly": ("#ffffff", "#c9739b", "#ff9ccb", "#d9438b"),
    "nerd": ("#b7e39a", "#4d8a2e", "#7fc7ff", "#3a6ac8"),
    "halfinger": ("#fff1c9", "#b07a2a", "#ffc46b", "#d9822b"),
    "kid": ("#ffe08a", "#d79b2b", "#c3a8ff", "#7a5ad8"),
}
FLAG_COLOURS = ("#ff5a6a", "#ffd34d", "#5ac8ff", "#7ad86a", "#c98aff", "#ff9a3c")


def px(units):
    return int(round(units * WPX))


def sheet(size, ic):
    w, h = size
    return K.px_svg(px(w), px(h), "\n".join(ic.o), ic.d.text(), vb=(0, 0, w * UNIT, h * UNIT))


def embedded_portrait(pony, prefix, x, y, size):
    """The gallery's square portrait of the pony as a nested picture (its ids prefixed)."""
    doc = portrait(pony, "FlameD")
    head, _, rest = doc.partition(">\n")
    vb = re.search(r'viewBox="([^"]+)"', head).group(1)
    body = rest.rsplit("</svg>", 1)[0]
    body = body.replace('id="', 'id="%s' % prefix).replace("url(#", "url(#%s" % prefix)
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s">\n%s</svg>' % (f(x), f(y), f(size), f(size), vb,
                                                                                body)


def pennant(ic, x, top, colour, length=44):
    ic.path("M%s %s L%s %s" % (f(x), f(top + 150), f(x), f(top)), stroke="#7a4a22", w=7)
    ic.circle(x, top - 4, 8, "#ffd34d", sw=3)
    ic.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x + 3), f(top + 4), f(x + length * 0.5), f(top + 8),
                                                    f(x + length), f(top + 24), f(x + length * 0.5), f(top + 34),
                                                    f(x + 3), f(top + 46)), colour, w=3.5)


def float_cart(pony):
    """A parade cart in the pony's colours: wheels, a scalloped body with stars, the pony's portrait in a
    gold medallion and a pennant at each end."""
    body, mane, eye, top, bottom = PONY_LOOKS[pony]
    wheel, rim, cart_top, cart_bottom = CART_LOOKS[pony]
    ic = Ic()
    w = FLOAT_SIZE[0] * UNIT
    pennant(ic, 22, 36, mane)
    pennant(ic, w - 52, 36, FLAG_COLOURS[sorted(PONY_LOOKS).index(pony) % len(FLAG_COLOURS)])
    # the cart
    ic.rect(18, 178, w - 36, 78, 18, ic.grad(cart_top, cart_bottom), sw=5)
    for k in range(9):
        cx = 36 + k * (w - 72) / 8.0
        ic.circle(cx, 180, 17, "#ffffff", stroke=INK, sw=3.5)
    ic.rect(18, 170, w - 36, 14, 7, "#ffffff", stroke="none", sw=0)
    for k in range(5):
        ic.path(star(70 + k * 50, 226, 13), "#fff6a8", stroke=INK, w=2.5)
    ic.shine(w * 0.3, 200, 60, 6, 0, 0.45)
    # wheels
    for cx in (72, w - 72):
        ic.circle(cx, 252, 40, wheel, stroke=INK, sw=5)
        for a in range(0, 180, 45):
            dx, dy = 34 * math.cos(math.radians(a)), 34 * math.sin(math.radians(a))
            ic.path("M%s %s L%s %s" % (f(cx - dx), f(252 - dy), f(cx + dx), f(252 + dy)), stroke=rim, w=5)
        ic.circle(cx, 252, 11, rim, stroke=INK, sw=3)
    # the medallion with the portrait
    cx, cy, r = w / 2.0, 112, 92
    ic.circle(cx, cy, r + 12, ic.grad("#ffe98a", "#d79b2b"), stroke=INK, sw=5)
    clip = ic.d.clip("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (f(cx - r), f(cy), f(r), f(r), f(2 * r), f(r),
                                                                       f(r), f(-2 * r)))
    ic.raw('<g clip-path="%s">' % clip)
    ic.raw(embedded_portrait(pony, "p" + pony, cx - r, cy - r, 2 * r))
    ic.raw("</g>")
    ic.circle(cx, cy, r, "none", stroke=INK, sw=4)
    ic.path(heart(cx + r * 0.78, cy - r * 0.78, 20), "#ff6fb5", stroke=INK, w=3)
    return sheet(FLOAT_SIZE, ic)


def road():
    """Grass verge, a sandy road with pebbles, the meadow in front: repeats seamlessly sideways."""
    ic = Ic()
    w, h = ROAD_SIZE[0] * UNIT, ROAD_SIZE[1] * UNIT
    ic.rect(0, 34, w, h - 34, 0, ic.grad("#8ed46a", "#5fb04a"), stroke="none", sw=0)
    for k in range(20):
        x = (k + 0.5) * w / 20.0
        ic.path("M%s 40 q6 -26 14 -34 q-2 20 6 34 Z" % f(x - 10), "#8ed46a", stroke="#4d8a2e", w=2.5)
    ic.rect(0, 70, w, 72, 0, ic.grad("#f6dca0", "#e2b86c"), stroke="none", sw=0)
    ic.path("M0 70 L%s 70 M0 142 L%s 142" % (f(w), f(w)), stroke="#b8883c", w=4)
    for k in range(16):
        x = (k + 0.3) * w / 16.0
        y = 92 + 26 * ((k * 7) % 3) / 2.0
        ic.ellipse(x, y, 9 + 3 * (k % 2), 5, "#fff3d6", stroke="#c9a060", sw=2)
    for k in range(10):
        x = (k + 0.5) * w / 10.0
        ic.circle(x, 166, 6, "#ffffff", stroke="none", sw=0, extra=' opacity="0.8"')
        ic.circle(x, 166, 2.5, "#ffd34d", stroke="none", sw=0)
    return sheet(ROAD_SIZE, ic)


def balloons():
    """Three balloons on curly strings, tied with a bow."""
    ic = Ic()
    w = BALLOONS_SIZE[0] * UNIT
    knot = (w / 2.0, 268)
    spots = ((w * 0.3, 70, "#ff5a6a", "#c92a3a"), (w * 0.7, 62, "#5ac8ff", "#2a7ac8"),
             (w * 0.5, 124, "#ffd34d", "#d79b2b"))
    for x, y, light, dark in spots:
        ic.path("M%s %s Q%s %s %s %s" % (f(x), f(y + 52), f(x - 14), f((y + knot[1]) / 2.0), f(knot[0]),
                                         f(knot[1])), stroke=INK, w=2.5)
    for x, y, light, dark in spots:
        ic.ellipse(x, y, 40, 50, ic.rgrad(light, dark), sw=4)
        ic.path("M%s %s l-7 10 l14 0 z" % (f(x), f(y + 48)), dark, w=2.5)
        ic.shine(x - 14, y - 20, 9, 15, -20, 0.7)
    ic.path(heart(knot[0], knot[1] + 2, 14), "#ff6fb5", stroke=INK, w=3)
    return sheet(BALLOONS_SIZE, ic)


def flowers():
    """A clump of daisies and tulips in a tuft of grass."""
    ic = Ic()
    w, h = FLOWERS_SIZE[0] * UNIT, FLOWERS_SIZE[1] * UNIT
    for k in range(7):
        x = 24 + k * (w - 48) / 6.0
        ic.path("M%s %s q6 -30 16 -38 q-3 22 8 38 Z" % (f(x - 12), f(h - 2)), "#6fc25a", stroke="#3f8a3a", w=2.5)
    for k, (x, kind) in enumerate(((40, 0), (84, 1), (126, 0), (168, 1), (206, 0))):
        y = 40 + 14 * (k % 2)
        ic.path("M%s %s L%s %s" % (f(x), f(y + 10), f(x), f(h - 8)), stroke="#3f9e3f", w=5)
        if kind == 0:
            for i in range(8):
                a = math.radians(i * 45)
                ic.ellipse(x + 13 * math.cos(a), y + 13 * math.sin(a), 10, 5, "#ffffff", sw=2, rot=i * 45)
            ic.circle(x, y, 8, "#ffd34d", sw=2.5)
        else:
            col = FLAG_COLOURS[k % len(FLAG_COLOURS)]
            ic.path("M%s %s l-14 -8 l5 -18 l9 10 l9 -10 l5 18 z" % (f(x), f(y + 14)), col, w=3)
    return sheet(FLOWERS_SIZE, ic)


def pennants():
    """A string of little flags between two posts."""
    ic = Ic()
    w = PENNANTS_SIZE[0] * UNIT
    left, right, top = 18, w - 18, 30
    for x in (left, right):
        ic.path("M%s %s L%s 150" % (f(x), f(top - 8), f(x)), stroke="#7a4a22", w=8)
        ic.circle(x, top - 12, 9, "#ffd34d", sw=3)
    sag = 34
    ic.path("M%s %s Q%s %s %s %s" % (f(left), f(top), f(w / 2.0), f(top + 2 * sag), f(right), f(top)), stroke=INK,
            w=3)
    n = 8
    for k in range(n):
        t0, t1 = (k + 0.15) / n, (k + 0.85) / n
        tm = (t0 + t1) / 2.0

        def at(t):
            x = (1 - t) ** 2 * left + 2 * (1 - t) * t * (w / 2.0) + t * t * right
            y = (1 - t) ** 2 * top + 2 * (1 - t) * t * (top + 2 * sag) + t * t * top
            return x, y

        (x0, y0), (x1, y1), (xm, ym) = at(t0), at(t1), at(tm)
        ic.path("M%s %s L%s %s L%s %s Z" % (f(x0), f(y0), f(x1), f(y1), f(xm), f(ym + 44)),
                FLAG_COLOURS[k % len(FLAG_COLOURS)], w=3)
    return sheet(PENNANTS_SIZE, ic)


def write_all(root):
    W = lambda rel, text: K.write(root, rel, text)  # noqa: E731
    for pony in PONY_LOOKS:
        W("parade/Float_%s" % pony, float_cart(pony))
    W("parade/Road", road())
    W("parade/Balloons", balloons())
    W("parade/Flowers", flowers())
    W("parade/Pennants", pennants())
