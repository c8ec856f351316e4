"""Toolbar icons (128 px at 1x): every tool readable without text."""
import math

import svgkit as K
from svgkit import f

S = 128
INK = "#2e2530"
OW = 4.2


class Ic:
    def __init__(self):
        self.d = K.Defs()
        self.o = []

    def grad(self, top, bottom, x1=0, y1=0, x2=0, y2=1):
        return self.d.lin([(0, top, 1), (1, bottom, 1)], x1, y1, x2, y2)

    def rgrad(self, inner, outer, fx=0.35, fy=0.3):
        return self.d.rad([(0, inner, 1), (1, outer, 1)], fx=fx, fy=fy)

    def path(self, d, fill="none", stroke=INK, w=OW, extra=""):
        self.o.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s/>'
                      % (d, fill, stroke, f(w), extra))

    def rect(self, x, y, w, h, r, fill, stroke=INK, sw=OW, extra=""):
        self.o.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                      % (f(x), f(y), f(w), f(h), f(r), fill, stroke, f(sw), extra))

    def circle(self, x, y, r, fill, stroke=INK, sw=OW, extra=""):
        self.o.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                      % (f(x), f(y), f(r), fill, stroke, f(sw), extra))

    def ellipse(self, x, y, rx, ry, fill, stroke=INK, sw=OW, rot=0):
        self.o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s" transform="rotate(%s %s %s)"/>'
                      % (f(x), f(y), f(rx), f(ry), fill, stroke, f(sw), f(rot), f(x), f(y)))

    def shine(self, x, y, rx, ry, rot=0, op=0.75):
        self.o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s" transform="rotate(%s %s %s)"/>'
                      % (f(x), f(y), f(rx), f(ry), f(op), f(rot), f(x), f(y)))

    def raw(self, s):
        self.o.append(s)

    def group(self, transform):
        self.o.append('<g transform="%s">' % transform)

    def end(self):
        self.o.append("</g>")

    def doc(self, size=S):
        return K.px_svg(size, size, "\n".join(self.o), self.d.text(), vb=(0, 0, S, S))


def sm(points, closed=True):
    return K.smooth_px(points, closed)


def star(cx, cy, r, ri=None, n=5, rot=-90):
    ri = ri or r * 0.48
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + 180.0 * i / n)
        rr = r if i % 2 == 0 else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return K.poly_px(pts)


def heart(cx, cy, r):
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x / 16 * r, cy - y / 16 * r))
    return K.poly_px(pts)


def bubbles(ic, spots):
    for x, y, r in spots:
        ic.circle(x, y, r, ic.rgrad("#ffffff", "#cfe9ff"), stroke="#5c8fc7", sw=2.2)
        ic.shine(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.2)


# ---------------------------------------------------------------- group 0: clean

def sponge():
    ic = Ic()
    ic.path(sm([(22, 50), (60, 34), (108, 44), (110, 88), (70, 104), (20, 92)]), ic.grad("#ffe873", "#f2b62b"))
    ic.path("M22 50 Q64 64 108 44", stroke=INK, w=3)
    for x, y, r in ((40, 72, 6), (62, 84, 5), (82, 70, 7), (50, 58, 3.5), (92, 86, 4), (36, 88, 3.5), (75, 56, 3)):
        ic.ellipse(x, y, r, r * 0.8, "#d9951b", stroke="#b67a12", sw=1.5)
    ic.shine(48, 46, 16, 5, -12)
    bubbles(ic, [(100, 26, 10), (82, 16, 6), (114, 12, 5)])
    return ic.doc()


def shampoo():
    ic = Ic()
    ic.rect(52, 8, 24, 14, 3, "#8c5bd6")
    ic.path("M62 8 L62 2 L92 2 L92 9", stroke=INK, w=4)
    ic.rect(46, 20, 36, 14, 5, "#a77bea")
    ic.path(sm([(40, 36), (88, 36), (98, 60), (98, 112), (30, 112), (30, 60)]), ic.grad("#ff9cd0", "#e0479a"))
    ic.rect(40, 62, 48, 32, 10, "#ffffff", sw=3)
    ic.raw('<path d="%s" fill="#ff6fb5"/>' % heart(64, 78, 11))
    ic.shine(40, 60, 5, 18, 0, 0.6)
    bubbles(ic, [(104, 30, 9), (114, 50, 6), (18, 30, 6)])
    return ic.doc()


