"""The gallery wall: wallpaper tile, floor and picture rail, velvet curtains, picture frames in three
mouldings and seven shapes, the five ponies' portraits for the decoration frames, a double rosette,
a toy horse, the trash can (open and closed) and the delete button."""
import math

import svgkit as K
from svgkit import f
from icons import Ic, INK, star, heart
from scenery import doc, horseshoe

WPX = 24  # 1x pixels per world unit

# Frame shapes: outer size in world units and the opening's kind (the content's frame table matches).
SHAPES = {
    "FlameA": (6.4, 5.0, "rect"),
    "FlameB": (7.6, 4.6, "rect"),
    "FlameC": (5.0, 6.4, "rect"),
    "FlameD": (4.6, 4.6, "rect"),
    "FlameE": (8.8, 6.4, "rect"),
    "FlameF": (5.4, 6.6, "oval"),
    "FlameG": (5.6, 5.6, "oval"),
}
BORDER = 0.7  # moulding and mat around the opening, world units

# Mouldings: the decoration frames and 4:3 screens are gilt, 3:2 painted white, wide screens honey wood.
STYLES = {
    "gold": ("#ffe08a", "#d79b2b", "#9a6412", "#fff6d8"),
    "white": ("#ffffff", "#e4dce8", "#a898b0", "#fdf3ff"),
    "wood": ("#f0b873", "#c07a3a", "#7a4a22", "#fff1de"),
}

PONY_LOOKS = {
    # body, mane, eye, background top, background bottom
    "sporty": ("#8fb3e6", "#cc3333", "#2e8c4d", "#bfe6ff", "#7fc7ff"),
    "girly": ("#fac2db", "#472223", "#854dc7", "#ffe3f1", "#ffb3d6"),
    "nerd": ("#e8e2d0", "#3a6ac8", "#6a4a2a", "#e9f7d6", "#b7e39a"),
    "halfinger": ("#d9a05a", "#fff1c9", "#5a3a1a", "#fff3c2", "#ffd27a"),
    "kid": ("#ffffff", "#ff9a3c", "#3a7ad8", "#e4dcff", "#b9a3ff"),
}


def px(v):
    return v * WPX


def wall_tile():
    """One 10.2 x 21 tile of wallpaper: soft stripes with little horseshoes, hearts and stars."""
    w, h = int(px(10.2)), int(px(21.0))
    ic = Ic()
    ic.rect(0, 0, w, h, 0, ic.grad("#fff3e6", "#ffe2ec"), stroke="none", sw=0)
    stripe = w / 6.0
    for k in range(6):
        if k % 2 == 0:
            ic.rect(k * stripe, 0, stripe, h, 0, "#ffd6e6", stroke="none", sw=0, extra=' opacity="0.55"')
    for k in range(7):
        x = (k % 2) * stripe * 3 + stripe * 1.5
        y = 40 + k * (h - 80) / 6.0
        if k % 3 == 0:
            horseshoe(ic, x, y, 10, rot=-15 + 10 * k, col=("#fff7d6", "#c9a36a"))
        elif k % 3 == 1:
            ic.path(heart(x, y, 9), "#ff9cc4", stroke="#e26a9c", w=2)
        else:
            ic.path(star(x, y, 10), "#ffe68a", stroke="#e0a83a", w=2)
    # wainscot below the rail of the floor
    ic.rect(0, h - px(3.6), w, px(2.2), 0, ic.grad("#f7d9b8", "#e7bf94"), stroke="none", sw=0)
    ic.path("M0 %s H%s" % (f(h - px(3.6)), f(w)), stroke="#c38f5e", w=4)
    return doc(w, h, ic)


def floor_strip():
    """The floor in front of the wall: 62 x 2 world units of light planks."""
    w, h = int(px(62)), int(px(2.0))
    ic = Ic()
    ic.rect(0, 0, w, h, 0, ic.grad("#d89a5e", "#a8683a"), stroke="none", sw=0)
    for k in range(0, w, 96):
        ic.path("M%d 6 V%d" % (k, h), stroke="#8a5430", w=2)
    ic.path("M0 3 H%d" % w, stroke="#fff0dc", w=5)
    return doc(w, h, ic)


