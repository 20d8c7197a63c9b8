"""A few small SVG building blocks.

Everything written here stays inside what Qt's SVG renderer draws (SVG Tiny
1.2): shapes, paths, text, transforms and gradients. No filters, masks,
clip paths, CSS classes or external references.
"""

import math
from xml.sax.saxutils import escape

FONT = "DejaVu Sans, sans-serif"


def num(v):
    """A compact number for attributes."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if name in ("style", "class"):
            # Everything is said in presentation attributes, which the
            # program reads when it draws the printed texts as text.
            raise ValueError(f"write {v!r} as presentation attributes, not as {name}=")
        if isinstance(v, float):
            v = num(v)
        out.append(f'{name}="{escape(str(v), {chr(34): "&quot;"})}"')
    return (" " + " ".join(out)) if out else ""


def el(tag, children=None, **kw):
    if children is None or children == "" or children == []:
        return f"<{tag}{_attrs(kw)}/>"
    if isinstance(children, (list, tuple)):
        children = "".join(children)
    return f"<{tag}{_attrs(kw)}>{children}</{tag}>"


def rect(x, y, w, h, **kw):
    return el("rect", x=num(x), y=num(y), width=num(w), height=num(h), **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=num(cx), cy=num(cy), r=num(r), **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry), **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=num(x1), y1=num(y1), x2=num(x2), y2=num(y2), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(points, closed=True, **kw):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return el("polygon" if closed else "polyline", points=pts, **kw)


def group(children, **kw):
    return el("g", children, **kw)


def text(x, y, s, size, anchor="start", weight=None, fill="#000", **kw):
    return el("text", escape(s), x=num(x), y=num(y), font_family=FONT, font_size=num(size),
              font_weight=weight, text_anchor=anchor, fill=fill, **kw)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient in the bounding box of the shape it fills."""
    s = "".join(el("stop", offset=num(o), stop_color=c) for o, c in stops)
    return el("linearGradient", s, id=gid, x1=num(x1), y1=num(y1), x2=num(x2), y2=num(y2))


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join(el("stop", offset=num(o), stop_color=c) for o, c in stops)
    return el("radialGradient", s, id=gid, cx=num(cx), cy=num(cy), r=num(r),
              fx=num(fx) if fx is not None else None, fy=num(fy) if fy is not None else None)


def document(width, height, body, defs=(), title=None):
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{num(width)}" height="{num(height)}" viewBox="0 0 {num(width)} {num(height)}" '
            'preserveAspectRatio="none">\n')
    parts = [head]
    if title:
        parts.append(el("title", escape(title)) + "\n")
    if defs:
        parts.append(el("defs", "\n".join(defs)) + "\n")
    parts.append("\n".join(body) if isinstance(body, (list, tuple)) else body)
    parts.append("\n</svg>\n")
    return "".join(parts)


def star_points(cx, cy, r, inner=0.382, rot=-90.0, n=5):
    pts = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star(cx, cy, r, **kw):
    return poly(star_points(cx, cy, r), **kw)


def star_circle(cx, cy, radius, star_r, **kw):
    """The circle of twelve five-pointed stars, each standing upright."""
    out = []
    for i in range(12):
        a = math.radians(i * 30.0 - 90.0)
        out.append(star(cx + radius * math.cos(a), cy + radius * math.sin(a), star_r, **kw))
    return "".join(out)


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def pts_path(points, closed=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def mix(c1, c2, t):
    """The colour t of the way from c1 to c2 (both "#rrggbb")."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))