def brush():
    ic = Ic()
    ic.raw('<g transform="rotate(-18 64 64)">')
    for i in range(10):
        x = 24 + i * 9
        ic.path("M%s 78 L%s 100" % (f(x), f(x - 2)), stroke="#5a3a22", w=4.5)
    ic.path(sm([(16, 70), (30, 44), (64, 36), (100, 44), (114, 70), (64, 80)]), ic.grad("#d9925a", "#9b5a2e"))
    ic.path("M26 52 Q64 40 104 52", stroke="#f3c48e", w=3)
    ic.rect(40, 52, 48, 12, 6, "#4fa3e8", sw=3)
    ic.raw("</g>")
    ic.shine(44, 44, 14, 4, -18)
    return ic.doc()


def dryer():
    ic = Ic()
    ic.path(sm([(62, 64), (76, 64), (84, 112), (66, 116)]), ic.grad("#ff8aa8", "#d9436b"))
    ic.path(sm([(20, 48), (30, 26), (70, 22), (92, 40), (80, 68), (34, 70)]), ic.grad("#ffa3bf", "#e0507a"))
    ic.rect(88, 32, 16, 24, 5, "#8a8a99")
    ic.circle(46, 46, 13, "#ffffff", sw=3)
    ic.circle(46, 46, 5, "#d9436b", sw=2)
    ic.shine(42, 30, 14, 4, -6)
    for y, l in ((30, 18), (44, 22), (58, 16)):
        ic.path("M110 %s q6 -4 %s 0" % (f(y), f(l * 0.5)), stroke="#5ab0f0", w=3.5)
        ic.path("M108 %s l%s 0" % (f(y + 4), f(l * 0.4)), stroke="#5ab0f0", w=2)
    return ic.doc()


# ---------------------------------------------------------------- group 1: haircut

def comb():
    ic = Ic()
    ic.raw('<g transform="rotate(-20 64 64)">')
    for i in range(13):
        x = 18 + i * 7.5
        ic.path("M%s 62 L%s 98" % (f(x), f(x)), stroke=INK, w=6.5)
        ic.path("M%s 62 L%s 97" % (f(x), f(x)), stroke="#ffb43b", w=3)
    ic.rect(10, 36, 108, 28, 10, ic.grad("#ffd26b", "#ff9f1c"))
    ic.shine(50, 43, 34, 4)
    ic.raw("</g>")
    return ic.doc()


def scissors():
    ic = Ic()
    ic.path("M60 62 L112 22", stroke=INK, w=13)
    ic.path("M60 62 L112 22", stroke="#dfe6ee", w=7)
    ic.path("M60 62 L114 92", stroke=INK, w=13)
    ic.path("M60 62 L114 92", stroke="#c9d2dc", w=7)
    ic.circle(32, 44, 17, "none", stroke=INK, sw=12)
    ic.circle(32, 44, 17, "none", stroke="#ff5a5a", sw=7)
    ic.circle(32, 84, 17, "none", stroke=INK, sw=12)
    ic.circle(32, 84, 17, "none", stroke="#ff5a5a", sw=7)
    ic.path("M46 52 L62 62 L46 74", stroke=INK, w=9)
    ic.path("M46 52 L62 62 L46 74", stroke="#ff5a5a", w=5)
    ic.circle(62, 62, 5, "#ffd23f", sw=3)
    return ic.doc()


