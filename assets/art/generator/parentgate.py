"""The parent gate's pictures: the card behind the sum, the number keys and the answer box."""
import svgkit as K
from icons import Ic, INK, heart


def _doc(w, h, ic):
    return K.px_svg(w, h, "\n".join(ic.o), ic.d.text(), vb=(0, 0, w, h))


def gate_panel():
    """A soft pink card with a bold raspberry rim and two small hearts beside the headline."""
    ic = Ic()
    w, h = 800, 600
    ic.rect(12, 20, w - 24, h - 30, 48, "#000000", stroke="none", sw=0, extra=' opacity="0.2"')
    ic.rect(12, 8, w - 24, h - 30, 48, ic.grad("#fff7fb", "#ffd9ec"), stroke="#d9438b", sw=9)
    ic.rect(34, 30, w - 68, h - 74, 34, "none", stroke="#f3a6cb", sw=4, extra=' stroke-dasharray="14 12"')
    for x in (90, 160):
        ic.raw('<path d="%s" fill="#ff8cc0" stroke="%s" stroke-width="3"/>' % (heart(x, 70, 18), INK))
    return _doc(w, h, ic)


def gate_key():
    """A round-cornered key, sunny yellow with an orange rim, lit from the top."""
    ic = Ic()
    w, h = 200, 180
    ic.rect(8, 16, w - 16, h - 22, 34, "#000000", stroke="none", sw=0, extra=' opacity="0.18"')
    ic.rect(8, 8, w - 16, h - 22, 34, ic.grad("#fff3b8", "#ffc23d"), stroke="#e07b12", sw=7)
    ic.shine(64, 34, 40, 10, -8, 0.6)
    return _doc(w, h, ic)


def gate_answer():
    """The white box the chosen number appears in."""
    ic = Ic()
    w, h = 200, 180
    ic.rect(8, 8, w - 16, h - 16, 30, "#ffffff", stroke="#d9438b", sw=7)
    ic.rect(22, 22, w - 44, h - 44, 20, "none", stroke="#ffd0e6", sw=4)
    return _doc(w, h, ic)


def write_all(root):
    K.write(root, "gate/Gate_panel", gate_panel())
    K.write(root, "gate/Gate_key", gate_key())
    K.write(root, "gate/Gate_answer", gate_answer())
