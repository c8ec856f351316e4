"""Pictures of the parent area, the cross-promotion banners and the rating prompt: cards, wide buttons,
link icons, the icons of our apps and the banner backgrounds."""
import math

import svgkit as K
from icons import Ic, INK, heart, star


def _doc(w, h, ic):
    return K.px_svg(w, h, "\n".join(ic.o), ic.d.text(), vb=(0, 0, w, h))


def card(w, h, top, bottom, rim, dash):
    """A soft card with a bold rim and a dashed inner seam, like the gate's."""
    ic = Ic()
    ic.rect(12, 20, w - 24, h - 30, 48, "#000000", stroke="none", sw=0, extra=' opacity="0.2"')
    ic.rect(12, 8, w - 24, h - 30, 48, ic.grad(top, bottom), stroke=rim, sw=9)
    ic.rect(34, 30, w - 68, h - 74, 34, "none", stroke=dash, sw=4, extra=' stroke-dasharray="14 12"')
    return ic


def parent_panel():
    ic = card(1000, 700, "#f6fff9", "#d4f3e4", "#2f9e74", "#9fdcc0")
    for x in (90, 160):
        ic.raw('<path d="%s" fill="#7fd3ae" stroke="%s" stroke-width="3"/>' % (heart(x, 70, 18), INK))
    return _doc(1000, 700, ic)


def wide_button(top, bottom, rim):
    """A wide pill button, lit from the top."""
    ic = Ic()
    w, h = 400, 130
    ic.rect(6, 14, w - 12, h - 18, 46, "#000000", stroke="none", sw=0, extra=' opacity="0.18"')
    ic.rect(6, 6, w - 12, h - 18, 46, ic.grad(top, bottom), stroke=rim, sw=7)
    ic.shine(110, 30, 70, 10, -4, 0.55)
    return _doc(w, h, ic)