def razor():
    ic = Ic()
    ic.raw('<g transform="rotate(-25 64 64)">')
    ic.rect(44, 34, 40, 84, 18, ic.grad("#7fd0ff", "#2f86d8"))
    ic.rect(38, 10, 52, 30, 8, ic.grad("#f0f0f4", "#a8aab4"))
    for i in range(6):
        ic.path("M%s 14 L%s 36" % (f(45 + i * 7.6), f(45 + i * 7.6)), stroke="#6e7080", w=2)
    ic.rect(56, 58, 16, 26, 6, "#ffffff", sw=3)
    ic.circle(64, 98, 6, "#ffd23f", sw=2.5)
    ic.shine(52, 62, 3, 14)
    ic.raw("</g>")
    for y in (16, 28):
        ic.path("M16 %s l10 4" % f(y), stroke="#7a7a7a", w=3)
    return ic.doc()


def grower():
    ic = Ic()
    ic.rect(48, 8, 32, 14, 4, "#8a5a2b")
    ic.path(sm([(52, 22), (76, 22), (78, 40), (102, 60), (100, 114), (28, 114), (26, 60), (50, 40)]),
            ic.grad("#a9f07a", "#3fae3f"))
    ic.rect(36, 66, 56, 36, 8, "#ffffff", sw=3)
    # little sprout with an up arrow: hair that grows
    ic.path("M64 96 L64 74", stroke="#3fae3f", w=5)
    ic.path("M54 82 L64 70 L74 82", stroke="#3fae3f", w=5)
    ic.path(sm([(64, 80), (50, 74), (46, 84)], False), stroke="#3fae3f", w=3.5)
    ic.shine(40, 56, 5, 14, 20, 0.6)
    ic.raw('<path d="%s" fill="#ffe14d" stroke="%s" stroke-width="2.5"/>' % (star(104, 24, 12), INK))
    ic.raw('<path d="%s" fill="#ffe14d" stroke="%s" stroke-width="2"/>' % (star(18, 34, 8), INK))
    return ic.doc()


# ---------------------------------------------------------------- group 2: hairstyle

def lock(ic, pts, col="#ffb36b", dark="#c7702c", w=16):
    d = sm(pts, False)
    ic.path(d, stroke=INK, w=w + 7)
    ic.path(d, stroke=col, w=w)
    ic.path(d, stroke="#ffe2c2", w=3, extra=' opacity="0.9"')


def wave_iron():
    ic = Ic()
    lock(ic, [(70, 20), (90, 36), (64, 54), (92, 72), (66, 90), (88, 110)])
    ic.raw('<g transform="rotate(35 40 64)">')
    ic.rect(30, 6, 20, 64, 10, ic.grad("#ff9fd2", "#d94b98"))
    ic.rect(28, 66, 24, 14, 4, "#6c6c7a")
    ic.rect(32, 78, 16, 44, 8, ic.grad("#8f8fa0", "#4d4d5c"))
    ic.shine(36, 22, 3, 16)
    ic.raw("</g>")
    return ic.doc()


def straight_iron():
    ic = Ic()
    lock(ic, [(88, 10), (88, 60), (88, 118)], w=14)
    ic.raw('<g transform="rotate(-8 56 64)">')
    ic.rect(40, 16, 20, 100, 9, ic.grad("#bfe8ff", "#4f9ee0"))
    ic.rect(58, 16, 20, 100, 9, ic.grad("#a5dcff", "#3b85c8"))
    ic.rect(44, 26, 12, 40, 5, "#ff7b7b", sw=2.5)
    ic.circle(59, 104, 6, "#ffd23f", sw=2.5)
    ic.raw("</g>")
    for y in (40, 60, 80):
        ic.path("M100 %s l14 0" % f(y), stroke="#ff9b3d", w=3)
    return ic.doc()


def plait():
    ic = Ic()
    g = ic.grad("#ffd08a", "#e08a3a")
    for i in range(7):
        y = 14 + i * 14
        left = i % 2 == 0
        ic.ellipse(58 if left else 70, y, 17, 10, g, sw=3.5, rot=30 if left else -30)
        ic.shine(54 if left else 66, y - 3, 7, 2.5, 30 if left else -30, 0.7)
    ic.rect(52, 106, 24, 8, 4, "#ff5a9e", sw=3)
    ic.path(sm([(56, 114), (50, 124), (64, 120), (78, 124), (72, 114)]), "#ffd08a", w=3.5)
    return ic.doc()


