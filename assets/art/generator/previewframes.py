"""The booth photograph's preview frames: a painted wooden picture frame per screen shape, with hearts
and stars along its rim, sized so its opening is the photograph (the rim is RIM world units wide)."""
import math

import svgkit as K
from icons import Ic, heart, star

PX = 32                  # pixels per world unit at 1x
PHOTO_HEIGHT = 14.0      # world units: the photograph's height in the preview
RIM = 1.6                # world units of frame on each side (layout::kPreviewBorder in PlayLayout.h)
SHAPES = (("4bi3", 4.0 / 3.0), ("3bi2", 3.0 / 2.0), ("16bi9", 16.0 / 9.0))

WOOD_LIGHT = "#e0a566"
WOOD_DARK = "#a8662f"
WOOD_INK = "#5b3417"
GRAIN = "#7a4520"
PAINT = "#ffd9e8"
PAINT_EDGE = "#e0789f"
HEART = "#ff6f9f"
HEART_INK = "#b83267"
STAR = "#ffd54a"
STAR_INK = "#b7851b"


def grain_lines(ic, x0, y0, x1, y1, horizontal, n=3):
    """Soft wavy grain along one side of the frame (a box in pixels)."""
    for i in range(n):
        t = (i + 1.0) / (n + 1.0)
        pts = []
        steps = 14
        for k in range(steps + 1):
            s = k / float(steps)
            wave = math.sin(s * math.pi * 5.0 + i * 1.7) * 2.2
            if horizontal:
                pts.append((x0 + (x1 - x0) * s, y0 + (y1 - y0) * t + wave))
            else:
                pts.append((x0 + (x1 - x0) * t + wave, y0 + (y1 - y0) * s))
        ic.path(K.smooth_px(pts, closed=False), stroke=GRAIN, w=1.6, extra=' opacity="0.35"')


def ornament(ic, kind, x, y, r):
    if kind == "heart":
        ic.path(heart(x, y, r), fill=ic.rgrad("#ffc2d8", HEART), stroke=HEART_INK, w=2.6)
        ic.shine(x - r * 0.35, y - r * 0.35, r * 0.22, r * 0.13, rot=-35, op=0.8)
    else:
        ic.path(star(x, y, r), fill=ic.rgrad("#fff6c4", STAR), stroke=STAR_INK, w=2.4)
        ic.shine(x - r * 0.2, y - r * 0.3, r * 0.18, r * 0.1, rot=-30, op=0.7)


def frame(aspect):
    w = int(round((PHOTO_HEIGHT * aspect + 2 * RIM) * PX))
    h = int(round((PHOTO_HEIGHT + 2 * RIM) * PX))
    rim = RIM * PX
    ic = Ic()
    wood = ic.grad(WOOD_LIGHT, WOOD_DARK)
    # The wood: an outer rounded board, the opening left cream (the photograph lies over it).
    ic.rect(2, 2, w - 4, h - 4, rim * 0.35, wood, stroke=WOOD_INK, sw=4)
    wood_band = rim * 0.74
    grain_lines(ic, rim, 4, w - rim, wood_band, True)
    grain_lines(ic, rim, h - wood_band, w - rim, h - 4, True)
    grain_lines(ic, 4, rim, wood_band, h - rim, False, n=2)
    grain_lines(ic, w - wood_band, rim, w - 4, h - rim, False, n=2)
    # Light on the top and left edges, shade on the others: the board stands out of the wall.
    ic.path("M%s %s H%s" % (K.f(rim * 0.4), K.f(6), K.f(w - rim * 0.4)), stroke="#ffffff", w=3,
            extra=' opacity="0.45"')
    ic.path("M%s %s V%s" % (K.f(6), K.f(rim * 0.4), K.f(h - rim * 0.4)), stroke="#ffffff", w=3,
            extra=' opacity="0.35"')
    # The painted moulding right round the opening.
    ic.rect(wood_band, wood_band, w - 2 * wood_band, h - 2 * wood_band, rim * 0.12, PAINT, stroke=PAINT_EDGE,
            sw=3)
    ic.rect(rim - 1, rim - 1, w - 2 * rim + 2, h - 2 * rim + 2, 2, "#fff8ee", stroke=PAINT_EDGE, sw=2)
    # Hearts and stars take turns along the wood, a big heart in each corner.
    r = rim * 0.3
    mid = wood_band * 0.5
    for x0, x1, y in ((rim * 1.6, w - rim * 1.6, mid), (rim * 1.6, w - rim * 1.6, h - mid)):
        n = max(2, int((x1 - x0) / (rim * 1.9)))
        for i in range(n + 1):
            ornament(ic, "star" if i % 2 == 0 else "heart", x0 + (x1 - x0) * i / n, y, r)
    for y0, y1, x in ((rim * 1.6, h - rim * 1.6, mid), (rim * 1.6, h - rim * 1.6, w - mid)):
        n = max(2, int((y1 - y0) / (rim * 1.9)))
        for i in range(1, n):
            ornament(ic, "heart" if i % 2 == 0 else "star", x, y0 + (y1 - y0) * i / n, r)
    for cx, cy in ((rim * 0.62, rim * 0.62), (w - rim * 0.62, rim * 0.62), (rim * 0.62, h - rim * 0.62),
                   (w - rim * 0.62, h - rim * 0.62)):
        ornament(ic, "heart", cx, cy, rim * 0.5)
    return K.px_svg(w, h, "\n".join(ic.o), ic.d.text(), vb=(0, 0, w, h))


def write_all(root):
    for name, aspect in SHAPES:
        K.write(root, "booth/PreviewFrame_" + name, frame(aspect))
