#!/usr/bin/env python3
"""Visual check of the game art: composes each pony from its rig and lays out contact sheets.

Only the standard library and rsvg-convert are used.  Every part SVG is inlined into one
combined SVG at its rig position (tinted parts get their rig colour by a multiply filter),
then rsvg-convert rasterises the result.

  python3 scripts/art_preview.py                 # all ponies + sheets into docs/images/
  python3 scripts/art_preview.py --pony KID --out /tmp/prev
  python3 scripts/art_preview.py --pony SPORTY --wear raceSaddle,raceBlanket_green,raceHeadstall
"""
import argparse
import glob
import json
import math
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "assets", "art")
PONIES = ["SPORTY", "GIRLY", "NERD", "HAFLINGER", "KID"]

_svg_open = re.compile(r"<svg\b[^>]*>", re.S)


def load_inner(rel):
    """The drawing of one SVG file: (inner markup, viewBox tuple, width, height)."""
    path = os.path.join(ART, rel + ".svg")
    with open(path) as fh:
        text = fh.read()
    m = _svg_open.search(text)
    head = m.group(0)
    vb = [float(v) for v in re.search(r'viewBox="([^"]+)"', head).group(1).split()]
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    inner = text[m.end():text.rindex("</svg>")]
    return inner, vb, w, h


def prefix_ids(markup, pre):
    markup = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (pre, m.group(1)), markup)
    markup = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (pre, m.group(1)), markup)
    markup = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (pre, m.group(1)), markup)
    return markup


def nested(rel, x, y, w, h, pre, tint=None):
    inner, vb, _, _ = load_inner(rel)
    inner = prefix_ids(inner, pre)
    body = ('<svg x="%.4f" y="%.4f" width="%.4f" height="%.4f" viewBox="%s" preserveAspectRatio="none" '
            'overflow="hidden">%s</svg>' % (x, y, w, h, " ".join("%g" % v for v in vb), inner))
    if tint and any(abs(c - 1.0) > 1e-3 for c in tint[:3]):
        fid = pre + "tint"
        r, g, b = tint[:3]
        filt = ('<filter id="%s" x="0" y="0" width="1" height="1" filterUnits="objectBoundingBox" '
                'color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="%g 0 0 0 0 0 %g 0 0 0 '
                '0 0 %g 0 0 0 0 0 1 0"/></filter>' % (fid, r, g, b))
        body = '%s<g filter="url(#%s)">%s</g>' % (filt, fid, body)
    return body


# ------------------------------------------------------------------ ponies

def world_parts(rig):
    """Each part with its world centre and absolute depth."""
    out = {}
    order = []
    for i, p in enumerate(rig["parts"]):
        parent = out.get(p["parent"]) if p["parent"] else None
        px, py, pz, pvis = (parent["wx"], parent["wy"], parent["wz"], parent["wvis"]) if parent else (0, 0, 0, True)
        q = dict(p)
        q["wx"] = px + p["pos"][0]
        q["wy"] = py + p["pos"][1]
        q["wz"] = pz + p["z"]
        q["wvis"] = pvis and p["visible"]
        q["index"] = i
        out[p["name"]] = q
        order.append(q)
    return order