def knot():
    ic = Ic()
    lock(ic, [(20, 110), (36, 86), (52, 74)], w=14)
    ic.circle(64, 58, 28, ic.rgrad("#ffe0b3", "#e08a3a"))
    ic.path("M44 50 Q64 36 84 52", stroke="#b96a24", w=3)
    ic.path("M44 66 Q64 80 84 64", stroke="#b96a24", w=3)
    ic.shine(54, 42, 10, 5, -20)
    ic.rect(86, 40, 14, 36, 7, "#ff5a9e", sw=3.5)
    ic.circle(104, 22, 10, "#ff5a9e", sw=3.5)
    ic.circle(114, 40, 8, "#ff8bc0", sw=3)
    return ic.doc()


# ---------------------------------------------------------------- group 3: colour lab

def spray(target):
    ic = Ic()
    can = ic.grad("#9be7ff", "#2f8fe0") if target == "hair" else ic.grad("#ffb1d6", "#e0479a")
    ic.rect(16, 44, 46, 76, 12, can)
    ic.rect(24, 26, 30, 20, 6, "#d8d8e4")
    ic.rect(30, 14, 18, 14, 4, "#ff5a5a")
    ic.rect(24, 64, 30, 34, 6, "#ffffff", sw=3)
    ic.shine(24, 58, 3, 18, 0, 0.6)
    cols = ["#ff5a5a", "#ffb13b", "#ffe14d", "#6bd66b", "#4fa3ff", "#b06bff"]
    for i, c in enumerate(cols):
        a = math.radians(-40 + i * 14)
        for k in range(3):
            r = 26 + k * 17
            ic.circle(52 + r * math.cos(a), 22 - r * math.sin(a) * -0.35 + i * 3 - k * 2, 4.5 - k, c, sw=0)
    if target == "hair":
        d = sm([(40, 96), (32, 84), (40, 70)], False)
        ic.path(sm([(34, 92), (42, 80), (34, 70)], False), stroke="#ff7b3d", w=6)
        ic.path(sm([(44, 92), (50, 80), (44, 70)], False), stroke="#ffb13b", w=6)
    else:
        ic.raw('<path d="%s" fill="#ff6fb5"/>' % heart(39, 80, 10))
    return ic.doc()


def bucket():
    ic = Ic()
    ic.path("M26 44 Q64 -4 102 44", stroke="#8a8a99", w=6)
    ic.path(sm([(22, 44), (106, 44), (96, 118), (32, 118)]), ic.grad("#e8e8f0", "#a4a4b4"))
    ic.ellipse(64, 44, 42, 12, "#ff5a9e", sw=OW)
    ic.path("M40 50 Q44 74 52 60 Q58 84 66 56 Q74 70 84 52", fill="#ff5a9e", stroke=INK, w=3)
    ic.shine(52, 40, 16, 3.5)
    for i, c in enumerate(["#ffe14d", "#4fa3ff", "#6bd66b"]):
        ic.circle(46 + i * 18, 96, 7, c, sw=2.5)
    return ic.doc()


# ---------------------------------------------------------------- group 4: glitter stickers (greyscale, tinted)

