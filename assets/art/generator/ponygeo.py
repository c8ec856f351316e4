"""Pony shapes in world units (pony root at the origin, facing left, hooves on y = ground).

One parametric body plan serves all five ponies; each pony's parameters (PONIES in
ponies.py) give it its build: a foal's short barrel and long legs, a draft pony's heavy
frame, an athlete's long legs and arched neck.
"""
import math


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


class PonyGeo:
    def __init__(self, p):
        self.p = p
        g = p["ground"]
        self.ground = g
        self.hoof_top = g + p["hoof_h"]

    # ---------------------------------------------------------------- body
    def barrel(self):
        p = self.p
        cx, cy, rx, ry = p["barrel"]
        dip = p.get("back_dip", 0.12)
        return [
            (cx - rx, cy + 0.15 * ry),
            (cx - 0.78 * rx, cy + 0.78 * ry),
            (cx - 0.35 * rx, cy + (0.92 - dip) * ry),
            (cx + 0.15 * rx, cy + (0.9 - dip) * ry),
            (cx + 0.62 * rx, cy + 1.0 * ry),
            (cx + 0.93 * rx, cy + 0.62 * ry),
            (cx + 1.0 * rx, cy + 0.0 * ry),
            (cx + 0.82 * rx, cy - 0.62 * ry),
            (cx + 0.35 * rx, cy - 0.95 * ry),
            (cx - 0.25 * rx, cy - 1.0 * ry),
            (cx - 0.72 * rx, cy - 0.8 * ry),
            (cx - 0.97 * rx, cy - 0.4 * ry),
        ]

    def neck(self):
        p = self.p
        cx, cy, rx, ry = p["barrel"]
        px, py = p["poll"]
        hx, hy = p["head"][:2]
        wx = cx - 0.5 * rx
        wy = cy + 0.82 * ry
        chest = (cx - 1.03 * rx, cy + 0.05 * ry)
        crest_bulge = p.get("crest", 0.7)
        a = (wx, wy)
        c = (px, py)
        mid = lerp(a, c, 0.5)
        nx, ny = (c[1] - a[1]), -(c[0] - a[0])
        ln = math.hypot(nx, ny)
        nx, ny = nx / ln, ny / ln
        crest = (mid[0] + nx * crest_bulge, mid[1] + ny * crest_bulge)
        throat = (hx + p.get("throat_dx", 0.9), hy - p.get("throat_dy", 1.3))
        front_mid = lerp(throat, chest, 0.5)
        fw = p.get("neck_front_bulge", 0.45)
        front = (front_mid[0] - fw, front_mid[1] - fw * 0.3)
        return [
            (wx + 1.0, wy - 0.9),
            (wx + 0.6, wy + 0.05),
            a,
            crest,
            c,
            (px - 0.6, py + 0.1),
            (hx, hy - 0.2),
            throat,
            front,
            chest,
            (chest[0] + 1.4, chest[1] - 0.8),
        ]

    # ---------------------------------------------------------------- head
    def head(self):
        p = self.p
        hx, hy, hrx, hry = p["head"]
        mx, my, mrx, mry = p["muzzle"]
        return [
            (hx - 0.15 * hrx, hy + 1.02 * hry),
            (hx + 0.55 * hrx, hy + 0.86 * hry),
            (hx + 1.0 * hrx, hy + 0.15 * hry),
            (hx + 0.85 * hrx, hy - 0.6 * hry),
            (hx + 0.2 * hrx, hy - 0.95 * hry),
            (mx + 0.45 * mrx, my - 0.92 * mry),
            (mx - 0.35 * mrx, my - 0.98 * mry),
            (mx - 0.95 * mrx, my - 0.2 * mry),
            (mx - 0.8 * mrx, my + 0.6 * mry),
            (mx - 0.05 * mrx, my + 1.0 * mry),
            (hx - 0.78 * hrx, hy + 0.3 * hry),
            (hx - 0.7 * hrx, hy + 0.78 * hry),
        ]

    def muzzle_patch(self):
        mx, my, mrx, mry = self.p["muzzle"]
        return [
            (mx + 0.55 * mrx, my - 0.8 * mry),
            (mx - 0.35 * mrx, my - 0.9 * mry),
            (mx - 0.92 * mrx, my - 0.2 * mry),
            (mx - 0.75 * mrx, my + 0.55 * mry),
            (mx - 0.05 * mrx, my + 0.85 * mry),
            (mx + 0.7 * mrx, my + 0.35 * mry),
        ]

    def jaw(self):
        p = self.p
        hx, hy, hrx, hry = p["head"]
        mx, my, mrx, mry = p["muzzle"]
        return [
            (mx + 0.2 * mrx, my - 0.55 * mry),
            (hx + 0.6 * hrx, hy - 0.45 * hry),
            (hx + 0.55 * hrx, hy - 1.02 * hry),
            (hx - 0.1 * hrx, hy - 1.12 * hry),
            (mx + 0.45 * mrx, my - 1.12 * mry),
            (mx - 0.2 * mrx, my - 1.02 * mry),
        ]

    def ear(self, far=False):
        p = self.p
        bx, by, length, lean = p["ear"]
        if far:
            bx += p.get("ear_far_dx", 0.9)
            by -= 0.15
            lean += 8
        w = p.get("ear_w", 0.62) * length
        a = math.radians(90 - lean)
        tip = (bx + math.cos(a) * length, by + math.sin(a) * length)
        n = (math.sin(a), -math.cos(a))
        base_l = (bx - n[0] * w, by - n[1] * w)
        base_r = (bx + n[0] * w, by + n[1] * w)
        mid = lerp((bx, by), tip, 0.55)
        return [
            (bx - n[0] * w * 0.8 - math.cos(a) * 0.3, by - n[1] * w * 0.8 - math.sin(a) * 0.3),
            base_l,
            (mid[0] - n[0] * w * 0.78, mid[1] - n[1] * w * 0.78),
            tip,
            (mid[0] + n[0] * w * 0.7, mid[1] + n[1] * w * 0.7),
            base_r,
            (bx + n[0] * w * 0.8 - math.cos(a) * 0.3, by + n[1] * w * 0.8 - math.sin(a) * 0.3),
        ], tip, (bx, by), n, a

    def inner_ear(self, far=False):
        pts, tip, base, n, a = self.ear(far)
        bx, by = base
        length = math.hypot(tip[0] - bx, tip[1] - by)
        w = self.p.get("ear_w", 0.62) * length * 0.45
        t2 = lerp(base, tip, 0.82)
        mid = lerp(base, tip, 0.45)
        return [
            (bx - n[0] * w, by - n[1] * w),
            (mid[0] - n[0] * w * 1.05, mid[1] - n[1] * w * 1.05),
            t2,
            (mid[0] + n[0] * w * 0.95, mid[1] + n[1] * w * 0.95),
            (bx + n[0] * w, by + n[1] * w),
        ]

    # ---------------------------------------------------------------- legs
    def _column(self, top, bottom, w_top, w_mid, w_bot, mid_t=0.5, bend=0.0):
        """A leg column from top centre to bottom centre with three widths."""
        (tx, ty), (bx, by) = top, bottom
        mid = lerp(top, bottom, mid_t)
        mid = (mid[0] + bend, mid[1])
        knee = lerp(top, bottom, mid_t + 0.08)
        knee = (knee[0] + bend, knee[1])
        return [
            (tx - w_top / 2, ty),
            (mid[0] - w_mid / 2 - 0.05, mid[1]),
            (knee[0] - w_mid / 2, knee[1] - 0.15),
            (bx - w_bot / 2, by + 0.35),
            (bx - w_bot / 2 - 0.04, by),
            (bx + w_bot / 2 + 0.04, by),
            (bx + w_bot / 2, by + 0.35),
            (knee[0] + w_mid / 2, knee[1] - 0.15),
            (mid[0] + w_mid / 2 + 0.05, mid[1]),
            (tx + w_top / 2, ty),
        ]

    def front_leg(self, far=False):
        p = self.p
        x = p["front_x"] + (p["far_dx"] if far else 0)
        top_y = p["leg_top"]
        lw = p["leg_w"]
        bottom = (x - 0.15, self.hoof_top - 0.05 + (p["far_dy"] if far else 0))
        return self._column((x + 0.15, top_y), bottom, lw * 1.25, lw * 0.92, lw * 0.78,
                            mid_t=p.get("knee_t", 0.52), bend=-0.05)

    def lower_front(self, far=False):
        """Paintable lower leg (knee to fetlock) of the front leg."""
        p = self.p
        x = p["front_x"] + (p["far_dx"] if far else 0)
        lw = p["leg_w"]
        top_y = p["leg_top"]
        bottom_y = self.hoof_top - 0.05 + (p["far_dy"] if far else 0)
        t = p.get("knee_t", 0.52) + 0.1
        ky = top_y + (bottom_y - top_y) * t
        kx = x + 0.15 + ((x - 0.15) - (x + 0.15)) * t - 0.05
        return self._column((kx, ky), (x - 0.15, bottom_y), lw * 0.9, lw * 0.84, lw * 0.78,
                            mid_t=0.5)

    def thigh(self, far=False):
        p = self.p
        bx, hock_y = p["back_x"], p["hock_y"]
        cx, cy, rx, ry = p["barrel"]
        d = p["far_dx_back"] if far else 0
        dy = p["far_dy"] if far else 0
        tw = p.get("thigh_w", 1.0)
        return [
            (bx + 0.2 * tw + d, cy + 0.75 * ry + dy),
            (bx - 1.45 * tw + d, cy + 0.05 * ry + dy),
            (bx - 1.2 * tw + d, cy - 0.85 * ry + dy),
            (bx - 0.45 * tw + d, hock_y + 0.75 + dy),
            (bx + 0.15 + d, hock_y - 0.05 + dy),
            (bx + 0.75 * tw + d, hock_y + 0.35 + dy),
            (bx + 1.2 * tw + d, cy - 0.75 * ry + dy),
            (bx + 1.55 * tw + d, cy + 0.05 * ry + dy),
            (bx + 1.25 * tw + d, cy + 0.6 * ry + dy),
        ]

    def back_foot(self, far=False):
        p = self.p
        bx, hock_y = p["back_x"], p["hock_y"]
        d = p["far_dx_back"] if far else 0
        dy = p["far_dy"] if far else 0
        lw = p["leg_w"]
        top = (bx + 0.3 + d, hock_y + 0.9 + dy)
        bottom = (bx - 0.05 + d, self.hoof_top - 0.05 + dy)
        return self._column(top, bottom, lw * 1.15, lw * 0.86, lw * 0.78, mid_t=0.35, bend=0.05)

    def lower_back(self, far=False):
        p = self.p
        bx, hock_y = p["back_x"], p["hock_y"]
        d = p["far_dx_back"] if far else 0
        dy = p["far_dy"] if far else 0
        lw = p["leg_w"]
        top = (bx + 0.25 + d, hock_y + 0.1 + dy)
        bottom = (bx - 0.05 + d, self.hoof_top - 0.05 + dy)
        return self._column(top, bottom, lw * 0.9, lw * 0.84, lw * 0.78, mid_t=0.5)

    def hoof(self, front=True, far=False):
        p = self.p
        if front:
            x = p["front_x"] + (p["far_dx"] if far else 0) - 0.15
        else:
            x = p["back_x"] + (p["far_dx_back"] if far else 0) - 0.05
        dy = p["far_dy"] if far else 0
        g = self.ground + dy
        h = p["hoof_h"]
        wt = p["leg_w"] * 0.86
        wb = p["hoof_w"]
        return [
            (x - wt / 2, g + h + 0.08),
            (x - wb / 2 - 0.05, g + 0.1),
            (x - wb / 2 + 0.05, g),
            (x + wb / 2 - 0.05, g),
            (x + wb / 2 + 0.08, g + 0.12),
            (x + wt / 2 + 0.05, g + h + 0.08),
        ]

    def tail_dock(self):
        cx, cy, rx, ry = self.p["barrel"]
        x0, y0 = cx + 0.88 * rx, cy + 0.68 * ry
        return [
            (x0 - 0.5, y0 + 0.35),
            (x0 + 0.5, y0 + 0.55),
            (x0 + 1.25, y0 + 0.1),
            (x0 + 1.45, y0 - 0.7),
            (x0 + 0.95, y0 - 0.85),
            (x0 + 0.55, y0 - 0.2),
            (x0 - 0.35, y0 - 0.45),
        ]

    # ---------------------------------------------------------------- anchors
    def mane_anchors(self, n=9):
        """Points along the neck crest from the poll to the withers."""
        pts = self.neck()
        a, crest, c = pts[2], pts[3], pts[4]
        out = []
        for i in range(n):
            t = i / (n - 1)
            # quadratic through poll (t=0) -> crest -> withers (t=1)
            u = 1 - t
            x = u * u * c[0] + 2 * u * t * crest[0] + t * t * a[0]
            y = u * u * c[1] + 2 * u * t * crest[1] + t * t * a[1]
            out.append((x + 0.15, y - 0.25))
        return out

    def tail_root(self):
        cx, cy, rx, ry = self.p["barrel"]
        return (cx + 0.95 * rx + 0.35, cy + 0.55 * ry)