def picture_rail():
    """The gilt rail the frames hang from (strips of it overlap where the wall grows, so it is plain)."""
    w, h = int(px(62)), int(px(1.2))
    ic = Ic()
    ic.rect(-4, 4, w + 8, 12, 0, ic.grad("#fff6d8", "#d9a84a"), stroke="#9a6412", sw=2)
    ic.path("M0 8 H%d" % w, stroke="#fffbe8", w=2)
    return doc(w, h, ic)


def curtain():
    """A velvet drape 7 x 21.5 units, drawn for the left-hand side (the right one is turned round)."""
    w, h = int(px(7.0)), int(px(21.5))
    ic = Ic()
    folds = 6
    fw = w / folds
    for k in range(folds):
        x = k * fw
        ic.path("M%s 0 H%s C%s %s %s %s %s %s H%s C%s %s %s %s %s 0 Z"
                % (f(x), f(x + fw), f(x + fw * 1.1), f(h * 0.4), f(x + fw * 0.6), f(h * 0.7), f(x + fw * 0.95), f(h),
                   f(x - fw * 0.05), f(x + fw * 0.2), f(h * 0.7), f(x - fw * 0.2), f(h * 0.4), f(x)),
                ic.grad("#e0405a", "#9a1630", 0, 0, 1, 0), stroke="#6a0c20", w=2)
    # the pelmet with its gold fringe
    ic.rect(0, 0, w, px(1.6), 6, ic.grad("#c8203c", "#8a1028"), stroke="#6a0c20", sw=3)
    for k in range(0, w, 10):
        ic.path("M%d %s v12" % (k + 5, f(px(1.6))), stroke="#f2c94c", w=4)
    # the gold tie-back with a tassel
    ty = h * 0.55
    ic.path("M0 %s Q%s %s %s %s" % (f(ty), f(w * 0.5), f(ty + 26), f(w), f(ty - 6)), stroke="#f2c94c", w=10)
    ic.circle(w * 0.8, ty + 6, 9, "#ffd95a", stroke="#b98a2a", sw=3)
    ic.path("M%s %s l-6 30 h12 z" % (f(w * 0.8), f(ty + 12)), "#f2c94c", stroke="#b98a2a", w=2)
    return doc(w, h, ic)


def frame(shape, style):
    ow, oh, kind = SHAPES[shape]
    light, mid, dark, mat = STYLES[style]
    w, h = int(px(ow)), int(px(oh))
    b = px(BORDER)
    ic = Ic()
    hole = ""
    if kind == "rect":
        hole = "M%s %s H%s V%s H%s Z" % (f(b), f(b), f(w - b), f(h - b), f(b))
    else:
        rx, ry = (w - 2 * b) / 2, (h - 2 * b) / 2
        hole = ("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z"
                % (f(w / 2 - rx), f(h / 2), f(rx), f(ry), f(w / 2 + rx), f(h / 2), f(rx), f(ry), f(w / 2 - rx), f(h / 2)))
    outer = "M0 0 H%d V%d H0 Z" % (w, h)
    # moulding (with the opening cut out), its bevel and a thin mat line round the opening
    ic.path(outer + " " + hole, ic.grad(light, mid, 0, 0, 1, 1), stroke=dark, w=4, extra=' fill-rule="evenodd"')
    inner = b * 0.55
    if kind == "rect":
        ic.rect(inner, inner, w - 2 * inner, h - 2 * inner, 3, "none", stroke=dark, sw=2)
        ic.path(hole, "none", stroke=mat, w=5)
    else:
        ic.path(hole, "none", stroke=mat, w=6)
        ic.path(hole, "none", stroke=dark, w=2)
    # little ornaments in the corners of the gilt and the wood
    for cx, cy in ((b * 0.5, b * 0.5), (w - b * 0.5, b * 0.5), (b * 0.5, h - b * 0.5), (w - b * 0.5, h - b * 0.5)):
        if style == "gold":
            ic.path(star(cx, cy, b * 0.32), light, stroke=dark, w=1.5)
        elif style == "wood":
            ic.circle(cx, cy, b * 0.18, light, stroke=dark, sw=1.5)
        else:
            ic.path(heart(cx, cy, b * 0.22), "#ffc2dc", stroke=dark, w=1.2)
    ic.shine(w * 0.3, b * 0.35, w * 0.18, b * 0.12, 0, 0.55)
    return doc(w, h, ic)