def hair_preview(rig, parts, scale, ox, oy):
    """Simple tapered locks from the anchors so the preview shows a whole pony (the game draws real strands)."""
    colour = rig["hairColor"]
    c = "#%02x%02x%02x" % tuple(int(v * 255) for v in colour[:3])
    dark = "#%02x%02x%02x" % tuple(int(v * 255 * 0.55) for v in colour[:3])
    light = "#%02x%02x%02x" % tuple(int(min(1, v * 0.6 + 0.4) * 255) for v in colour[:3])
    locks = []

    def lock(x, y, dx, dy, length, width, bend):
        ln = math.hypot(dx, dy)
        dx, dy = dx / ln, dy / ln
        nx, ny = -dy, dx
        tip = (x + dx * length + nx * bend, y + dy * length + ny * bend)
        mid = (x + dx * length * 0.5 + nx * bend * 1.2, y + dy * length * 0.5 + ny * bend * 1.2)
        w = width / 2

        def P(p):
            return "%.3f %.3f" % (ox + p[0] * scale, oy - p[1] * scale)
        a = (x + nx * w, y + ny * w)
        b = (x - nx * w, y - ny * w)
        m1 = (mid[0] + nx * w * 0.9, mid[1] + ny * w * 0.9)
        m2 = (mid[0] - nx * w * 0.9, mid[1] - ny * w * 0.9)
        d = "M%s Q%s %s Q%s %s Z" % (P(a), P(m1), P(tip), P(m2), P(b))
        hl = "M%s Q%s %s" % (P((x, y)), P(mid), P(tip))
        return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%.2f" stroke-linejoin="round"/>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="%.2f" stroke-linecap="round" opacity="0.6"/>'
                % (d, c, dark, 0.11 * scale, hl, light, 0.18 * scale))

    for p in parts:
        n = p["name"]
        if "ManeAnchor_" in n:
            i = int(n[-2:])
            for k in range(2):
                locks.append((p["wz"] - 0.001 * k,
                              lock(p["wx"] + 0.25 * k, p["wy"] - 0.1 * k, 0.55 + 0.04 * i + 0.2 * k, -1,
                                   2.6 + 0.35 * ((i + k) % 3), 1.25, -0.55 + 0.3 * k)))
        elif n.endswith("ForelockAnchor"):
            locks.append((p["wz"], lock(p["wx"], p["wy"], -1.0, -0.55, 1.7, 1.0, 0.45)))
            locks.append((p["wz"] - 0.001, lock(p["wx"] + 0.3, p["wy"], -0.6, -0.8, 1.4, 0.9, 0.3)))
        elif "TailAnchor_" in n:
            i = int(n[-2:])
            locks.append((p["wz"], lock(p["wx"], p["wy"], 0.45 + 0.12 * i, -1, 5.6 - 0.35 * abs(i - 3), 1.4, 0.9)))
    return locks


def compose_pony(pony, out_png, wear=(), hair=True, guides=False, background=None, px=24, crop=None, clean=True):
    with open(os.path.join(ART, "ponies", pony, "rig.json")) as fh:
        rig = json.load(fh)
    parts = world_parts(rig)
    x0, y0, x1, y1 = crop or (-17.0, -0.5, 17.0, 18.5)
    scale = px
    W, H = (x1 - x0) * scale, (y1 - y0) * scale
    ox, oy = -x0 * scale, y1 * scale
    show = set(wear)
    items = []
    for p in parts:
        if not p["texture"]:
            continue
        short = p["name"].split(":", 1)[-1]
        if clean and (short.startswith("dirt_") or short.startswith("grass_")):
            continue
        vis = p["wvis"] or (short in show)
        if not vis:
            continue
        if not os.path.exists(os.path.join(ART, p["texture"] + ".svg")):
            print("missing texture %s for %s" % (p["texture"], p["name"]), file=sys.stderr)
            continue
        # a worn accessory needs its family parent visible too; families are always visible
        w, h = p["size"]
        x = ox + (p["wx"] - w / 2) * scale
        y = oy - (p["wy"] + h / 2) * scale
        tint = p.get("color") if p.get("tint") else None
        items.append((p["wz"], p["index"], nested(p["texture"], x, y, w * scale, h * scale, "p%d_" % p["index"], tint)))
    if hair:
        for z, svg in hair_preview(rig, parts, scale, ox, oy):
            items.append((z, 10000, svg))
    items.sort(key=lambda t: (-t[0], t[1]))
    body = []
    if background:
        bw, bh = 36.0, 20.25
        body.append(nested(background, ox + (-bw / 2) * scale, oy - (9.0 + bh / 2) * scale, bw * scale, bh * scale,
                           "bg_"))
    else:
        body.append('<rect width="100%" height="100%" fill="#f3efe6"/>')
        body.append('<rect x="0" y="%.1f" width="%.1f" height="%.1f" fill="#d9e6c9"/>' % (oy - 3.2 * scale, W, 3.7 * scale))
    body += [s for _, _, s in items]
    if guides:
        def R(a, b, c, d, col):
            return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="none" stroke="%s" stroke-width="2" '
                    'stroke-dasharray="8 6"/>' % (ox + a * scale, oy - d * scale, (c - a) * scale, (d - b) * scale, col))
        body.append(R(-16, 7.5, -6, 18.5, "#3060d0"))            # head zone
        body.append(R(-12.7, -0.5, 12.7, 18.5, "#d03030"))       # 4:3 view
        body.append('<rect x="0" y="%.1f" width="%.1f" height="%.1f" fill="#000" opacity="0.12"/>'
                    % (oy - 2.5 * scale, W, (2.5 + 0.5) * scale))  # toolbar
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d" '
           'viewBox="0 0 %.1f %.1f">%s</svg>' % (W, H, W, H, "\n".join(body)))
    rasterise(svg, out_png)