def glitter(kind):
    ic = Ic()
    g = ic.rgrad("#ffffff", "#bdbdbd", 0.35, 0.3)
    ink = "#5a5a5a"
    if kind == 1:
        ic.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (star(64, 66, 56, 26), g, ink))
    elif kind == 2:
        ic.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (heart(64, 66, 54), g, ink))
    elif kind == 3:
        for i in range(6):
            a = math.radians(i * 60)
            ic.ellipse(64 + 28 * math.cos(a), 64 + 28 * math.sin(a), 22, 16, g, stroke=ink, sw=3.5, rot=i * 60)
        ic.circle(64, 64, 16, "#9a9a9a", stroke=ink, sw=3.5)
    elif kind == 4:
        for sx in (-1, 1):
            ic.ellipse(64 + sx * 26, 44, 26, 22, g, stroke=ink, sw=3.5, rot=sx * -20)
            ic.ellipse(64 + sx * 22, 84, 18, 16, g, stroke=ink, sw=3.5, rot=sx * 25)
        ic.rect(58, 30, 12, 70, 6, "#8a8a8a", stroke=ink, sw=3)
        ic.path("M60 30 Q52 14 44 12 M68 30 Q76 14 84 12", stroke=ink, w=3)
    elif kind == 5:
        ic.path("M84 12 A54 54 0 1 0 112 88 A42 42 0 1 1 84 12 Z", g, stroke=ink, w=4)
    else:
        ic.path("M30 44 L50 18 L78 18 L98 44 L64 112 Z", g, stroke=ink, w=4)
        ic.path("M30 44 L98 44 M50 18 L58 44 L64 112 L70 44 L78 18", stroke=ink, w=2.5)
    for x, y, r in ((24, 20, 7), (108, 100, 6), (104, 22, 5), (20, 100, 4.5)):
        ic.raw('<path d="%s" fill="#ffffff" stroke="#7a7a7a" stroke-width="1.5"/>' % star(x, y, r, r * 0.35, 4, -90))
    ic.shine(50, 42, 10, 5, -25, 0.9)
    return ic.doc()


# ---------------------------------------------------------------- group 5: rosettes, tape

def bow(big):
    ic = Ic()
    c1, c2 = ("#ff5a7a", "#c62850") if big else ("#5ab0ff", "#2b6fc7")
    g = ic.grad(c1, c2)
    s = 1.0 if big else 0.78
    ic.raw('<g transform="translate(64 60) scale(%s) translate(-64 -60)">' % f(s))
    ic.path("M56 66 L34 118 L48 110 L56 122 L64 70 Z", g, w=3.5)
    ic.path("M72 66 L94 118 L80 110 L72 122 L64 70 Z", g, w=3.5)
    ic.path(sm([(60, 56), (30, 20), (8, 40), (14, 80), (60, 66)]), g)
    ic.path(sm([(68, 56), (98, 20), (120, 40), (114, 80), (68, 66)]), g)
    ic.path("M26 40 Q40 48 52 58 M102 40 Q88 48 76 58", stroke=c2, w=3)
    ic.rect(52, 48, 24, 24, 8, c1)
    ic.shine(30, 36, 10, 4, 30)
    ic.shine(98, 36, 10, 4, -30)
    ic.raw("</g>")
    return ic.doc()


def daisy():
    ic = Ic()
    ic.path("M64 80 Q60 104 66 124", stroke="#3f9e3f", w=6)
    for i in range(12):
        a = i * 30
        ic.ellipse(64 + 30 * math.cos(math.radians(a)), 56 + 30 * math.sin(math.radians(a)), 18, 9, "#ffffff",
                   sw=3, rot=a)
    ic.circle(64, 56, 16, ic.rgrad("#ffe98a", "#f2b22b"), sw=3.5)
    return ic.doc()


def sunflower():
    ic = Ic()
    for i in range(16):
        a = i * 22.5
        ic.ellipse(64 + 34 * math.cos(math.radians(a)), 62 + 34 * math.sin(math.radians(a)), 18, 8,
                   ic.grad("#ffe14d", "#f5a623"), sw=3, rot=a)
    ic.circle(64, 62, 24, ic.rgrad("#a0612b", "#5a3416"), sw=3.5)
    for i in range(10):
        a = math.radians(i * 36)
        ic.circle(64 + 12 * math.cos(a), 62 + 12 * math.sin(a), 2.5, "#3a200c", sw=0)
    return ic.doc()