def link_icon(kind):
    """The small picture on a link button, 128 px."""
    ic = Ic()
    if kind == "website":  # a globe
        ic.circle(64, 64, 46, ic.grad("#9fe0ff", "#3aa0e0"))
        ic.path("M18 64 H110 M64 18 V110", w=3.5)
        ic.ellipse(64, 64, 20, 46, "none", sw=3.5)
    elif kind == "team":  # three friends
        for x, y, c in ((36, 58, "#ffb36b"), (92, 58, "#8fd694"), (64, 50, "#ff8cc0")):
            ic.circle(x, y, 17, c)
            ic.path("M%s %s q%s -34 %s 0 z" % (x - 24, y + 50, 24, 48), fill=c)
    elif kind == "social":  # a speech bubble with a heart
        ic.path("M18 30 q0 -12 12 -12 h68 q12 0 12 12 v44 q0 12 -12 12 h-44 l-22 20 v-20 h-2 q-12 0 -12 -12 z",
                fill=ic.grad("#ffe0ef", "#ff9cc8"))
        ic.raw('<path d="%s" fill="#e23c7e" stroke="%s" stroke-width="3"/>' % (heart(64, 52, 20), INK))
    elif kind == "news":  # a folded paper with lines
        ic.rect(20, 20, 88, 88, 12, "#ffffff")
        for y in (44, 60, 76, 92):
            ic.path("M34 %d H94" % y, w=5, stroke="#8a7a90")
        ic.rect(34, 28, 40, 10, 4, "#ffb36b", sw=2.5)
    elif kind == "video":  # a screen with a play triangle
        ic.rect(14, 26, 100, 76, 16, ic.grad("#ff8a8a", "#d83a3a"))
        ic.path("M54 46 L84 64 L54 82 Z", fill="#ffffff", w=3.5)
    elif kind == "rate":  # a golden star
        ic.path(star(64, 66, 50), fill=ic.grad("#fff3a0", "#ffb020"))
        ic.shine(50, 44, 12, 6, -30, 0.7)
    elif kind == "more":  # four little app tiles
        for i, c in enumerate(("#ff8cc0", "#8fd694", "#9fe0ff", "#ffd66b")):
            x, y = 22 + (i % 2) * 46, 22 + (i // 2) * 46
            ic.rect(x, y, 38, 38, 10, c)
    elif kind == "about":  # a round "i"
        ic.circle(64, 64, 46, ic.grad("#d9c8ff", "#9a7ce8"))
        ic.circle(64, 38, 7, "#ffffff", sw=2.5)
        ic.rect(57, 54, 14, 40, 6, "#ffffff", sw=2.5)
    elif kind == "back":  # an arrow to the left
        ic.path("M100 64 H36 M58 38 L30 64 L58 90", w=14, stroke="#2f9e74")
    return ic.doc()


def app_icon(kind):
    """The icon of one of our apps: a rounded tile with its motif, 256 px."""
    ic = Ic()
    s = 256
    tiles = {"mane_street": ("#ffd1e8", "#ff7fb8"), "pony_picnic": ("#fff0b8", "#ffb347"),
             "stable_stars": ("#d8f0ff", "#5fa8e8"), "hoof_beat_band": ("#e4d8ff", "#9a6fe0")}
    top, bottom = tiles[kind]
    ic.rect(10, 16, s - 20, s - 22, 56, "#000000", stroke="none", sw=0, extra=' opacity="0.18"')
    ic.rect(10, 10, s - 20, s - 22, 56, ic.grad(top, bottom), stroke=INK, sw=7)
    if kind == "mane_street":  # a flowing mane with a bow
        ic.path("M70 190 C60 120 100 60 170 62 C150 90 160 120 190 140 C150 140 120 160 120 196 Z",
                fill=ic.grad("#fff1a8", "#ffb0e0"), w=6)
        ic.path("M150 70 l-26 -22 v44 z M150 70 l26 -22 v44 z", fill="#e23c7e", w=5)
        ic.circle(150, 70, 9, "#ff8cc0", sw=5)
    elif kind == "pony_picnic":  # a picnic basket with a checked cloth
        ic.path("M78 112 C78 58 178 58 178 112", w=12, stroke="#9a5a22")
        ic.rect(52, 108, 152, 92, 22, ic.grad("#e0a060", "#b36a2a"), sw=6)
        for x in range(70, 200, 26):
            ic.path("M%d 112 V196" % x, w=4, stroke="#8a4f1c")
        ic.path("M60 110 L104 150 L148 110 L196 150", fill="none", w=10, stroke="#e23c3c")
    elif kind == "stable_stars":  # a little barn with a star
        ic.path("M56 120 L128 62 L200 120 V204 H56 Z", fill=ic.grad("#ff8a7a", "#d84a3a"), w=6)
        ic.rect(102, 146, 52, 58, 8, "#ffffff", sw=5)
        ic.path("M102 146 L154 204 M154 146 L102 204", w=5)
        ic.path(star(128, 40, 24), fill="#ffd84a", w=5)
    elif kind == "hoof_beat_band":  # two music notes
        for x, y in ((88, 170), (168, 150)):
            ic.ellipse(x, y, 24, 18, "#ffffff", sw=6, rot=-20)
            ic.path("M%d %d V%d" % (x + 20, y - 6, y - 100), w=8)
        ic.path("M108 64 L188 44 V60 L108 80 Z", fill=INK, w=4)
    ic.shine(80, 44, 40, 10, -10, 0.5)
    return _doc(s, s, ic)


def banner(top, bottom, rim, motif):
    """A wide banner card; a small motif sits above its button on the right, the texts take the left."""
    ic = Ic()
    w, h = 1000, 260
    ic.rect(8, 18, w - 16, h - 26, 60, "#000000", stroke="none", sw=0, extra=' opacity="0.2"')
    ic.rect(8, 8, w - 16, h - 26, 60, ic.grad(top, bottom), stroke=rim, sw=9)
    ic.rect(28, 28, w - 56, h - 66, 44, "none", stroke="#ffffff", sw=4, extra=' stroke-dasharray="14 12" opacity="0.8"')
    if motif == "hearts":
        for x, y, r in ((722, 70, 24), (792, 56, 16), (850, 76, 18)):
            ic.raw('<path d="%s" fill="#ff8cc0" stroke="%s" stroke-width="4"/>' % (heart(x, y, r), INK))
    elif motif == "stars":
        for x, y, r in ((730, 70, 30), (805, 56, 17), (858, 78, 14)):
            ic.path(star(x, y, r), fill="#ffd84a", w=4)
    elif motif == "sun":
        ic.circle(790, 68, 30, ic.grad("#fff3a0", "#ffb020"))
        for i in range(10):
            a = math.radians(36 * i)
            ic.path("M%.1f %.1f L%.1f %.1f" % (790 + 38 * math.cos(a), 68 + 38 * math.sin(a),
                                                790 + 50 * math.cos(a), 68 + 50 * math.sin(a)),
                    w=7, stroke="#f0a020")
    ic.shine(200, 40, 150, 12, -2, 0.45)
    return _doc(w, h, ic)


def rating_panel():
    ic = card(900, 620, "#fffbea", "#ffe9b0", "#e08a12", "#f7c96a")
    for i, x in enumerate((330, 390, 450, 510, 570)):
        ic.path(star(x, 80, 26 if i != 2 else 32), fill=ic.grad("#fff3a0", "#ffb020"), w=4)
    return _doc(900, 620, ic)


def write_all(root):
    K.write(root, "parent/Parent_panel", parent_panel())
    K.write(root, "parent/Button_mint", wide_button("#e6fff2", "#8fe0b8", "#2f9e74"))
    K.write(root, "parent/Button_sun", wide_button("#fff6c0", "#ffc23d", "#e07b12"))
    for kind in ("website", "team", "social", "news", "video", "rate", "more", "about", "back"):
        K.write(root, "parent/Link_" + kind, link_icon(kind))
    for kind in ("mane_street", "pony_picnic", "stable_stars", "hoof_beat_band"):
        K.write(root, "parent/App_" + kind, app_icon(kind))
    K.write(root, "parent/Banner_0", banner("#ffe3f1", "#ffb3d6", "#d9438b", "hearts"))
    K.write(root, "parent/Banner_1", banner("#fff6cc", "#ffd66b", "#e08a12", "stars"))
    K.write(root, "parent/Banner_2", banner("#e3f6ff", "#9fd8f5", "#3a8fd0", "sun"))
    K.write(root, "rating/Rating_panel", rating_panel())
