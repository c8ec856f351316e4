"""Photo-booth extras: the frame-tint corner piece."""
import math

import svgkit as K
from icons import Ic, star


def tint_piece():
    """The corner ornament every frame piece wears under the frame tint: a rosette of hearts and a
    star, light greyscale so the tint material's colour shows through."""
    ic = Ic()
    g = ic.rgrad("#ffffff", "#c8c8c8")
    for k in range(6):
        a = math.radians(-90 + k * 60)
        ic.circle(48 + 26 * math.cos(a), 48 + 26 * math.sin(a), 13, g, stroke="#5a5a5a", sw=3.5)
    ic.raw('<path d="%s" fill="%s" stroke="#5a5a5a" stroke-width="4"/>' % (star(48, 48, 26), g))
    ic.circle(48, 48, 6, "#ffffff", stroke="none", sw=0)
    return K.px_svg(96, 96, "\n".join(ic.o), ic.d.text(), vb=(0, 0, 96, 96))


def write_all(root):
    K.write(root, "booth/frame_small_tint", tint_piece())
