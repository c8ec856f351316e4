"""Hair strip textures for the mane and tail ribbons (light greyscale; the strand colour tints them).

u runs along the strand (x, root at the left), v across it (y).  A loose-hair or braid
texture is five bands stacked bottom to top; the ribbon shows band k (v in [0.2k, 0.2k+0.2])
for the length class scalex = 1 - 0.2k and only u in [0, scalex] of it (material offset
(1, 1 - scalex), scale (scalex, 0.2)), so band k has its tip at u = 1 - 0.2k.  Before its
tip each band repeats along u (waves and braid bumps have whole periods in 0..1).
The small-knots texture is one picture over the whole ribbon (scale (1, 1)).
"""
import math

import svgkit as K
from svgkit import f

W, H = 256, 320          # 1x pixels; five bands of 64 px
BAND = H / 5.0


def _lock_band(defs, k, style):
    """One band: a lock from the root to its tip at x = (1 - 0.2k) W."""
    s = 1.0 - 0.2 * k
    y0 = H - (k + 1) * BAND        # top of the band in pixels
    cy = y0 + BAND / 2
    tip = s * W
    half = BAND * 0.4
    amp, period = style.get("amp", 0.0), style.get("period", 1.0)
    n = 48

    def centre(x):
        return cy + amp * BAND * math.sin(2 * math.pi * x / (W * period))

    def width(x):
        t = x / tip
        taper = 1.0 if t < 0.72 else max(0.08, math.cos((t - 0.72) / 0.28 * math.pi / 2))
        return half * taper

    out = []
    if style.get("curl"):
        # coils: overlapping rings along the strand
        step = W * style["curl"]
        x = 4
        rings = []
        while x < tip - 2:
            w = width(x)
            rings.append((x, w))
            x += step
        g = defs.lin([(0, "#ffffff", 1), (0.5, "#e4e4e4", 1), (1, "#b4b4b4", 1)])
        for x, w in rings:
            rx = step * 0.95
            out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="#8c8c8c" stroke-width="1.6"/>'
                       % (f(x), f(cy), f(rx), f(w * 0.95), g))
            out.append('<path d="M%s %s q%s %s %s 0" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.8"/>'
                       % (f(x - rx * 0.55), f(cy - w * 0.45), f(rx * 0.55), f(-w * 0.35), f(rx * 1.1)))
            out.append('<path d="M%s %s q%s %s %s 0" fill="none" stroke="#9a9a9a" stroke-width="1.4" opacity="0.9"/>'
                       % (f(x - rx * 0.6), f(cy + w * 0.2), f(rx * 0.6), f(w * 0.5), f(rx * 1.2)))
        return "".join(out)
    if style.get("braid"):
        step = W / 14.0
        g = defs.lin([(0, "#ffffff", 1), (0.55, "#e4e4e4", 1), (1, "#a4a4a4", 1)])
        x = step * 0.5
        i = 0
        end = tip - W * 0.09
        while x < end:
            w = width(x) * 1.05
            up = i % 2 == 0
            ey = cy - w * 0.38 if up else cy + w * 0.38
            rot = 28 if up else -28
            out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(%d %s %s)" fill="%s" '
                       'stroke="#7a7a7a" stroke-width="1.6"/>'
                       % (f(x), f(ey), f(step * 0.95), f(w * 0.5), rot, f(x), f(ey), g))
            out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(%d %s %s)" fill="#ffffff" opacity="0.7"/>'
                       % (f(x - step * 0.15), f(ey - w * 0.12), f(step * 0.45), f(w * 0.12), rot, f(x), f(ey)))
            x += step
            i += 1
        w = width(end)
        tuft = [(end - 2, cy - w * 0.55), (end + (tip - end) * 0.6, cy - w * 0.35), (tip, cy),
                (end + (tip - end) * 0.6, cy + w * 0.35), (end - 2, cy + w * 0.55)]
        out.append('<path d="%s" fill="#ededed" stroke="#8a8a8a" stroke-width="1.4"/>' % K.smooth_px(tuft, True))
        out.append('<rect x="%s" y="%s" width="6" height="%s" rx="2.5" fill="#8e8e8e" stroke="#666" stroke-width="1"/>'
                   % (f(end - 5), f(cy - w * 0.62), f(w * 1.24)))
        return "".join(out)
    # loose hair: a filled lock outline plus fine strands
    top = [(x * tip / n, centre(x * tip / n) - width(x * tip / n)) for x in range(n + 1)]
    bot = [(x * tip / n, centre(x * tip / n) + width(x * tip / n)) for x in range(n, -1, -1)]
    d = "M" + " L".join("%s %s" % (f(a), f(b)) for a, b in top + bot) + " Z"
    g = defs.lin([(0, "#f2f2f2", 1), (0.3, "#ffffff", 1), (0.75, "#dedede", 1), (1, "#b8b8b8", 1)],
                 x1=0, y1=y0 + BAND * 0.1, x2=0, y2=y0 + BAND * 0.9, units="userSpaceOnUse")
    out.append('<path d="%s" fill="%s"/>' % (d, g))
    c = defs.clip(d)
    lines = []
    for j in range(7):
        off = -0.8 + j * (1.6 / 6)
        col = "#a9a9a9" if j % 2 else "#c4c4c4"
        if j == 2:
            col = "#ffffff"
        pts = []
        for i in range(n + 1):
            x = i * tip / n
            pts.append((x, centre(x) + off * width(x) * 0.95))
        lines.append('<path d="M%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.9"/>'
                     % (" L".join("%s %s" % (f(a), f(b)) for a, b in pts), col, "2.4" if j == 2 else "1.3"))
    out.append('<g clip-path="%s">%s</g>' % (c, "".join(lines)))
    out.append('<path d="%s" fill="none" stroke="#8e8e8e" stroke-width="1.5" stroke-linejoin="round"/>' % d)
    return "".join(out)


