"""The pony menu's meadow panorama (sky, hills, pond, fence, stable) and the "coming soon" board."""
import random

import svgkit as K
from svgkit import f
from icons import Ic, INK, star, heart

WPX = 24                       # 1x pixels per world unit
PW, PH = 66 * WPX, int(20.25 * WPX)   # the panorama: 66 x 20.25 world units, centre at world (0, 0)


def doc(w, h, ic):
    return K.px_svg(w, h, "\n".join(ic.o), ic.d.text(), vb=(0, 0, w, h))


def row(world_y):
    """Pixel row of a world height (the panorama's centre sits at world y 0)."""
    return PH / 2 - world_y * WPX


def col(world_x):
    return PW / 2 + world_x * WPX


def cloud(ic, x, y, k):
    for dx, dy, r in ((-34, 8, 20), (-10, -6, 28), (20, -2, 24), (44, 10, 18), (4, 14, 22)):
        ic.circle(x + dx * k, y + dy * k, r * k, "#ffffff", stroke="none", sw=0, extra=' opacity="0.95"')


def stable(ic, x, ground):
    """A red stable with a white-trimmed roof, an open half door and a hay loft, its left edge at x."""
    w, wall = 330, 190
    top = ground - wall
    ic.path("M%s %s L%s %s L%s %s Z" % (f(x - 24), f(top + 6), f(x + w / 2), f(top - 120), f(x + w + 24), f(top + 6)),
            ic.grad("#c8483c", "#9a2f28"), w=6)
    ic.path("M%s %s L%s %s L%s %s" % (f(x - 24), f(top + 6), f(x + w / 2), f(top - 120), f(x + w + 24), f(top + 6)),
            stroke="#fff7ea", w=12)
    ic.rect(x, top, w, wall, 6, ic.grad("#e2574a", "#b93b31"), sw=6)
    for k in range(1, 8):
        ic.path("M%s %s V%s" % (f(x + k * w / 8), f(top + 8), f(ground - 4)), stroke="#a8352c", w=3)
    # hay loft with hay
    ic.rect(x + w / 2 - 42, top - 70, 84, 60, 8, "#5a2a1c", sw=5)
    ic.path("M%s %s q20 -26 42 -6 q22 -22 42 4 V%s H%s Z" % (f(x + w / 2 - 42), f(top - 22), f(top - 10),
                                                            f(x + w / 2 - 42)), "#f2cf5a", stroke="#b98a2a", w=3)
    # the big door, open, with its white cross
    dx, dw = x + w / 2 - 70, 140
    ic.rect(dx, ground - 150, dw, 150, 6, "#4a2418", sw=5)
    ic.rect(dx + 6, ground - 144, dw - 12, 60, 4, "#fff7ea", stroke="#7a3a26", sw=4)
    ic.path("M%s %s L%s %s M%s %s L%s %s" % (f(dx + 6), f(ground - 144), f(dx + dw - 6), f(ground - 84),
                                           f(dx + dw - 6), f(ground - 144), f(dx + 6), f(ground - 84)),
            stroke="#c8483c", w=7)
    # windows with flower boxes
    for wx in (x + 34, x + w - 94):
        ic.rect(wx, top + 40, 60, 50, 6, ic.grad("#bfe8ff", "#e8f9ff"), stroke="#fff7ea", sw=8)
        ic.path("M%s %s V%s M%s %s H%s" % (f(wx + 30), f(top + 40), f(top + 90), f(wx), f(top + 65), f(wx + 60)),
                stroke="#fff7ea", w=5)
        ic.rect(wx - 6, top + 92, 72, 16, 4, "#8a5a34", sw=3)
        for i in range(5):
            ic.circle(wx + 2 + i * 14, top + 90, 7, ["#ff6fb5", "#ffe14d", "#ffffff"][i % 3], sw=2)
    # a horseshoe over the door
    ic.path("M%s %s a22 22 0 1 1 44 0" % (f(x + w / 2 - 22), f(ground - 164)), stroke="#f2c94c", w=9)


def tree(ic, x, ground, k=1.0):
    ic.path("M%s %s q%s %s %s %s h%s q%s %s %s %s Z" % (f(x - 14 * k), f(ground), f(6 * k), f(-60 * k), f(2 * k),
                                                     f(-120 * k), f(24 * k), f(-4 * k), f(60 * k), f(2 * k), f(120 * k)),
            ic.grad("#9a6a3a", "#6e4522"), w=4)
    for dx, dy, r in ((0, -170, 62), (-50, -130, 48), (50, -130, 50), (-20, -210, 44), (30, -200, 46)):
        ic.circle(x + dx * k, ground + dy * k, r * k, ic.rgrad("#8fdc6a", "#4f9e34"), stroke="#3d7a2a", sw=3)
    for dx, dy in ((-30, -150), (24, -120), (10, -190), (-46, -112)):
        ic.circle(x + dx * k, ground + dy * k, 7 * k, "#ff5a6a", stroke="#a8283a", sw=2)