def rasterise(svg, out_png):
    os.makedirs(os.path.dirname(os.path.abspath(out_png)), exist_ok=True)
    tmp = out_png + ".svg"
    with open(tmp, "w") as fh:
        fh.write(svg)
    subprocess.run(["rsvg-convert", "-o", out_png, tmp], check=True)
    os.remove(tmp)


# ------------------------------------------------------------------ sheets

def sheet(rels, out_png, cell=150, cols=8, label=True, bg="#ffffff", tints=None, checker=False):
    rows = int(math.ceil(len(rels) / float(cols)))
    lab = 26 if label else 0
    W, H = cols * cell, rows * (cell + lab)
    body = ['<rect width="100%%" height="100%%" fill="%s"/>' % bg]
    if checker:
        body.append('<defs><pattern id="chk" width="20" height="20" patternUnits="userSpaceOnUse">'
                    '<rect width="20" height="20" fill="#e4e4e4"/><rect width="10" height="10" fill="#f6f6f6"/>'
                    '<rect x="10" y="10" width="10" height="10" fill="#f6f6f6"/></pattern></defs>'
                    '<rect width="100%" height="100%" fill="url(#chk)"/>')
    for i, rel in enumerate(rels):
        r, c = divmod(i, cols)
        inner, vb, w, h = load_inner(rel)
        s = (cell - 14) / max(w, h)
        dw, dh = w * s, h * s
        x = c * cell + (cell - dw) / 2
        y = r * (cell + lab) + (cell - dh) / 2
        tint = tints.get(rel) if tints else None
        body.append(nested(rel, x, y, dw, dh, "s%d_" % i, tint))
        if label:
            name = os.path.basename(rel)
            fs = 11 if len(name) < 24 else 9
            body.append('<text x="%.1f" y="%.1f" font-family="DejaVu Sans" font-size="%d" text-anchor="middle" '
                        'fill="#333">%s</text>' % (c * cell + cell / 2, r * (cell + lab) + cell + 14, fs, name))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % (W, H, "\n".join(body)))
    rasterise(svg, out_png)


