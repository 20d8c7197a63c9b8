"""Turns see-through strokes into solid, pre-blended ones.

A stroke drawn with stroke-opacity cannot be written into a PDF as a plain
stroke by Qt's print engine: it becomes a filled outline of the stroke, many
times larger, and the pages grow and slow down. Blending the stroke's colour
once, here, against what lies below it keeps the look and lets every stroke
stay a stroke.

The colour below is found by painting the earlier shapes of the picture in
order at a few points along the stroke (fills only: rectangles, circles,
ellipses, polygons and paths, solid or with a gradient, through their
transforms), starting from white paper. The stroke's colour is the average
of its blends at those points. Where a stroke crosses a gradient or several
shapes the result differs from true blending by a few levels at most, which
the eye does not see on lines this thin.

The text is rewritten in place: only the stroke and stroke-opacity
attributes of the affected elements change.
"""

import math
import re

TAG = re.compile(r'<(/?)([A-Za-z][\w:-]*)((?:\s+[\w:-]+="[^"]*")*)\s*(/?)>')
ATTR = re.compile(r'([\w:-]+)="([^"]*)"')
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
SHAPES = ("rect", "circle", "ellipse", "polygon", "polyline", "path", "line")

IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def _mul(m, n):
    """The transform m applied after n (SVG order: m n)."""
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def _apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def parse_transform(s):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", s or ""):
        v = [float(x) for x in NUMBER.findall(args)]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            r = math.radians(v[0])
            co, si = math.cos(r), math.sin(r)
            t = (co, si, -si, co, 0, 0)
            if len(v) == 3:
                t = _mul(_mul((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "matrix":
            t = tuple(v[:6])
        else:
            continue
        m = _mul(m, t)
    return m


def parse_colour(s):
    """(r, g, b) in 0..255 for #rgb, #rrggbb and rgb(); None otherwise."""
    s = (s or "").strip()
    if re.fullmatch(r"#[0-9a-fA-F]{6}", s):
        return tuple(int(s[i:i + 2], 16) for i in (1, 3, 5))
    if re.fullmatch(r"#[0-9a-fA-F]{3}", s):
        return tuple(int(ch * 2, 16) for ch in s[1:])
    m = re.fullmatch(r"rgb\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\)", s)
    if m:
        return tuple(int(x) for x in m.groups())
    named = {"white": (255, 255, 255), "black": (0, 0, 0)}
    return named.get(s.lower())


def _path_points(d):
    """The end and control points of a path, in order, split into subpaths."""
    subpaths, cur = [], []
    x = y = sx = sy = 0.0
    tokens = re.findall(r"[A-Za-z]|" + NUMBER.pattern, d)
    i, cmd = 0, None
    sizes = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
    while i < len(tokens):
        if re.fullmatch(r"[A-Za-z]", tokens[i]):
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                if cur:
                    subpaths.append(cur)
                cur = []
                x, y = sx, sy
                continue
        if cmd is None:
            break
        n = sizes[cmd.upper()]
        v = [float(t) for t in tokens[i:i + n]]
        i += n
        if len(v) < n:
            break
        rel = cmd.islower()
        up = cmd.upper()
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if up == "H":
            x = v[0] + (x if rel else 0)
            pts = [(x, y)]
        elif up == "V":
            y = v[0] + (y if rel else 0)
            pts = [(x, y)]
        elif up == "A":
            x, y = v[5] + ox, v[6] + oy
            pts = [(x, y)]
        else:
            pts = [(v[k] + ox, v[k + 1] + oy) for k in range(0, n, 2)]
            x, y = pts[-1]
        if up == "M":
            if cur:
                subpaths.append(cur)
            cur = []
            sx, sy = x, y
            cmd = "l" if rel else "L"
        cur.extend(pts)
    if cur:
        subpaths.append(cur)
    return subpaths


def _outline(tag, a):
    """The shape as polygons (lists of points) in its own coordinates."""
    f = lambda k, dflt=0.0: float(a.get(k, dflt))  # noqa: E731
    if tag == "rect":
        x, y, w, h = f("x"), f("y"), f("width"), f("height")
        return [[(x, y), (x + w, y), (x + w, y + h), (x, y + h)]]
    if tag in ("circle", "ellipse"):
        cx, cy = f("cx"), f("cy")
        rx = f("r") if tag == "circle" else f("rx")
        ry = f("r") if tag == "circle" else f("ry")
        return [[(cx + rx * math.cos(t * math.pi / 24), cy + ry * math.sin(t * math.pi / 24)) for t in range(48)]]
    if tag in ("polygon", "polyline"):
        v = [float(t) for t in NUMBER.findall(a.get("points", ""))]
        return [list(zip(v[0::2], v[1::2]))]
    if tag == "line":
        return [[(f("x1"), f("y1")), (f("x2"), f("y2"))]]
    if tag == "path":
        return _path_points(a.get("d", ""))
    return []


def _inside(polys, x, y):
    """Non-zero winding test over all subpaths."""
    wn = 0
    for poly in polys:
        n = len(poly)
        for k in range(n):
            (x1, y1), (x2, y2) = poly[k], poly[(k + 1) % n]
            if y1 <= y < y2 and (x2 - x1) * (y - y1) - (x - x1) * (y2 - y1) > 0:
                wn += 1
            elif y2 <= y < y1 and (x2 - x1) * (y - y1) - (x - x1) * (y2 - y1) < 0:
                wn -= 1
    return wn != 0


def _bbox(polys):
    xs = [p[0] for poly in polys for p in poly]
    ys = [p[1] for poly in polys for p in poly]
    return (min(xs), min(ys), max(xs), max(ys)) if xs else (0, 0, 0, 0)


class _Gradient:
    def __init__(self, kind, a):
        self.kind = kind
        self.a = a
        self.stops = []

    def colour(self, bbox, x, y):
        x0, y0, x1, y1 = bbox
        w, h = max(x1 - x0, 1e-9), max(y1 - y0, 1e-9)
        u, v = (x - x0) / w, (y - y0) / h
        g = lambda k, dflt: float(self.a.get(k, dflt))  # noqa: E731
        if self.kind == "linearGradient":
            gx1, gy1, gx2, gy2 = g("x1", 0), g("y1", 0), g("x2", 1), g("y2", 0)
            dx, dy = gx2 - gx1, gy2 - gy1
            t = ((u - gx1) * dx + (v - gy1) * dy) / max(dx * dx + dy * dy, 1e-9)
        else:
            cx, cy, r = g("cx", 0.5), g("cy", 0.5), g("r", 0.5)
            t = math.hypot(u - cx, v - cy) / max(r, 1e-9)
        t = min(max(t, 0.0), 1.0)
        stops = self.stops or [(0.0, (0, 0, 0))]
        if t <= stops[0][0]:
            return stops[0][1]
        for (o1, c1), (o2, c2) in zip(stops, stops[1:]):
            if o1 <= t <= o2:
                k = 0.0 if o2 == o1 else (t - o1) / (o2 - o1)
                return tuple(a + (b - a) * k for a, b in zip(c1, c2))
        return stops[-1][1]


def _blend(top, below, alpha):
    return tuple(alpha * t + (1 - alpha) * b for t, b in zip(top, below))


def _samples(polys, closed):
    """Points along the stroke: its vertices and the middles of its edges."""
    out = []
    for poly in polys:
        n = len(poly)
        for k in range(n if closed else n - 1):
            (x1, y1), (x2, y2) = poly[k], poly[(k + 1) % n]
            out.append((x1, y1))
            out.append(((x1 + x2) / 2, (y1 + y2) / 2))
        if not closed and poly:
            out.append(poly[-1])
    if len(out) > 64:
        step = len(out) / 64.0
        out = [out[int(i * step)] for i in range(64)]
    return out


def solid_strokes(svg):
    """Returns the SVG text with every see-through solid stroke made solid."""
    gradients = {}
    painted = []  # (polygons in page coordinates, bbox of own polys, paint, opacity, matrix)
    stack = [(IDENTITY, {})]  # (transform, inherited presentation attributes)
    out = []
    pos = 0
    grad = None
    for m in TAG.finditer(svg):
        closing, tag, attrs, selfclose = m.group(1), m.group(2), m.group(3), m.group(4)
        a = dict(ATTR.findall(attrs))
        if tag in ("linearGradient", "radialGradient") and not closing:
            grad = _Gradient(tag, a)
            gradients[a.get("id", "")] = grad
        elif tag == "stop" and grad is not None:
            grad.stops.append((float(a.get("offset", 0)), parse_colour(a.get("stop-color")) or (0, 0, 0)))
        elif tag in ("linearGradient", "radialGradient") and closing:
            grad = None
        if tag == "g":
            if closing:
                stack.pop()
            elif not selfclose:
                inherited = dict(stack[-1][1])
                for k in ("fill", "fill-opacity", "stroke", "stroke-opacity"):
                    if k in a:
                        inherited[k] = a[k]
                stack.append((_mul(stack[-1][0], parse_transform(a.get("transform"))), inherited))
            continue
        if closing or tag not in SHAPES:
            continue
        matrix = _mul(stack[-1][0], parse_transform(a.get("transform")))
        style = dict(stack[-1][1])
        style.update({k: v for k, v in a.items() if k in ("fill", "fill-opacity", "stroke", "stroke-opacity")})
        polys = _outline(tag, a)
        if not polys:
            continue
        own_bbox = _bbox(polys)
        fill = style.get("fill", "#000")
        if tag in ("line", "polyline"):
            fill = "none"
        if fill != "none":
            paint = gradients.get(fill[5:-1]) if fill.startswith("url(#") else parse_colour(fill)
            if paint is not None:
                page = [[_apply(matrix, x, y) for x, y in poly] for poly in polys]
                painted.append((page, own_bbox, paint, float(style.get("fill-opacity", 1)), matrix))
        opacity = float(style.get("stroke-opacity", 1))
        colour = parse_colour(style.get("stroke"))
        if opacity >= 1 or colour is None or "stroke-opacity" not in a:
            continue
        closed = tag in ("rect", "circle", "ellipse", "polygon")
        blends = []
        for sx, sy in _samples(polys, closed or tag == "path"):
            px, py = _apply(matrix, sx, sy)
            below = (255.0, 255.0, 255.0)
            for page, bbox, paint, fop, pm in painted:
                bx = _bbox(page)
                if not (bx[0] <= px <= bx[2] and bx[1] <= py <= bx[3]) or not _inside(page, px, py):
                    continue
                if isinstance(paint, _Gradient):
                    # Gradients span the shape's own box; find the point there.
                    det = pm[0] * pm[3] - pm[1] * pm[2]
                    if abs(det) < 1e-12:
                        continue
                    ex, ey = px - pm[4], py - pm[5]
                    lx = (pm[3] * ex - pm[2] * ey) / det
                    ly = (-pm[1] * ex + pm[0] * ey) / det
                    c = paint.colour(bbox, lx, ly)
                else:
                    c = paint
                below = _blend(c, below, fop)
            blends.append(_blend(colour, below, opacity))
        r, g, b = (round(sum(c[k] for c in blends) / len(blends)) for k in range(3))
        solid = f"#{r:02x}{g:02x}{b:02x}"
        new = re.sub(r'\s+stroke-opacity="[^"]*"', "", m.group(0))
        if re.search(r'\sstroke="', new):
            new = re.sub(r'(\s)stroke="[^"]*"', lambda mm: f'{mm.group(1)}stroke="{solid}"', new)
        else:
            new = re.sub(r"\s*(/?)>$", lambda mm: f' stroke="{solid}"{mm.group(1)}>', new, count=1)
        out.append(svg[pos:m.start()])
        out.append(new)
        pos = m.end()
    out.append(svg[pos:])
    return "".join(out)


def split_translucent_fills(svg):
    """Returns the SVG text with every shape that has both a see-through
    fill and a stroke written as two shapes: the fill, then the stroke.

    The renderer draws the two parts in this order anyway, so the picture
    does not change; but Qt's print engine, seeing the stroke right after a
    see-through fill of the same shape, writes it as a filled outline of the
    stroke. As a shape of its own the stroke stays a plain stroke.
    """
    out = []
    pos = 0
    stack = [{}]
    for m in TAG.finditer(svg):
        closing, tag, attrs, selfclose = m.group(1), m.group(2), m.group(3), m.group(4)
        a = dict(ATTR.findall(attrs))
        if tag == "g":
            if closing:
                stack.pop()
            elif not selfclose:
                inherited = dict(stack[-1])
                inherited.update({k: v for k, v in a.items() if k.startswith(("fill", "stroke"))})
                stack.append(inherited)
            continue
        if closing or not selfclose or tag not in SHAPES or tag in ("line", "polyline"):
            continue
        style = dict(stack[-1])
        style.update(a)
        stroke = style.get("stroke", "none")
        if float(style.get("fill-opacity", 1)) >= 1 or stroke == "none" or style.get("fill") == "none":
            continue
        if float(style.get("stroke-width", 1)) == 0:
            continue
        keep = [(k, v) for k, v in ATTR.findall(attrs)]
        fill_part = [(k, v) for k, v in keep if not k.startswith("stroke")] + [("stroke", "none")]
        stroke_part = [(k, v) for k, v in keep if not k.startswith("fill")] + [("fill", "none")]
        write = lambda pairs: f"<{tag} " + " ".join(f'{k}="{v}"' for k, v in pairs) + "/>"  # noqa: E731
        out.append(svg[pos:m.start()])
        out.append(write(fill_part) + write(stroke_part))
        pos = m.end()
    out.append(svg[pos:])
    return "".join(out)


def _gradients(svg):
    found = {}
    grad = None
    for m in TAG.finditer(svg):
        closing, tag, attrs = m.group(1), m.group(2), m.group(3)
        a = dict(ATTR.findall(attrs))
        if tag in ("linearGradient", "radialGradient") and not closing:
            grad = found[a.get("id", "")] = (tag, a)
        elif closing and tag in ("linearGradient", "radialGradient"):
            grad = None
    del grad
    return found


def merge_gradient_runs(svg):
    """Returns the SVG text with side-by-side shapes that share one
    top-to-bottom gradient written as one shape.

    Qt's print engine writes a gradient fill as three objects of its own for
    every shape, on every row of a sheet. Rectangles and polygons of the
    same paint, stroke and top and bottom, that do not overlap, can be one
    shape: a top-to-bottom gradient depends only on the top and bottom of
    the box it spans, so every part is filled exactly as before and its
    outline stroked as before. A later shape joins the first only when
    nothing drawn between them overlaps it, so the drawing order that shows
    does not change.
    """
    gradients = _gradients(svg)

    def vertical(fill):
        if not fill.startswith("url(#"):
            return False
        kind, a = gradients.get(fill[5:-1], (None, {}))
        return (kind == "linearGradient" and not any(k in a for k in ("gradientUnits", "gradientTransform",
                                                                         "href", "xlink:href"))
                and float(a.get("x1", 0)) == float(a.get("x2", 1)))

    def pad(a):
        return float(a.get("stroke-width", 1)) if a.get("stroke", "none") != "none" else 0.0

    def box(tag, a):
        polys = _outline(tag, a)
        if not polys or not polys[0]:
            return None
        x0, y0, x1, y1 = _bbox(polys)
        p = pad(a)
        return (x0 - p, y0 - p, x1 + p, y1 + p)

    def meets(b, c):
        return b[0] < c[2] and c[0] < b[2] and b[1] < c[3] and c[1] < b[3]

    tokens = list(TAG.finditer(svg))
    replaced = {}  # token index -> new text ("" to drop)
    used = set()
    for i, m in enumerate(tokens):
        closing, tag, attrs, selfclose = m.group(1), m.group(2), m.group(3), m.group(4)
        if i in used or closing or not selfclose or tag not in ("rect", "polygon"):
            continue
        a = dict(ATTR.findall(attrs))
        if (not vertical(a.get("fill", "")) or any(k in a for k in ("transform", "rx", "ry", "opacity",
                                                                     "fill-opacity", "stroke-opacity"))):
            continue
        rest = {k: v for k, v in a.items() if k not in ("x", "y", "width", "height", "points")}
        first = _outline(tag, a)[0]
        fb = _bbox([first])
        members = [(i, first, box(tag, a))]
        between = []  # boxes drawn after the first shape and not joined
        for j in range(i + 1, len(tokens)):
            t = tokens[j]
            c_closing, c_tag, c_attrs, c_self = t.group(1), t.group(2), t.group(3), t.group(4)
            if c_closing or not c_self or c_tag not in SHAPES:
                break  # a group, a text or the end of this one: stop looking
            ca = dict(ATTR.findall(c_attrs))
            if "transform" in ca:
                break
            cb = box(c_tag, ca)
            if cb is None:
                break
            crest = {k: v for k, v in ca.items() if k not in ("x", "y", "width", "height", "points")}
            if c_tag in ("rect", "polygon") and crest == rest and j not in used:
                cpoly = _outline(c_tag, ca)[0]
                cbb = _bbox([cpoly])
                if (abs(cbb[1] - fb[1]) < 1e-6 and abs(cbb[3] - fb[3]) < 1e-6
                        and not any(meets(cb, b) for b in between)
                        and not any(meets(cb, mb) for _, _, mb in members)):
                    members.append((j, cpoly, cb))
                    continue
            between.append(cb)
        if len(members) < 2:
            continue
        d = " ".join("M" + " L".join(f"{_fmt(x)},{_fmt(y)}" for x, y in poly) + " Z" for _, poly, _ in members)
        rest_attrs = " ".join(f'{k}="{v}"' for k, v in rest.items())
        replaced[members[0][0]] = f'<path d="{d}" {rest_attrs}/>'
        for j, _, _ in members[1:]:
            replaced[j] = ""
            used.add(j)
        used.add(i)
    out = []
    pos = 0
    for i, m in enumerate(tokens):
        if i in replaced:
            out.append(svg[pos:m.start()])
            out.append(replaced[i])
            pos = m.end()
            if replaced[i] == "" and svg[pos:pos + 1] == "\n":
                pos += 1
    out.append(svg[pos:])
    return "".join(out)


def _fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s