def portrait(pony, shape):
    """The pony's head and mane in the opening of a decoration frame's shape."""
    ow, oh, _ = SHAPES[shape]
    w, h = int(px(ow - 2 * BORDER)), int(px(oh - 2 * BORDER))
    body, mane, eye, top, bottom = PONY_LOOKS[pony]
    ic = Ic()
    ic.rect(0, 0, w, h, 0, ic.grad(top, bottom), stroke="none", sw=0)
    for k in range(5):
        ic.path(star(w * (0.12 + 0.2 * k), h * (0.12 + 0.07 * (k % 2)), 6), "#ffffff", stroke="none", w=0,
                extra=' opacity="0.8"')
    s = min(w, h) / 100.0
    cx, cy = w * 0.55, h * 0.58
    # neck, head and muzzle, looking to the left
    ic.path("M%s %s C%s %s %s %s %s %s Z" % (f(cx + 8 * s), f(h), f(cx + 30 * s), f(cy), f(cx + 2 * s), f(cy - 20 * s),
                                             f(cx - 22 * s), f(h)), body, w=3 * s)
    ic.ellipse(cx - 2 * s, cy - 10 * s, 24 * s, 20 * s, body, sw=3 * s, rot=-20)
    ic.ellipse(cx - 22 * s, cy + 2 * s, 14 * s, 11 * s, body, sw=3 * s, rot=-10)
    ic.circle(cx - 28 * s, cy + 2 * s, 1.8 * s, INK, stroke="none", sw=0)
    ic.path("M%s %s q6 5 12 1" % (f(cx - 30 * s), f(cy + 8 * s)), stroke=INK, w=2 * s)
    # ear and mane
    ic.path("M%s %s l4 -22 l10 18 z" % (f(cx + 2 * s), f(cy - 26 * s)), body, w=3 * s)
    for k in range(4):
        ic.path("M%s %s q%s %s %s %s" % (f(cx + (8 + 6 * k) * s), f(cy - 28 * s + 12 * k * s), f(18 * s), f(10 * s),
                                         f(10 * s), f(34 * s)), stroke=mane, w=9 * s)
    ic.path("M%s %s q-8 -4 -14 6" % (f(cx - 2 * s), f(cy - 28 * s)), stroke=mane, w=8 * s)
    # a big shiny eye
    ic.ellipse(cx - 8 * s, cy - 12 * s, 6 * s, 7.5 * s, "#ffffff", sw=2 * s)
    ic.circle(cx - 9 * s, cy - 11 * s, 4.5 * s, eye, stroke="none", sw=0)
    ic.circle(cx - 10.5 * s, cy - 13 * s, 1.6 * s, "#ffffff", stroke="none", sw=0)
    ic.path("M%s %s l-3 -4 M%s %s l0 -5" % (f(cx - 12 * s), f(cy - 18 * s), f(cx - 8 * s), f(cy - 19 * s)), stroke=INK,
            w=1.6 * s)
    ic.circle(cx - 16 * s, cy - 2 * s, 3.5 * s, "#ff9cc4", stroke="none", sw=0, extra=' opacity="0.6"')
    return doc(w, h, ic)


def double_award():
    """Two rosettes side by side, blue and red, with ribbons: 3 x 3.4 units."""
    w, h = int(px(3.0)), int(px(3.4))
    ic = Ic()
    for cx, col, dark in ((w * 0.32, "#4a8ae8", "#2a5ab0"), (w * 0.68, "#ff5a6a", "#b02a3a")):
        cy = h * 0.34
        ic.path("M%s %s l-10 40 l10 -8 l10 8 z" % (f(cx - 8), f(cy + 10)), col, stroke=dark, w=2)
        ic.path("M%s %s l-4 44 l10 -8 l8 10 z" % (f(cx + 4), f(cy + 10)), col, stroke=dark, w=2)
        for a in range(12):
            ang = math.radians(a * 30)
            ic.circle(cx + 16 * math.cos(ang), cy + 16 * math.sin(ang), 8, col, stroke=dark, sw=1.5)
        ic.circle(cx, cy, 12, "#ffe68a", stroke="#c9962a", sw=2)
        ic.path(star(cx, cy, 7), "#ffffff", stroke="none", w=0)
    return doc(w, h, ic)