def violets():
    ic = Ic()
    for x, y in ((44, 56), (80, 48), (64, 82)):
        ic.path("M%s %s Q%s %s 64 124" % (f(x), f(y + 14), f(x), f(y + 40)), stroke="#3f9e3f", w=4.5)
    ic.ellipse(40, 104, 18, 8, "#5cc25c", sw=3, rot=-30)
    ic.ellipse(88, 104, 18, 8, "#5cc25c", sw=3, rot=30)
    for x, y in ((44, 56), (80, 48), (64, 82)):
        for i in range(5):
            a = math.radians(-90 + i * 72)
            ic.circle(x + 11 * math.cos(a), y + 11 * math.sin(a), 10, ic.rgrad("#c49bff", "#7a3fd0"), sw=3)
        ic.circle(x, y, 5, "#ffe14d", sw=2)
    return ic.doc()


def award(c1, c2):
    ic = Ic()
    g = ic.grad(c1, c2)
    ic.path("M48 70 L32 122 L46 114 L54 124 L64 76 Z", g, w=3.5)
    ic.path("M80 70 L96 122 L82 114 L74 124 L64 76 Z", g, w=3.5)
    pts = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        r = 44 if i % 2 == 0 else 38
        pts.append((64 + r * math.cos(a), 52 + r * math.sin(a)))
    ic.path(K.poly_px(pts), g, w=3.5)
    ic.circle(64, 52, 27, "#ffffff", sw=3.5)
    ic.circle(64, 52, 21, ic.rgrad("#fff3a0", "#f2b22b"), sw=3)
    ic.raw('<path d="%s" fill="#ffffff" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (star(64, 53, 14), INK))
    return ic.doc()


def tape():
    ic = Ic()
    g = ic.grad("#ffffff", "#bdbdbd")
    ic.path("M64 96 L120 112 L116 124 L60 108 Z", g, stroke="#5a5a5a", w=3.5)
    ic.circle(56, 62, 46, g, stroke="#5a5a5a", sw=4.5)
    ic.circle(56, 62, 20, "#f4f4f4", stroke="#5a5a5a", sw=4)
    ic.circle(56, 62, 32, "none", stroke="#a6a6a6", sw=2.5)
    for i in range(4):
        ic.path("M%s 100 l6 -14" % f(74 + i * 10), stroke="#9a9a9a", w=2)
    ic.shine(36, 34, 12, 5, -35)
    return ic.doc()


# ---------------------------------------------------------------- group 6: photo booth

def camera():
    ic = Ic()
    ic.rect(40, 18, 30, 16, 5, "#6c6c7a")
    ic.rect(10, 30, 108, 78, 16, ic.grad("#ff8fc2", "#d9438b"))
    ic.circle(64, 70, 30, "#ffffff", sw=4)
    ic.circle(64, 70, 21, ic.rgrad("#7ac8ff", "#1f4f9a"), sw=3.5)
    ic.shine(56, 62, 7, 5, -30, 0.9)
    ic.rect(92, 40, 16, 10, 3, "#ffe14d", sw=3)
    ic.circle(22, 42, 4, "#ffffff", sw=2)
    return ic.doc()


def filt():
    ic = Ic()
    for (x, y, c) in ((46, 50, "#ff5a7a"), (82, 50, "#4fa3ff"), (64, 80, "#ffe14d")):
        ic.circle(x, y, 30, c, sw=OW, extra=' fill-opacity="0.75"')
    ic.path("M86 104 L118 72", stroke=INK, w=10)
    ic.path("M86 104 L118 72", stroke="#b06bff", w=5)
    ic.raw('<path d="%s" fill="#ffffff" stroke="%s" stroke-width="2.5"/>' % (star(114, 20, 11, 4.5, 4), INK))
    return ic.doc()


def thumb(kind):
    """Background thumbnails shown on the booth's cycling background icon."""
    ic = Ic()
    clip = ic.d.clip("M10 14 H118 V114 H10 Z".replace("V", " V").replace("H", " H"))
    ic.raw('<g clip-path="%s">' % clip)
    if kind == "circus":
        ic.rect(6, 6, 116, 116, 0, "#ffe9b0", sw=0)
        ic.path("M14 112 L64 30 L114 112 Z", ic.grad("#ff5a5a", "#c62828"), w=3.5)
        for i in range(4):
            ic.path("M64 30 L%s 112" % f(24 + i * 27), stroke="#ffffff", w=8)
        ic.path("M64 30 L64 12 L82 18 L64 24", "#ffe14d", w=3)
        ic.path("M50 112 Q64 80 78 112 Z", "#5a2a14", w=3)
    elif kind == "steppe":
        ic.rect(6, 6, 116, 116, 0, ic.grad("#9fdcff", "#e8f7ff"), sw=0)
        ic.path("M0 92 Q40 70 80 86 T128 80 V128 H0 Z", "#8fd16a", w=3)
        ic.path("M40 92 L40 74 Q58 56 76 74 L76 92 Z", "#ffffff", w=3)
        ic.path("M38 74 Q58 54 78 74", stroke="#c62828", w=4)
        ic.circle(100, 34, 12, "#ffe14d", sw=3)
    elif kind == "desert":
        ic.rect(6, 6, 116, 116, 0, ic.grad("#ffb36b", "#ffe3a8"), sw=0)
        ic.path("M0 96 Q64 80 128 96 V128 H0 Z", "#f2c46b", w=3)
        ic.path("M84 96 V58 Q84 48 92 48 Q100 48 100 58 V96 M84 74 H72 V62 M100 70 H110 V60", "#5cb85c", w=4)
        ic.path("M14 96 L28 60 H50 L62 96 Z", "#d9703a", w=3)
    elif kind == "sport":
        ic.rect(6, 6, 116, 116, 0, ic.grad("#bfe6ff", "#e8f7ff"), sw=0)
        ic.path("M0 90 H128 V128 H0 Z", "#79c956", w=3)
        ic.rect(28, 64, 8, 34, 2, "#ffffff", sw=3)
        ic.rect(92, 64, 8, 34, 2, "#ffffff", sw=3)
        for y in (68, 82):
            ic.rect(30, y, 68, 7, 3, "#ff5a5a", sw=2.5)
        ic.raw('<path d="%s" fill="#ffe14d" stroke="%s" stroke-width="3"/>' % (star(64, 34, 16), INK))
    elif kind == "carousel":
        ic.rect(6, 6, 116, 116, 0, "#ffe4f2", sw=0)
        ic.path("M14 46 L64 16 L114 46 Z", ic.grad("#ff7bb5", "#d9438b"), w=3.5)
        ic.path("M14 46 Q26 56 39 46 Q51 56 64 46 Q77 56 89 46 Q102 56 114 46", "#ffe14d", w=3)
        for x in (34, 64, 94):
            ic.path("M%s 50 V104" % f(x), stroke="#c9a33b", w=4)
        ic.ellipse(64, 84, 18, 11, "#ffffff", sw=3)
        ic.path("M48 80 Q42 70 50 66", "#ffffff", w=3)
        ic.rect(10, 104, 108, 10, 4, "#d9438b", sw=3)
    elif kind == "home":
        ic.rect(6, 6, 116, 116, 0, "#d8f0c8", sw=0)
        ic.path("M20 112 V60 L64 26 L108 60 V112 Z", ic.grad("#ff8a5a", "#d9533a"), w=3.5)
        ic.path("M12 62 L64 20 L116 62", stroke=INK, w=6)
        ic.rect(48, 72, 32, 40, 4, "#8a5a2b", sw=3)
        ic.path("M48 72 L80 112 M80 72 L48 112", stroke="#f3c48e", w=3)
    ic.raw("</g>")
    ic.rect(10, 14, 108, 100, 10, "none", sw=5)
    return ic.doc()


def frame_icon(kind):
    ic = Ic()
    if kind == "film":
        ic.rect(10, 18, 108, 92, 6, "#2e2a33")
        for i in range(7):
            ic.rect(16 + i * 15, 24, 8, 8, 2, "#ffffff", sw=0)
            ic.rect(16 + i * 15, 96, 8, 8, 2, "#ffffff", sw=0)
        ic.rect(24, 40, 80, 50, 4, "#9fdcff", sw=3)
    elif kind in ("stamp2", "stamp3"):
        col = "#ff9fd2" if kind == "stamp2" else "#8fd16a"
        pts = []
        for i in range(64):
            t = i / 64.0
            # scalloped square
            side = int(t * 4)
            u = t * 4 - side
            x, y = [(14 + 100 * u, 14), (114, 14 + 100 * u), (114 - 100 * u, 114), (14, 114 - 100 * u)][side]
            r = 0 if i % 2 else 5
            cx, cy = x - 64, y - 64
            ln = math.hypot(cx, cy)
            pts.append((x + cx / ln * r, y + cy / ln * r))
        ic.path(K.poly_px(pts), col, w=3.5)
        ic.rect(30, 30, 68, 68, 4, "#ffffff", sw=3)
        if kind == "stamp3":
            ic.raw('<path d="%s" fill="#ffe14d" stroke="%s" stroke-width="2.5"/>' % (star(64, 64, 18), INK))
        else:
            ic.raw('<path d="%s" fill="#ff6fb5" stroke="%s" stroke-width="2.5"/>' % (heart(64, 66, 18), INK))
    elif kind == "young":
        ic.rect(12, 16, 104, 96, 18, ic.grad("#ffe14d", "#ffb13b"))
        ic.rect(28, 32, 72, 64, 10, "#ffffff", sw=3)
        for x, y, c in ((22, 22, "#ff5a7a"), (106, 22, "#4fa3ff"), (22, 106, "#6bd66b"), (106, 106, "#b06bff")):
            ic.circle(x, y, 10, c, sw=3)
    else:  # no frame
        ic.rect(16, 20, 96, 88, 8, "none", sw=5, extra=' stroke-dasharray="10 8"')
        ic.path("M40 44 L88 92 M88 44 L40 92", stroke="#ff4d4d", w=10)
    return ic.doc()


def write_all(root):
    simple = {
        "A_CLEAN_SpongeIcon": sponge, "A_CLEAN_ShampooIcon": shampoo, "A_CLEAN_BrushIcon": brush,
        "A_CLEAN_HairDryerIcon": dryer,
        "B_HAIRCUT_CombIcon": comb, "B_HAIRCUT_ScissorsIcon": scissors, "B_HAIRCUT_RazorIcon": razor,
        "B_HAIRCUT_GGIcon": grower,
        "C_HAIRSTYLE_WaveIronIcon": wave_iron, "C_HAIRSTYLE_StaraightIronIcon": straight_iron,
        "C_HAIRSTYLE_PlaitIcon": plait, "C_HAIRSTYLE_KnotIcon": knot,
        "D1_COLOURLAB_SprayBodyIconhair": lambda: spray("hair"), "D3_COLOURLAB_SprayBodyIcon": lambda: spray("body"),
        "BUCKET_BucketColour": bucket,
        "F1_BigRibbonIcon": lambda: bow(True), "F2_PaqueretteIcon": daisy, "F3_TournesolIcon": sunflower,
        "F4_ViolettesIcon": violets, "F5_SmallRibbonIcon": lambda: bow(False),
        "F7_AwardGreenIcon": lambda: award("#6bd66b", "#2f8f3a"), "F8_AwardBlueIcon": lambda: award("#6bb8ff", "#2b6fc7"),
        "F9_AwardRedIcon": lambda: award("#ff6b6b", "#c62828"),
        "group5": tape,
        "G_PHOTOBOOTH_cameraIcon": camera, "G_PHOTOBOOTH_filterIcon": filt,
    }
    for name, fn in simple.items():
        K.write(root, "icons/" + name, fn())
    for k in range(1, 7):
        K.write(root, "icons/E_STICKERSGLITTERS_Flat%dpIcon" % k, glitter(k))
    for i, kind in enumerate(["circus", "steppe", "desert", "sport", "carousel", "home"], 1):
        K.write(root, "icons/G_PHOTOBOOTH_illuIcon%dp" % i, thumb(kind))
    for i, kind in enumerate(["film", "stamp2", "stamp3", "young", "none"], 1):
        K.write(root, "icons/G_PHOTOBOOTH_FrameIcon%dp" % i, frame_icon(kind))