STYLES = [
    ("hair_00_straight", dict()),
    ("hair_01_wave", dict(amp=0.07, period=1 / 3.0)),
    ("hair_02_wavy", dict(amp=0.13, period=1 / 5.0)),
    ("hair_03_curly", dict(curl=1 / 22.0)),
    ("hair_04_ringlets", dict(curl=1 / 30.0)),
    ("hair_braid", dict(braid=True)),
]


def knots_svg():
    """Small knots: a short lock tied into three little buns."""
    defs = K.Defs()
    Wk, Hk = 192, 192
    cy = Hk / 2
    out = []
    g = defs.rad([(0, "#ffffff", 1), (0.7, "#e0e0e0", 1), (1, "#a6a6a6", 1)], fx=0.38, fy=0.32)
    # stem
    out.append('<path d="M0 %s L%s %s L%s %s L0 %s Z" fill="#e8e8e8" stroke="#8e8e8e" stroke-width="1.5"/>'
               % (f(cy - 30), f(Wk * 0.2), f(cy - 24), f(Wk * 0.2), f(cy + 24), f(cy + 30)))
    for i, (x, r) in enumerate([(52, 34), (108, 30), (158, 25)]):
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="#858585" stroke-width="2"/>' % (f(x), f(cy), f(r), g))
        out.append('<path d="M%s %s a%s %s 0 0 1 %s %s" fill="none" stroke="#9b9b9b" stroke-width="1.5"/>'
                   % (f(x - r * 0.6), f(cy + r * 0.1), f(r * 0.6), f(r * 0.6), f(r * 1.1), f(-r * 0.2)))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="0.8"/>'
                   % (f(x - r * 0.3), f(cy - r * 0.4), f(r * 0.28), f(r * 0.16)))
        # rubber band
        out.append('<rect x="%s" y="%s" width="7" height="%s" rx="3" fill="#6e6e6e"/>'
                   % (f(x - r - 5), f(cy - r * 0.55), f(r * 1.1)))
    return K.px_svg(Wk, Hk, "".join(out), defs.text())


def write_all(root):
    for name, style in STYLES:
        defs = K.Defs()
        body = "".join(_lock_band(defs, k, style) for k in range(5))
        K.write(root, "hair/" + name, K.px_svg(W, H, body, defs.text()))
    K.write(root, "hair/hair_knots", knots_svg())