def montage(pngs, out_png, cols=2, scale=0.6):
    """Lays finished PNGs (all of one size, in one folder) out in a grid."""
    import struct
    with open(pngs[0], "rb") as fh:
        w, h = struct.unpack(">II", fh.read(24)[16:24])
    cw, ch = w * scale, h * scale
    rows = int(math.ceil(len(pngs) / float(cols)))
    body = "".join('<image href="%s" x="%.1f" y="%.1f" width="%.1f" height="%.1f"/>'
                   % (os.path.basename(p), (i % cols) * cw, (i // cols) * ch, cw, ch) for i, p in enumerate(pngs))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" '
           'fill="#ffffff"/>%s</svg>' % (cols * cw, rows * ch, body))
    tmp = os.path.join(os.path.dirname(os.path.abspath(pngs[0])), "_montage.svg")
    with open(tmp, "w") as fh:
        fh.write(svg)
    subprocess.run(["rsvg-convert", "-o", out_png, tmp], check=True)
    os.remove(tmp)


def rels_in(folder):
    files = sorted(glob.glob(os.path.join(ART, folder, "**", "*.svg"), recursive=True))
    return [os.path.relpath(p, ART)[:-4] for p in files]


DRESSED = {
    "SPORTY": ["raceSaddle", "raceBlanket_green", "raceHeadstall"],
    "GIRLY": ["englishSaddle", "englishBlanket_pink", "englishHeadstall"],
    "NERD": ["mongolSaddle", "mongolBlankets_dots", "mongolHeadstall"],
    "HAFLINGER": ["westernSaddle", "westernBlanket_blue", "westernHeadstallBlue"],
    "KID": ["aussieSaddle", "aussieBlanket_blanket", "aussieHeadstall"],
}

GLITTER_TINTS = {"icons/E_STICKERSGLITTERS_Flat%dpIcon" % k: c for k, c in
                 enumerate([(1, 0.4, 0.6), (0.5, 0.6, 1), (1, 0.8, 0.2), (0.6, 0.9, 0.4), (0.8, 0.5, 1), (0.3, 0.9, 0.9)], 1)}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--pony", action="append")
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "images"))
    ap.add_argument("--wear", default="")
    ap.add_argument("--guides", action="store_true")
    ap.add_argument("--no-hair", action="store_true")
    ap.add_argument("--sheets", action="store_true", help="only the contact sheets")
    ap.add_argument("--only-ponies", action="store_true")
    a = ap.parse_args()
    ponies = a.pony or PONIES
    wear = [w for w in a.wear.split(",") if w]
    if not a.sheets:
        for p in ponies:
            compose_pony(p, os.path.join(a.out, "pony_%s.png" % p), wear=wear, hair=not a.no_hair, guides=a.guides,
                         background="backgrounds/PlayScene_background"
                         if os.path.exists(os.path.join(ART, "backgrounds/PlayScene_background.svg")) and not a.guides
                         else None)
    if not a.pony and not wear and not a.sheets:
        for p, outfit in DRESSED.items():
            compose_pony(p, os.path.join(a.out, "pony_%s_dressed.png" % p), wear=outfit, hair=True,
                         background="backgrounds/PlayScene_background")
        compose_pony("KID", os.path.join(a.out, "pony_KID_dirty.png"), background="backgrounds/PlayScene_background",
                     clean=False)
        montage([os.path.join(a.out, "pony_%s.png" % p) for p in ponies], os.path.join(a.out, "ponies_lineup.png"))
        montage([os.path.join(a.out, "pony_%s_dressed.png" % p) for p in ponies],
                os.path.join(a.out, "ponies_dressed.png"))
    if a.only_ponies:
        return
    if not a.pony:
        tints = dict(GLITTER_TINTS)
        for name in ("group5",):
            tints["icons/" + name] = (0.4, 0.75, 1.0)
        if rels_in("icons"):
            sheet(rels_in("icons"), os.path.join(a.out, "icons_sheet.png"), tints=tints)
        for folders, cell, cols in ((("hair",), 220, 4), (("washing",), 120, 8), (("ui",), 130, 8),
                                    (("booth",), 150, 6), (("Bakcground",), 260, 3), (("backgrounds",), 300, 2),
                                    (("menu", "GalleryLang", "MoreApps", "LoadingAnimation", "loading"), 130, 8)):
            rels = [r for folder in folders for r in rels_in(folder)]
            if rels:
                sheet(rels, os.path.join(a.out, "%s_sheet.png" % folders[0].lower()), cell=cell, cols=cols,
                      checker=True)


if __name__ == "__main__":
    main()