def pond(ic, cx, cy):
    ic.ellipse(cx, cy, 170, 34, ic.grad("#6fc8ff", "#2f8fd8"), stroke="#2a6aa8", sw=4)
    ic.shine(cx - 50, cy - 8, 50, 6, 0, 0.6)
    for dx in (-150, -120, 130, 160):
        ic.path("M%s %s q-6 -40 4 -60 M%s %s q8 -30 -2 -50" % (f(cx + dx), f(cy + 20), f(cx + dx + 8), f(cy + 22)),
                stroke="#3d8a2a", w=4)
        ic.ellipse(cx + dx + 2, cy - 42, 5, 12, "#8a5a34", stroke="none", sw=0)
    ic.ellipse(cx + 40, cy + 4, 26, 8, "#5ab84a", stroke="#2f7a2a", sw=2)
    ic.circle(cx + 48, cy - 2, 6, "#ffb3d9", stroke="#c85a8a", sw=2)


def flowers(ic, rnd, n, y0, y1):
    for i in range(n):
        x = rnd.uniform(0, PW)
        y = rnd.uniform(y0, y1)
        c = ["#ffffff", "#ffe14d", "#ff8bc0", "#b9a3ff"][i % 4]
        for a in range(5):
            ic.circle(x + 5 * [1, 0.3, -0.8, -0.8, 0.3][a], y + 5 * [0, 0.95, 0.6, -0.6, -0.95][a], 3.6, c,
                      stroke="none", sw=0)
        ic.circle(x, y, 2.6, "#f29a1b", stroke="none", sw=0)


def menu_meadow():
    ic = Ic()
    rnd = random.Random(7)
    ground = row(-3.0)
    ic.rect(0, 0, PW, PH, 0, ic.grad("#7cc6ff", "#e8f8ff"), stroke="none", sw=0)
    # the sun, smiling
    sx, sy = col(-6.0), 96
    for a in range(12):
        ic.raw('<path d="M%s %s l0 -70" stroke="#ffd24d" stroke-width="10" stroke-linecap="round" '
               'transform="rotate(%d %s %s)"/>' % (f(sx), f(sy - 52), a * 30, f(sx), f(sy)))
    ic.circle(sx, sy, 46, ic.rgrad("#fff3a0", "#ffc83a"), stroke="#f29a1b", sw=4)
    ic.path("M%s %s q16 14 32 0" % (f(sx - 16), f(sy + 10)), stroke=INK, w=4)
    ic.circle(sx - 14, sy - 8, 4, INK, stroke="none", sw=0)
    ic.circle(sx + 14, sy - 8, 4, INK, stroke="none", sw=0)
    for i in range(9):
        cloud(ic, rnd.uniform(60, PW - 60), rnd.uniform(40, 150), rnd.uniform(0.8, 1.3))
    # far hills, then near hills
    for base, colour, amp, step in ((ground - 70, "#b9e29a", 60, 300), (ground - 30, "#9ad67a", 40, 220)):
        d = "M0 %s " % f(base)
        for x in range(0, PW + step, step):
            d += "Q%s %s %s %s " % (f(x + step / 2), f(base - amp - rnd.uniform(0, 30)), f(x + step), f(base))
        ic.path(d + "V%s H0 Z" % f(PH), colour, stroke="none", w=0)
    tree(ic, col(-30.0), ground - 6, 1.0)
    tree(ic, col(9.0), ground - 40, 0.7)
    # the meadow
    ic.rect(0, ground, PW, PH - ground, 0, ic.grad("#8fd16a", "#4f9a32"), stroke="none", sw=0)
    ic.path("M0 %s H%s" % (f(ground), f(PW)), stroke="#7cc35a", w=6)
    # the fence from the far end to the stable
    x1 = col(19.0)
    for x in range(40, int(x1), 120):
        ic.rect(x, ground - 74, 14, 84, 3, "#fff7ea", stroke="#b98a5a", sw=2.5)
    ic.rect(0, ground - 62, x1, 11, 4, "#fff7ea", stroke="#b98a5a", sw=2)
    ic.rect(0, ground - 32, x1, 11, 4, "#fff7ea", stroke="#b98a5a", sw=2)
    stable(ic, col(19.2), ground + 4)
    flowers(ic, rnd, 130, ground + 14, PH - 8)
    pond(ic, col(-27.0), row(-8.4))
    return doc(PW, PH, ic)


def coming_soon_board():
    ic = Ic()
    w, h = 560, 360
    ic.rect(16, 26, w - 32, h - 40, 40, "#000000", stroke="none", sw=0, extra=' opacity="0.18"')
    ic.rect(12, 12, w - 32, h - 40, 40, ic.grad("#fff7ea", "#ffe3b0"), stroke="#b9793a", sw=10)
    ic.rect(36, 36, w - 80, h - 88, 26, "none", stroke="#f2c27a", sw=4, extra=' stroke-dasharray="14 12"')
    for x, y, r in ((70, 70, 18), (w - 84, 74, 14), (80, h - 92, 12), (w - 90, h - 96, 20)):
        ic.raw('<path d="%s" fill="#ffe14d" stroke="%s" stroke-width="3"/>' % (star(x, y, r), INK))
    ic.raw('<path d="%s" fill="#ff6fb5" stroke="%s" stroke-width="3"/>' % (heart(w / 2 - 10, 70, 22), INK))
    return doc(w, h, ic)


def write_all(root):
    K.write(root, "backgrounds/Menu_meadow", menu_meadow())
    K.write(root, "menu/ComingSoon_board", coming_soon_board())