def toy_horse():
    """A little wooden rocking horse, 3 x 3 units."""
    w, h = int(px(3.0)), int(px(3.0))
    ic = Ic()
    ic.path("M8 %s Q%s %s %s %s" % (f(h - 10), f(w / 2), f(h + 6), f(w - 8), f(h - 10)), stroke="#8a5430", w=7)
    ic.path("M18 %s l8 -18 M%s %s l-8 -18" % (f(h - 8), f(w - 18), f(h - 8)), stroke="#8a5430", w=5)
    ic.ellipse(w * 0.52, h * 0.52, 22, 12, "#f2c08a", stroke="#8a5430", sw=3)
    ic.path("M%s %s l10 -20 l12 4 l-6 18 z" % (f(w * 0.28), f(h * 0.5)), "#f2c08a", stroke="#8a5430", w=3)
    ic.path("M%s %s q10 -4 12 8" % (f(w * 0.36), f(h * 0.22)), stroke="#ff6fa8", w=6)
    ic.circle(w * 0.36, h * 0.3, 2, INK, stroke="none", sw=0)
    ic.path("M%s %s q14 4 12 16" % (f(w * 0.74), f(h * 0.48)), stroke="#ff6fa8", w=6)
    ic.rect(w * 0.42, h * 0.38, 16, 6, 2, "#4a8ae8", stroke="#2a5ab0", sw=1.5)
    return doc(w, h, ic)


def trash_can(opened):
    """The bin: a friendly pink can, its lid up (and a red ring) when open."""
    s = 128
    ic = Ic()
    ic.path("M30 48 L38 118 H90 L98 48 Z", ic.grad("#ffb3d6", "#e26a9c"), w=5)
    for x in (50, 64, 78):
        ic.path("M%d 60 V106" % x, stroke="#c2507e", w=4)
    if opened:
        ic.raw('<g transform="rotate(-32 26 40)">')
        ic.rect(22, 30, 84, 14, 6, "#ff8cbf", sw=5)
        ic.rect(54, 20, 20, 10, 4, "#ff8cbf", sw=4)
        ic.raw("</g>")
        ic.circle(64, 64, 58, "none", stroke="#ff3a5a", sw=6, extra=' opacity="0.8"')
    else:
        ic.rect(22, 36, 84, 14, 6, "#ff8cbf", sw=5)
        ic.rect(54, 26, 20, 10, 4, "#ff8cbf", sw=4)
    ic.shine(44, 70, 4, 14, 0, 0.6)
    return K.px_svg(s, s, "\n".join(ic.o), ic.d.text(), vb=(0, 0, s, s))


def delete_button():
    s = 128
    ic = Ic()
    ic.circle(64, 64, 54, ic.rgrad("#ff7a7a", "#d8283a"), stroke="#ffffff", sw=10)
    ic.path("M42 42 L86 86 M86 42 L42 86", stroke="#ffffff", w=16)
    ic.shine(48, 36, 16, 8, -30, 0.5)
    return K.px_svg(s, s, "\n".join(ic.o), ic.d.text(), vb=(0, 0, s, s))


# The decoration frames: the slot shapes of the first five slots and the pony each shows.
DECORATIONS = (("FlameE", "sporty"), ("FlameC", "girly"), ("FlameA", "nerd"), ("FlameG", "halfinger"),
               ("FlameD", "kid"))


def write_all(root):
    W = lambda rel, text: K.write(root, rel, text)  # noqa: E731
    W("Gallery/WallTile", wall_tile())
    W("Gallery/Floor", floor_strip())
    W("Gallery/Rail", picture_rail())
    W("Gallery/Curtain", curtain())
    for style in STYLES:
        for shape in SHAPES:
            W("Gallery/Frames/%s_%s" % (style, shape), frame(shape, style))
    for shape, pony in DECORATIONS:
        W("Gallery/Decoration/%s" % pony, portrait(pony, shape))
    W("Gallery/DoubleAwardA", double_award())
    W("Gallery/Horse2p", toy_horse())
    W("Gallery/TrashCan_Open", trash_can(True))
    W("Gallery/TrashCan_TtrunOff", trash_can(False))
    W("Gallery/Delete_X", delete_button())
