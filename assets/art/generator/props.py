"""Photo-booth props: the ponies' companion props, the skipping rope, and the carousel's platform and lights.

Every picture is world-sized art at 24 px per world unit (1x); the sizes in the comments are world units.
"""
import math

import svgkit as K
from svgkit import f
from icons import Ic, INK, sm, star, heart

WPX = 24


def doc(w, h, ic):
    return K.px_svg(w, h, "\n".join(ic.o), ic.d.text(), vb=(0, 0, w, h))


def butterfly():  # 2.0 x 1.6
    ic = Ic()
    for side in (-1, 1):
        cx = 24 + side * 11
        ic.path(sm([(24, 18), (cx + side * 10, 2), (cx + side * 14, 10), (cx + side * 8, 20), (24, 20)]),
                ic.grad("#ffb3dc", "#e0509e"), w=2.6)
        ic.path(sm([(24, 21), (cx + side * 11, 24), (cx + side * 9, 34), (24, 25)]),
                ic.grad("#d9b3ff", "#9a62e0"), w=2.6)
        ic.circle(cx + side * 5, 11, 3, "#ffffff", sw=0, stroke="none")
        ic.circle(cx + side * 4, 27, 2, "#fff3a0", sw=0, stroke="none")
    ic.ellipse(24, 21, 3, 10, "#4a3350", sw=2)
    ic.path("M23 12 Q19 4 15 3 M25 12 Q29 4 33 3", stroke=INK, w=1.8)
    return doc(48, 38, ic)


def flower_patch():  # 3.2 x 2.2
    ic = Ic()
    ic.path(sm([(6, 52), (14, 36), (40, 30), (64, 34), (72, 52)]), ic.grad("#8ee06a", "#3f9e34"), w=3)
    for x, y, col in ((18, 22, "#ff7bb5"), (40, 12, "#ffe14d"), (60, 24, "#b98cff")):
        ic.path("M%d %d Q%d %d %d 46" % (x, y + 6, x - 3, y + 20, x + 2), stroke="#3f9e34", w=3)
        for k in range(5):
            a = 2 * math.pi * k / 5
            ic.circle(x + 6 * math.cos(a), y + 6 * math.sin(a), 5, col, sw=2)
        ic.circle(x, y, 3.5, "#fff3a0", sw=1.6)
    return doc(78, 54, ic)


def bubble():  # 1.2 x 1.2
    ic = Ic()
    ic.circle(14, 14, 12, ic.d.rad([(0, "#ffffff", 0.1), (0.8, "#bfeaff", 0.35), (1, "#7cc8f0", 0.6)]),
              stroke="#7cc8f0", sw=2)
    ic.path("M7 10 Q9 6 13 5", stroke="#ffffff", w=2.5)
    ic.circle(19, 20, 1.6, "#ffffff", stroke="none", sw=0)
    return doc(29, 29, ic)


def cactus():  # 3.4 x 5.2
    ic = Ic()
    green = ic.grad("#7fdc7a", "#2f9a4a", 0, 0, 1, 0)
    ic.path(sm([(18, 70), (8, 60), (8, 44), (16, 42), (20, 56), (30, 60)]), green, w=3.5)
    ic.path(sm([(62, 56), (72, 46), (74, 30), (66, 28), (62, 40), (52, 46)]), green, w=3.5)
    ic.rect(26, 14, 30, 100, 15, green, sw=3.5)
    for x in (34, 41, 48):
        ic.path("M%d 22 L%d 108" % (x, x), stroke="#2a7f3e", w=1.6)
    ic.circle(35, 46, 3.4, INK, stroke="none", sw=0)
    ic.circle(48, 46, 3.4, INK, stroke="none", sw=0)
    ic.circle(36, 45, 1.2, "#ffffff", stroke="none", sw=0)
    ic.circle(49, 45, 1.2, "#ffffff", stroke="none", sw=0)
    ic.path("M35 56 Q41.5 62 48 56", stroke=INK, w=2.4)
    ic.ellipse(30, 53, 3, 2, "#ff9cc0", stroke="none", sw=0)
    ic.ellipse(53, 53, 3, 2, "#ff9cc0", stroke="none", sw=0)
    for k in range(6):
        a = 2 * math.pi * k / 6
        ic.circle(41 + 5 * math.cos(a), 12 + 5 * math.sin(a), 4.5, "#ff5a9e", sw=1.8)
    ic.circle(41, 12, 3, "#ffe14d", sw=1.4)
    ic.path(sm([(16, 112), (66, 112), (60, 124), (22, 124)]), ic.grad("#e08a4a", "#b05a28"), w=3)
    return doc(82, 125, ic)


