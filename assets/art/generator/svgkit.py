"""Small helpers for writing the game's SVG art.

Pony parts are drawn in world units (x right, y up, as the game sees them) and written
as one SVG per part whose viewBox is the part's rectangle.  Everything else (icons,
backgrounds, UI) is drawn straight in pixel space.
"""
import math
import os

PX_PER_UNIT = 24          # 1x raster density of world-sized art; the 2x raster doubles it
OUTLINE = "#3d3d3d"       # outline of the tintable greyscale parts (tints to a dark shade)
OUTLINE_W = 0.13          # bold outline width in world units


def f(v):
    """Compact number formatting for path data."""
    s = "%.3f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def hexc(rgb):
    r, g, b = [max(0, min(255, int(round(c * 255)))) for c in rgb[:3]]
    return "#%02x%02x%02x" % (r, g, b)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def shade(rgb, k):
    """k < 0 darkens towards black, k > 0 lightens towards white."""
    if k < 0:
        return mix(rgb, (0, 0, 0), -k)
    return mix(rgb, (1, 1, 1), k)


# ---------------------------------------------------------------- paths (world units, y up)

def _pt(p):
    return "%s %s" % (f(p[0]), f(-p[1]))


def smooth(points, closed=True, k=1.0):
    """Catmull-Rom spline through the points, written as cubic Beziers (world coords)."""
    n = len(points)
    if n < 2:
        return ""
    d = ["M" + _pt(points[0])]
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[(i + 1) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 6.0, p1[1] + (p2[1] - p0[1]) * k / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 6.0, p2[1] - (p3[1] - p1[1]) * k / 6.0)
        d.append("C%s %s %s" % (_pt(c1), _pt(c2), _pt(p2)))
    if closed:
        d.append("Z")
    return " ".join(d)


def poly(points, closed=True):
    d = "M" + " L".join(_pt(p) for p in points)
    return d + (" Z" if closed else "")


def ellipse_pts(cx, cy, rx, ry, n=16, rot=0.0):
    out = []
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return out


def bbox_of(points, margin=0.3):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin)


def union_bbox(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes),
            max(b[2] for b in boxes), max(b[3] for b in boxes))


# ---------------------------------------------------------------- documents

def world_svg(bbox, body, defs=""):
    """An SVG whose viewBox is the world rectangle bbox (x0, y0, x1, y1), y up.

    Returns (text, (cx, cy), (w, h)) with the rectangle snapped to whole 1x pixels.
    """
    x0, y0, x1, y1 = bbox
    wpx = max(2, int(math.ceil((x1 - x0) * PX_PER_UNIT)))
    hpx = max(2, int(math.ceil((y1 - y0) * PX_PER_UNIT)))
    w = wpx / PX_PER_UNIT
    h = hpx / PX_PER_UNIT
    cx = (x0 + x1) / 2.0
    cy = (y0 + y1) / 2.0
    vx, vy = cx - w / 2.0, -(cy + h / 2.0)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">\n'
            % (wpx, hpx, f(vx), f(vy), f(w), f(h)))
    if defs:
        text += "<defs>\n" + defs + "\n</defs>\n"
    text += body + "\n</svg>\n"
    return text, (round(cx, 4), round(cy, 4)), (round(w, 4), round(h, 4))


def px_svg(wpx, hpx, body, defs="", vb=None):
    vb = vb or (0, 0, wpx, hpx)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">\n'
            % (wpx, hpx, f(vb[0]), f(vb[1]), f(vb[2]), f(vb[3])))
    if defs:
        text += "<defs>\n" + defs + "\n</defs>\n"
    return text + body + "\n</svg>\n"


def write(root, rel, text):
    path = os.path.join(root, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path) as fh:
            old = fh.read()
    if old != text:
        with open(path, "w") as fh:
            fh.write(text)
    return path


# ---------------------------------------------------------------- shading recipes

class Defs:
    """Collects <defs> entries with unique ids inside one document."""

    def __init__(self):
        self.items = []
        self.n = 0

    def uid(self, stem):
        self.n += 1
        return "%s%d" % (stem, self.n)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        i = self.uid("g")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                    % (f(o), c, f(a)) for o, c, a in stops)
        self.items.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" gradientUnits="%s">%s</linearGradient>'
                          % (i, f(x1), f(y1), f(x2), f(y2), units, s))
        return "url(#%s)" % i

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        i = self.uid("r")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                    % (f(o), c, f(a)) for o, c, a in stops)
        fxy = ""
        if fx is not None:
            fxy = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        self.items.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                          % (i, f(cx), f(cy), f(r), fxy, s))
        return "url(#%s)" % i

    def blur(self, sd):
        i = self.uid("b")
        self.items.append('<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%">'
                          '<feGaussianBlur stdDeviation="%s"/></filter>' % (i, f(sd)))
        return "url(#%s)" % i

    def clip(self, d):
        i = self.uid("c")
        self.items.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (i, d))
        return "url(#%s)" % i

    def text(self):
        return "\n".join(self.items)


