"""The thirteen coin strips: the common sides and the national sides of
twelve countries, eight coins each, at their true relative sizes."""

import math

from . import europe, flags, motifs
from .svg import circle, document, line, linear, radial, rect, star, text

W, H = 1170, 176
FRAME_MM = 201.0
# 1, 2, 5, 10, 20, 50 cent, 1 and 2 euro
DIAMETERS = [16.25, 18.75, 21.25, 19.75, 22.25, 24.25, 23.25, 25.75]
# inner part of the two-metal coins, as a share of the whole diameter
INNER = {6: 16.25 / 23.25, 7: 18.75 / 25.75}

COUNTRIES = [
    ("01", "austria", "at"), ("02", "belgium", "be"), ("03", "spain", "es"), ("04", "finland", "fi"),
    ("05", "france", "fr"), ("06", "germany", "de"), ("07", "greece", "gr"), ("08", "italy", "it"),
    ("09", "ireland", "ie"), ("10", "luxembourg", "lu"), ("11", "netherlands", "nl"), ("12", "portugal", "pt"),
]

METALS = {
    "copper": dict(light="#f3b48a", mid="#c9774a", dark="#8a4524", ink="#6e3418"),
    "gold": dict(light="#fbe9a0", mid="#dcb64c", dark="#9a7a22", ink="#6f5410"),
    "silver": dict(light="#f6f7f8", mid="#c5c8cc", dark="#868a90", ink="#4e5257"),
}


def metal_of(i):
    return "copper" if i < 3 else "gold"


def _defs():
    d = []
    for name, m in METALS.items():
        d.append(radial(f"m_{name}", [(0, m["light"]), (0.65, m["mid"]), (1, m["dark"])], cx=0.4, cy=0.38, r=0.7,
                        fx=0.35, fy=0.3))
        d.append(linear(f"r_{name}", [(0, m["light"]), (0.5, m["mid"]), (1, m["dark"])], x1=0, y1=0, x2=1, y2=1))
    return d


def layout():
    """Centre x and radius in pixels of each coin along the strip."""
    k = W / FRAME_MM
    ds = [d * k for d in DIAMETERS]
    gap = (W - sum(ds)) / (len(ds) + 1)
    out, x = [], gap
    for d in ds:
        out.append((x + d / 2, d / 2))
        x += d + gap
    return out


def blank(i, cx, cy, r):
    """The coin's metal body with its rim; returns (elements, ink colour of the centre)."""
    o = []
    if i in INNER:
        # 1 euro: a silver-coloured centre in a gold-coloured ring; 2 euro: the reverse
        outer, inner = ("gold", "silver") if i == 6 else ("silver", "gold")
        ri = r * INNER[i]
        o.append(circle(cx, cy, r, fill=f"url(#m_{outer})", stroke=METALS[outer]["dark"], stroke_width=1.2))
        o.append(circle(cx, cy, r - 2.2, fill="none", stroke=METALS[outer]["light"], stroke_width=1.2))
        o.append(circle(cx, cy, ri, fill=f"url(#m_{inner})", stroke=METALS[inner]["dark"], stroke_width=1.0))
        return o, METALS[inner]["ink"], METALS[outer]["ink"]
    m = metal_of(i)
    o.append(circle(cx, cy, r, fill=f"url(#m_{m})", stroke=METALS[m]["dark"], stroke_width=1.2))
    o.append(circle(cx, cy, r - 2.4, fill="none", stroke=METALS[m]["light"], stroke_width=1.4))
    o.append(circle(cx, cy, r - 4.0, fill="none", stroke=METALS[m]["dark"], stroke_width=0.5))
    return o, METALS[m]["ink"], METALS[m]["ink"]


def star_ring(cx, cy, r, sr, colour):
    return [star(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)), sr, fill=colour)
            for a in range(-90, 270, 30)]


CENT_LABELS = ["1", "2", "5", "10", "20", "50", "1", "2"]


def common_side(i, cx, cy, r, ink, ring_ink):
    """Value, name and a map of Europe, with the twelve stars joined by lines."""
    o = []
    euro = i >= 6
    val = CENT_LABELS[i]
    rr = r * (INNER[i] if i in INNER else 0.86)
    # parallel lines through the face, ending in the twelve stars
    for k in range(6):
        yy = cy - r * 0.55 + k * r * 0.22
        half = math.sqrt(max(0.0, (r * 0.88) ** 2 - (yy - cy) ** 2))
        o.append(line(cx + half * 0.1, yy, cx + half * 0.92, yy, stroke=ring_ink, stroke_width=0.6,
                      stroke_opacity=0.7))
    for k in range(12):
        a = math.radians(-70 + k * 12)
        o.append(star(cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a), r * 0.055, fill=ring_ink))
    if euro:
        o.append(europe.europe(cx - rr * 0.15, cy - rr * 0.85, rr * 1.1, rr * 1.0, fill=ink, fill_opacity=0.3,
                               stroke=ink, stroke_width=0.7, stroke_linejoin="round"))
        o.append(text(cx - r * 0.3, cy + r * 0.42, val, r * 0.9, anchor="middle", weight="bold", fill=ink))
        o.append(text(cx - r * 0.05, cy + r * 0.6, "EURO", r * 0.15, anchor="middle", weight="bold", fill=ink))
    else:
        size = r * (0.95 if len(val) == 1 else 0.72)
        o.append(text(cx - r * 0.25, cy + r * 0.25, val, size, anchor="middle", weight="bold", fill=ink))
        o.append(text(cx - r * 0.25, cy + r * 0.52, "EURO CENT", r * 0.14, anchor="middle", weight="bold", fill=ink))
        if i < 3:
            o.append(circle(cx + r * 0.38, cy - r * 0.3, r * 0.36, fill="none", stroke=ink, stroke_width=0.8))
            o.append(europe.europe(cx + r * 0.1, cy - r * 0.58, r * 0.56, r * 0.56, fill=ink, fill_opacity=0.55,
                                   stroke=ink, stroke_width=0.4))
        else:
            o.append(europe.europe(cx + r * 0.02, cy - r * 0.7, r * 0.72, r * 0.72, fill=ink, fill_opacity=0.45,
                                   stroke=ink, stroke_width=0.5))
    return o


def strip(index):
    body = [rect(0, 0, W, H, fill="#FFFFFF")]
    cy = H / 2
    for i, (cx, r) in enumerate(layout()):
        els, ink, ring_ink = blank(i, cx, cy, r)
        body += els
        if index == 0:
            body += common_side(i, cx, cy, r, ink, ring_ink)
        else:
            code = COUNTRIES[index - 1][2]
            rr = r * (INNER[i] if i in INNER else 0.74)
            body += star_ring(cx, cy, r * (0.86 if i in INNER else 0.84), r * 0.06, ring_ink)
            body += motifs.motif(code, i, cx, cy, rr * (0.92 if i in INNER else 1.0), ink)
    if index > 0:
        code = COUNTRIES[index - 1][2]
        fh = 30.0
        fw = fh / flags.RATIO[code]
        body += flags.flag(code, 6, H - fh - 5, fw, fh, outline="#555555")
    title = "euro coins, common sides" if index == 0 else f"euro coins, national sides: {COUNTRIES[index - 1][1]}"
    return document(W, H, body, _defs(), title=title)


def files():
    out = {"coins_00_common.svg": strip(0)}
    for n, (num_, name, _) in enumerate(COUNTRIES, start=1):
        out[f"coins_{num_}_{name}.svg"] = strip(n)
    return out