def lantern_post():  # 1.8 x 7.2
    ic = Ic()
    ic.rect(17, 40, 9, 130, 3, ic.grad("#b07a4a", "#7a4e2a", 0, 0, 1, 0), sw=3)
    ic.path("M21 42 L36 34", stroke="#7a4e2a", w=4)
    ic.path("M36 34 L36 40", stroke=INK, w=2)
    ic.rect(28, 40, 16, 20, 4, "#ffe89a", sw=2.6)
    ic.path("M26 40 L46 40 L40 34 L32 34 Z", "#5a5a6a", w=2.4)
    ic.path("M28 60 L44 60", stroke=INK, w=3)
    ic.circle(36, 50, 4, "#fff8d0", stroke="none", sw=0)
    return doc(48, 172, ic)


def lantern_glow():  # 3 x 3
    ic = Ic()
    ic.circle(36, 36, 35, ic.d.rad([(0, "#fff3a0", 0.85), (0.5, "#ffe14d", 0.35), (1, "#ffe14d", 0)]),
              stroke="none", sw=0)
    return doc(72, 72, ic)


def moth():  # 1.6 x 1.1
    ic = Ic()
    for side in (-1, 1):
        ic.path(sm([(20, 12), (20 + side * 16, 4), (20 + side * 18, 16), (20 + side * 8, 24)]),
                ic.grad("#f3e3c0", "#c7a46e"), w=2.4)
        ic.circle(20 + side * 11, 12, 2.6, "#9a7a4e", stroke="none", sw=0)
    ic.ellipse(20, 15, 3.5, 8, "#8a6a44", sw=2)
    ic.path("M18 8 Q14 1 9 2 M22 8 Q26 1 31 2", stroke=INK, w=1.6)
    return doc(40, 27, ic)


def bird():  # 1.8 x 1.5
    ic = Ic()
    ic.path(sm([(8, 20), (18, 10), (32, 12), (40, 22), (34, 32), (18, 32)]), ic.grad("#ff7a6a", "#d9383a"), w=2.6)
    ic.path("M8 20 L1 14 L4 24 Z", "#d9383a", w=2.2)
    ic.path(sm([(16, 20), (24, 17), (28, 24), (20, 27)]), "#b02a30", w=2)
    ic.path("M39 17 L46 20 L39 22 Z", "#ffb347", w=2)
    ic.circle(34, 17, 2.4, INK, stroke="none", sw=0)
    ic.circle(34.6, 16.4, 0.8, "#ffffff", stroke="none", sw=0)
    ic.path("M22 32 L21 36 M28 32 L29 36", stroke="#ffb347", w=2)
    return doc(48, 37, ic)


def hay_tuft():  # 3.4 x 1.6
    ic = Ic()
    ic.path(sm([(4, 36), (10, 16), (40, 8), (72, 16), (78, 36)]), ic.grad("#ffe07a", "#d9a63a"), w=3)
    for x in range(12, 72, 8):
        ic.path("M%d 34 Q%d 20 %d %d" % (x, x + 3, x + 6, 12 + (x % 5)), stroke="#b9852a", w=1.6)
    return doc(82, 38, ic)