def soft_fill(defs, d, top="#ffffff", bottom="#d2d2d2", rim="#8a8a8a", rim_w=0.55,
              light=None, outline=OUTLINE, ow=OUTLINE_W, extra="", underlay=False, fade_top=False):
    """A filled shape with a top-lit gradient, a soft inner rim shadow and a bold outline.

    light: optional (cx, cy, rx, ry) world ellipse of a soft highlight.
    extra: svg drawn inside the shape's clip (markings, fur lines) before the outline.
    """
    g = defs.lin([(0, top, 1), (1, bottom, 1)])
    c = defs.clip(d)
    b = defs.blur(rim_w * 0.45)
    out = []
    if outline and underlay:
        # a union of sub-paths: the doubled stroke under the fill leaves only the outer outline
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                   % (d, outline, f(ow * 2)))
    out.append('<path d="%s" fill="%s"/>' % (d, g))
    inner = ['<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-opacity="0.55" filter="%s"/>'
             % (d, rim, f(rim_w), b)]
    if light:
        lb = defs.blur(max(light[2], light[3]) * 0.35)
        inner.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="0.75" filter="%s"/>'
                     % (f(light[0]), f(-light[1]), f(light[2]), f(light[3]), lb))
    if extra:
        inner.append(extra)
    out.append('<g clip-path="%s">%s</g>' % (c, "".join(inner)))
    if outline and not underlay:
        mask = ""
        if fade_top:
            # the top of the outline melts into the part behind it
            mg = defs.lin([(0, "#000000", 1), (fade_top, "#000000", 1), (fade_top + 0.25, "#ffffff", 1),
                           (1, "#ffffff", 1)])
            mid = defs.uid("m")
            defs.items.append('<mask id="%s" maskContentUnits="objectBoundingBox"><rect width="1" height="1" fill="%s"/></mask>'
                              % (mid, mg))
            mask = ' mask="url(#%s)"' % mid
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
                   % (d, outline, f(ow), mask))
    return "\n".join(out)


def line(d, color=OUTLINE, w=OUTLINE_W, op=1.0, cap="round"):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round" opacity="%s"/>'
            % (d, color, f(w), cap, f(op)))


def signed_area(points):
    a = 0.0
    for i in range(len(points)):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % len(points)]
        a += x0 * y1 - x1 * y0
    return a / 2.0


def ccw(points):
    """The same outline, wound counter-clockwise (world coords), so sub-paths unite."""
    return list(points) if signed_area(points) > 0 else list(reversed(points))


def catmull_eval(points, t, closed=True):
    """Point at parameter t in [0, n) (segment i spans [i, i+1)) of the smooth() curve."""
    n = len(points)
    i = int(math.floor(t)) % n
    u = t - math.floor(t)
    p0 = points[(i - 1) % n]
    p1 = points[i]
    p2 = points[(i + 1) % n]
    p3 = points[(i + 2) % n]
    c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
    c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
    a = (1 - u) ** 3
    b = 3 * (1 - u) ** 2 * u
    c = 3 * (1 - u) * u * u
    d = u ** 3
    return (a * p1[0] + b * c1[0] + c * c2[0] + d * p2[0], a * p1[1] + b * c1[1] + c * c2[1] + d * p2[1])


def sample(points, n_per=8, closed=True):
    m = len(points) if closed else len(points) - 1
    return [catmull_eval(points, i / float(n_per)) for i in range(m * n_per)]


def inside(pt, polygon):
    x, y = pt
    c = False
    n = len(polygon)
    for i in range(n):
        x0, y0 = polygon[i]
        x1, y1 = polygon[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            xi = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            if x < xi:
                c = not c
    return c


def smooth_px(points, closed=True, k=1.0):
    """smooth() for drawings already in pixel space (y down)."""
    return smooth([(x, -y) for x, y in points], closed, k)


def poly_px(points, closed=True):
    return poly([(x, -y) for x, y in points], closed)