def apple_bucket():  # 3.2 x 2.8
    ic = Ic()
    for x, y in ((26, 22), (40, 18), (54, 22), (33, 14), (48, 12)):
        ic.circle(x, y, 8, ic.rgrad("#ff8a80", "#d32f2f"), sw=2.4)
        ic.path("M%d %d l1 -5" % (x, y - 7), stroke="#6a4a2a", w=2)
        ic.shine(x - 3, y - 3, 2.2, 1.4)
    ic.path("M12 26 L68 26 L62 66 L18 66 Z", ic.grad("#8fd0ff", "#2f86d8", 0, 0, 1, 0), w=3.2)
    ic.path("M15 38 L65 38 M17 54 L63 54", stroke="#1f5fa0", w=2.4)
    ic.path("M12 26 Q40 -6 68 26", stroke="#6a6a7a", w=2.4)
    return doc(78, 68, ic)


def skipping_rope():  # 24 x 8.6: the ends on the top edge, the rope sagging below them
    w, h = 24 * WPX, int(8.6 * WPX)
    ic = Ic()
    x0, x1, sag = 26, w - 26, h - 8
    d = "M%s 18 Q%s %s %s 18" % (f(x0), f(w / 2), f(2 * sag - 18), f(x1))
    ic.path(d, stroke=INK, w=9)
    ic.path(d, stroke="#ff5a9e", w=5)
    for x in (x0, x1):
        ic.rect(x - 7, 2, 14, 26, 6, ic.grad("#ffe14d", "#f29a1b"), sw=3)
    return doc(w, h, ic)


def carousel_platform():  # 34 x 3.4
    w, h = 34 * WPX, int(3.4 * WPX)
    ic = Ic()
    ic.rect(4, 22, w - 8, h - 30, 10, ic.grad("#ff7bb5", "#c2407e"), sw=4)
    ic.ellipse(w / 2, 24, w / 2 - 6, 18, ic.grad("#fff3a0", "#f2c94c"), sw=4)
    for i in range(14):
        x = 30 + i * (w - 60) / 13.0
        ic.raw('<path d="%s" fill="#ffffff" stroke="%s" stroke-width="2"/>' % (star(x, h - 20, 7), INK))
    return doc(w, h, ic)


def carousel_bulb(lit):  # 0.9 x 0.9
    ic = Ic()
    if lit:
        ic.circle(11, 11, 10.5, ic.d.rad([(0, "#fffbe0", 1), (0.6, "#ffe14d", 0.9), (1, "#ffb347", 0)]),
                  stroke="none", sw=0)
        ic.circle(11, 11, 5, "#fffbe0", stroke="#f2a31b", sw=1.6)
    else:
        ic.circle(11, 11, 5, "#d9c9a0", stroke="#a08a5a", sw=1.6)
    return doc(22, 22, ic)


def circus_spot():  # 7 x 14: a soft cone of light from above
    w, h = 7 * WPX, 14 * WPX
    ic = Ic()
    fill = ic.d.lin([(0, "#fff8d0", 0.55), (1, "#fff8d0", 0.0)], 0, 0, 0, 1)
    ic.path("M%s 0 L%s 0 L%s %s L0 %s Z" % (f(w * 0.4), f(w * 0.6), f(w), f(h), f(h)), fill, stroke="none", w=0)
    return doc(w, h, ic)


def write_all(root):
    W = lambda rel, text: K.write(root, rel, text)
    W("booth/props/Butterfly", butterfly())
    W("booth/props/FlowerPatch", flower_patch())
    W("booth/props/Bubble", bubble())
    W("booth/props/Cactus", cactus())
    W("booth/props/LanternPost", lantern_post())
    W("booth/props/LanternGlow", lantern_glow())
    W("booth/props/Moth", moth())
    W("booth/props/Bird", bird())
    W("booth/props/HayTuft", hay_tuft())
    W("booth/props/AppleBucket", apple_bucket())
    W("booth/props/SkippingRope", skipping_rope())
    W("Bakcground/Carrousel_platform", carousel_platform())
    W("Bakcground/Carrousel_bulb_on", carousel_bulb(True))
    W("Bakcground/Carrousel_bulb_off", carousel_bulb(False))
    W("Bakcground/Zirkus_spot", circus_spot())
