"""Stylised national motifs for the coin strips.

Every motif is drawn in a -100..100 square and scaled onto the coin, in the
coin's darker "struck" tone. The drawings are our own simplified emblems of
each country's coin themes (flowers, buildings, ships, heraldic animals,
profiles), never copies of the coins' engravings.
"""

import math

from .svg import circle, ellipse, group, line, num, path, poly, rect, text


def _g(children, cx, cy, r):
    return group(children, transform=f"translate({num(cx)},{num(cy)}) scale({num(r / 100.0)})")


def _f(c, op=0.55):
    return dict(fill=c, fill_opacity=op, stroke=c, stroke_width=3, stroke_linejoin="round")


def _s(c, w=3):
    return dict(fill="none", stroke=c, stroke_width=w, stroke_linecap="round", stroke_linejoin="round")


def legend(s, c, y=86, size=16):
    return text(0, y, s, size, anchor="middle", weight="bold", fill=c)


# ------------------------------------------------------------- portraits

HEAD = ("M-8,-78 C26,-82 48,-58 50,-30 L53,-18 L66,2 L55,8 L57,16 L52,21 L55,28 L49,36 "
        "C49,46 40,54 28,56 L22,70 C25,80 32,88 42,95 L-50,95 C-40,80 -34,70 -32,55 "
        "C-56,40 -62,10 -58,-20 C-55,-58 -38,-76 -8,-78 Z")


def profile(c, style="plain", flip=False):
    o = [path(HEAD, **_f(c, 0.4)), ellipse(-6, 0, 8, 12, **_s(c, 2.5)), line(34, -20, 44, -20, **_s(c, 3))]
    if style in ("plain", "king"):
        for k in range(5):
            o.append(path(f"M{-50 + k * 9},{-50 + k * 4} Q{-20 + k * 8},{-80 + k * 3} {20 + k * 2},{-62 + k * 8}",
                          **_s(c, 2)))
        if style == "king":
            o.append(path("M-50,95 L-20,70 L10,84 L42,95", **_s(c, 3)))
    elif style == "queen":
        o.append(path("M-10,-82 C30,-92 58,-60 46,-34 C30,-50 0,-56 -20,-40 C-50,-20 -62,10 -50,40 "
                      "C-70,20 -72,-40 -10,-82 Z", **_f(c, 0.7)))
        for k in range(4):
            o.append(path(f"M{-56 + k * 6},{-30 + k * 18} q16,-10 30,0", **_s(c, 2)))
    elif style == "wig":
        o.append(path("M-8,-80 C30,-84 48,-60 48,-40 C20,-54 -20,-52 -40,-30 C-60,-10 -62,20 -44,44 "
                      "C-66,30 -70,-50 -8,-80 Z", **_f(c, 0.7)))
        for yy in (-20, 0, 20):
            o.append(ellipse(-44, yy, 10, 7, **_s(c, 2.5)))
        o.append(path("M-52,44 L-80,70 M-52,44 L-70,78", **_s(c, 4)))
    elif style == "woman":
        o.append(path("M-10,-82 C30,-90 56,-60 48,-36 C20,-56 -20,-48 -30,-20 C-40,20 -20,60 -60,95 "
                      "C-90,60 -80,-50 -10,-82 Z", **_f(c, 0.7)))
        for k in range(4):
            o.append(path(f"M{-40 + k * 8},-40 C{-60 + k * 8},0 {-40 + k * 6},40 {-70 + k * 10},90", **_s(c, 2)))
    elif style == "cap":
        o.append(path("M-56,-10 C-70,-60 -30,-96 20,-86 C50,-80 62,-64 56,-50 C40,-40 10,-48 -10,-50 "
                      "C-30,-40 -40,-20 -56,-10 Z", **_f(c, 0.75)))
        o.append(path("M56,-50 C70,-56 74,-40 62,-34", **_s(c, 3)))
        o.append(path("M-30,40 C-40,60 -60,70 -80,60 C-70,40 -60,20 -50,0", **_f(c, 0.5)))
    elif style == "ruff":
        for k in range(7):
            o.append(ellipse(-40 + k * 14, 78, 9, 12, **_s(c, 2.5)))
        o.append(path("M50,36 C40,60 20,62 5,55 C10,45 30,40 50,36 Z", **_f(c, 0.7)))
        o.append(path("M40,20 C46,14 56,18 60,12", **_s(c, 2.5)))
    elif style == "beard":
        o.append(path("M52,24 C54,56 30,66 10,62 C0,50 10,40 22,40 C36,40 44,30 52,24 Z", **_f(c, 0.75)))
        o.append(path("M-50,-40 C-30,-80 20,-86 46,-50", **_s(c, 5)))
    elif style == "laurel":
        o.append(path("M-58,-10 C-68,-70 0,-96 46,-52 C30,-46 10,-52 -10,-40 C-40,-26 -44,0 -58,-10 Z",
                      **_f(c, 0.75)))
        for k in range(6):
            a = math.radians(200 + k * 22)
            px, py = 5 + 62 * math.cos(a), -20 + 62 * math.sin(a)
            o.append(ellipse(px, py, 9, 4, transform=f"rotate({num(k * 22 + 110)},{num(px)},{num(py)})",
                             **_f(c, 0.8)))
    g = group(o, transform="scale(-1,1)") if flip else group(o)
    return [g]


# ------------------------------------------------------------------ plants

def gentian(c):
    o = [path("M0,90 L0,10", **_s(c, 4))]
    for ang in (-28, 0, 28):
        o.append(group([path("M-16,-70 L-20,0 Q0,16 20,0 L16,-70 L8,-58 L0,-72 L-8,-58 Z", **_f(c, 0.55))],
                       transform=f"rotate({ang},0,10) translate(0,-4)"))
    o.append(path("M0,60 C-30,50 -50,60 -60,80 M0,60 C30,50 50,60 60,80", **_s(c, 4)))
    return o


def edelweiss(c):
    o = []
    for k in range(10):
        a = k * 36
        o.append(ellipse(0, -42, 11, 30, transform=f"rotate({a})", **_f(c, 0.45)))
    for k in range(6):
        a = math.radians(k * 60)
        o.append(circle(14 * math.cos(a), 14 * math.sin(a), 9, **_f(c, 0.8)))
    o.append(circle(0, 0, 8, **_f(c, 0.9)))
    return o


def primrose(c):
    o = []
    for k in range(5):
        o.append(path("M0,0 C-30,-30 -26,-70 -10,-74 L0,-64 L10,-74 C26,-70 30,-30 0,0 Z",
                      transform=f"rotate({k * 72})", **_f(c, 0.5)))
    o.append(circle(0, 0, 10, **_f(c, 0.9)))
    return o


def oak(c):
    o = [path("M-60,80 C-20,40 0,0 10,-60", **_s(c, 5))]
    leaf = ("M0,0 C-14,-10 -8,-20 -18,-28 C-8,-32 -12,-42 -20,-52 C-8,-56 -8,-66 -4,-80 "
            "C4,-66 8,-56 20,-52 C12,-42 8,-32 18,-28 C8,-20 14,-10 0,0 Z")
    o.append(group([path(leaf, **_f(c, 0.5))], transform="translate(10,-30) rotate(-10) scale(0.9)"))
    o.append(group([path(leaf, **_f(c, 0.5))], transform="translate(-10,20) rotate(-60)"))
    o.append(group([path(leaf, **_f(c, 0.5))], transform="translate(0,10) rotate(40) scale(0.8)"))
    for ax, ay in ((-40, 40), (-22, 56)):
        o.append(ellipse(ax, ay + 6, 9, 13, **_f(c, 0.7)))
        o.append(path(f"M{ax - 10},{ay - 2} Q{ax},{ay - 12} {ax + 10},{ay - 2} Z", **_f(c, 0.9)))
    return o


def cloudberry(c):
    o = [path("M0,90 L0,30", **_s(c, 4))]
    for s in (-1, 1):
        o.append(path(f"M0,60 C{s * 30},40 {s * 70},50 {s * 80},80 C{s * 50},86 {s * 20},80 0,60 Z", **_f(c, 0.4)))
    for (px, py) in ((0, -28), (-14, -14), (14, -14), (-20, -36), (20, -36), (0, -52), (-8, 0), (8, 0),
                     (-12, -56), (12, -56), (0, -10)):
        o.append(circle(px, py, 11, **_f(c, 0.6)))
    o.append(path("M-20,20 L0,30 L20,20", **_s(c, 3)))
    return o


# --------------------------------------------------------------- buildings

def spire_church(c):
    o = [rect(-60, 10, 90, 70, **_f(c, 0.35)), poly([(-66, 10), (-15, -40), (36, 10)], **_f(c, 0.6))]
    for k in range(6):
        o.append(line(-58 + k * 15, 20, -58 + k * 15, 50, **_s(c, 2)))
    o.append(rect(34, -20, 26, 100, **_f(c, 0.45)))
    o.append(poly([(32, -20), (47, -96), (62, -20)], **_f(c, 0.7)))
    for yy in (0, 30):
        o.append(path(f"M40,{yy + 14} L40,{yy} Q47,{yy - 8} 54,{yy} L54,{yy + 14} Z", **_f(c, 0.8)))
    return o


def palace(c):
    o = [rect(-85, 0, 170, 60, **_f(c, 0.35)), rect(-25, -30, 50, 90, **_f(c, 0.45)),
         path("M-25,-30 Q0,-64 25,-30 Z", **_f(c, 0.7))]
    for s in (-1, 1):
        o.append(path(f"M{s * 85},0 Q{s * 70},-20 {s * 55},0 Z", **_f(c, 0.6)))
    for k in range(9):
        xx = -78 + k * 19.5
        o.append(rect(xx, 14, 8, 16, **_f(c, 0.8)))
        o.append(rect(xx, 38, 8, 14, **_f(c, 0.8)))
    o.append(line(-90, 60, 90, 60, **_s(c, 4)))
    return o


def leaf_dome(c):
    o = [rect(-60, 0, 120, 70, **_f(c, 0.35)), rect(-30, 0, 60, 70, **_f(c, 0.2))]
    o.append(circle(0, -30, 36, **_f(c, 0.5)))
    for k in range(18):
        a = math.radians(k * 20)
        o.append(circle(24 * math.cos(a), -30 + 24 * math.sin(a), 6, **_s(c, 2)))
    o.append(path("M-14,70 L-14,30 L14,30 L14,70", **_s(c, 3)))
    o.append(line(-70, 70, 70, 70, **_s(c, 4)))
    return o


def twin_towers(c):
    o = [rect(-30, -20, 60, 100, **_f(c, 0.3)), poly([(-30, -20), (0, -56), (30, -20)], **_f(c, 0.5))]
    for s in (-1, 1):
        o.append(rect(s * 50 - 18, -50, 36, 130, **_f(c, 0.4)))
        o.append(rect(s * 50 - 12, -78, 24, 30, **_f(c, 0.55)))
        o.append(poly([(s * 50 - 12, -78), (s * 50, -98), (s * 50 + 12, -78)], **_f(c, 0.7)))
        for yy in (-30, 0, 30):
            o.append(path(f"M{s * 50 - 6},{yy + 16} L{s * 50 - 6},{yy} Q{s * 50},{yy - 8} {s * 50 + 6},{yy} "
                          f"L{s * 50 + 6},{yy + 16} Z", **_f(c, 0.85)))
    o.append(path("M-14,80 L-14,30 Q0,14 14,30 L14,80", **_f(c, 0.7)))
    return o


def city_gate(c):
    o = [rect(-80, 70, 160, 8, **_f(c, 0.6)), rect(-84, -10, 168, 14, **_f(c, 0.6)),
         rect(-74, -24, 148, 14, **_f(c, 0.45))]
    for k in range(6):
        xx = -70 + k * 28
        o.append(rect(xx - 5, 4, 10, 66, **_f(c, 0.55)))
    # the chariot group on the attic
    o.append(rect(-26, -40, 52, 16, **_f(c, 0.6)))
    for k in range(4):
        o.append(path(f"M{-24 + k * 12},-40 l4,-22 l8,4 l-2,18 Z", **_f(c, 0.75)))
    o.append(path("M0,-40 L0,-74 M-6,-66 L6,-66", **_s(c, 3)))
    return o


def octagon_castle(c):
    o = []
    R = 62
    pts = [(R * math.cos(math.radians(22.5 + k * 45)), R * math.sin(math.radians(22.5 + k * 45))) for k in range(8)]
    o.append(poly(pts, **_f(c, 0.35)))
    inner = [(x * 0.55, y * 0.55) for x, y in pts]
    o.append(poly(inner, **_f(c, 0.15)))
    for x, y in pts:
        t = [(x + 15 * math.cos(math.radians(22.5 + k * 45)), y + 15 * math.sin(math.radians(22.5 + k * 45)))
             for k in range(8)]
        o.append(poly(t, **_f(c, 0.65)))
    return o


def tall_dome_tower(c):
    o = [rect(-50, 40, 100, 50, **_f(c, 0.4)), rect(-40, 10, 80, 30, **_f(c, 0.5)),
         poly([(-40, 10), (-10, -50), (10, -50), (40, 10)], **_f(c, 0.55)),
         rect(-10, -64, 20, 14, **_f(c, 0.7)), poly([(-8, -64), (0, -100), (8, -64)], **_f(c, 0.8))]
    for k in range(5):
        o.append(rect(-40 + k * 18, 52, 8, 26, **_f(c, 0.8)))
    return o


def amphitheatre(c):
    o = [path("M-90,80 L-90,-30 Q0,-70 90,-50 L90,80 Z", **_f(c, 0.35))]
    for row, (y0, y1) in enumerate(((-28, 8), (12, 44), (48, 80))):
        for k in range(7):
            xx = -80 + k * 24
            top = y0 - (6 if row == 0 else 0) + k * (2 if row == 0 else 0)
            o.append(path(f"M{xx},{y1} L{xx},{top + 10} Q{xx + 7},{top} {xx + 14},{top + 10} L{xx + 14},{y1} Z",
                          **_f(c, 0.8)))
        o.append(line(-90, y1 + 2, 90, y1 + 2, **_s(c, 2)))
    return o


# ---------------------------------------------------------------- figures

def sower(c):
    o = [circle(0, 0, 80, **_s(c, 2))]
    for k in range(12):
        a = math.radians(200 + k * 12)
        o.append(line(55 * math.cos(a) + 30, 55 * math.sin(a) + 20, 75 * math.cos(a) + 30, 75 * math.sin(a) + 20,
                      **_s(c, 2)))
    o.append(circle(-8, -52, 11, **_f(c, 0.8)))
    o.append(path("M-8,-40 C-20,-20 -24,10 -20,40 L-40,90 L-26,92 L-6,50 L10,92 L24,90 L6,36 "
                  "C10,10 8,-20 -8,-40 Z", **_f(c, 0.6)))
    o.append(path("M-10,-30 C10,-30 30,-20 44,-36", **_s(c, 5)))
    o.append(path("M-16,-20 C-30,0 -24,10 -12,14", **_s(c, 5)))
    for k in range(5):
        o.append(circle(50 + k * 5, -40 + k * 6, 2.5, **_f(c, 0.9)))
    return o


def tree_hexagon(c):
    hexa = [(80 * math.cos(math.radians(k * 60 + 30)), 80 * math.sin(math.radians(k * 60 + 30))) for k in range(6)]
    o = [poly(hexa, **_s(c, 3)), path("M-6,62 L-4,10 L4,10 L6,62 Z", **_f(c, 0.8)), circle(0, -18, 38, **_f(c, 0.35))]
    for k in range(9):
        a = math.radians(200 + k * 17)
        o.append(line(0, 10, 30 * math.cos(a), -10 + 30 * math.sin(a), **_s(c, 2.5)))
    o.append(text(-62, 10, "R", 26, anchor="middle", weight="bold", fill=c))
    o.append(text(62, 10, "F", 26, anchor="middle", weight="bold", fill=c))
    return o


def eagle(c):
    """A heraldic eagle: spread wings ending in feather fingers, fanned tail, head turned."""
    wing = ("M12,-30 C30,-52 58,-62 86,-56 L80,-44 L90,-38 L78,-28 L86,-20 L72,-12 L78,-2 L62,2 "
            "L64,12 L46,10 C34,8 22,4 14,0 Z")
    o = [path(wing, **_f(c, 0.55)), group([path(wing, **_f(c, 0.55))], transform="scale(-1,1)")]
    for k in range(4):
        o.append(path(f"M{20 + k * 14},{-30 - k * 4} L{34 + k * 14},{-8 + k * 2}", **_s(c, 1.6)))
        o.append(path(f"M{-20 - k * 14},{-30 - k * 4} L{-34 - k * 14},{-8 + k * 2}", **_s(c, 1.6)))
    o.append(path("M-16,-26 C-20,0 -18,30 -10,46 L10,46 C18,30 20,0 16,-26 C10,-36 -10,-36 -16,-26 Z",
                  **_f(c, 0.65)))
    o.append(path("M-10,-30 C-14,-46 -4,-58 8,-56 C16,-54 20,-48 24,-44 L14,-40 C10,-38 8,-34 6,-30 Z",
                  **_f(c, 0.75)))
    o.append(circle(6, -48, 2.2, fill=c))
    o.append(path("M-12,44 L-26,76 L-14,70 L-8,84 L0,70 L8,84 L14,70 L26,76 L12,44 Z", **_f(c, 0.6)))
    for s_ in (-1, 1):
        o.append(path(f"M{s_ * 10},40 L{s_ * 24},56 M{s_ * 24},56 l{s_ * 6},-2 M{s_ * 24},56 l{s_ * 2},6",
                      **_s(c, 3)))
    return o


def lion(c):
    """A crowned lion rampant holding a sword, facing left as in heraldry."""
    body = dict(fill="none", stroke=c, stroke_width=13, stroke_linecap="round", stroke_linejoin="round",
                stroke_opacity=0.75)
    o = [path("M-10,-20 C0,0 8,20 12,36", **dict(body, stroke_width=30))]
    mane = []
    for k in range(14):
        a = math.radians(k * 360 / 14)
        rr = 27 if k % 2 == 0 else 19
        mane.append((-22 + rr * math.cos(a), -46 + rr * math.sin(a)))
    o.append(poly(mane, **_f(c, 0.55)))
    o.append(ellipse(-36, -46, 17, 13, **_f(c, 0.7)))
    o.append(path("M-52,-44 L-60,-40 L-52,-36", **_s(c, 2.5)))
    o.append(circle(-38, -50, 2.2, fill=c))
    o.append(poly([(-44, -62), (-40, -76), (-34, -66), (-28, -80), (-22, -66), (-16, -76), (-14, -60)],
                  **_f(c, 0.85)))
    # fore legs raised, one holding the sword
    o.append(path("M-16,-18 L-46,-30 L-60,-26", **body))
    o.append(path("M-10,0 L-44,6 L-56,16", **body))
    o.append(path("M-62,-20 L-56,-98", **_s(c, 4)))
    o.append(path("M-70,-34 L-50,-30", **_s(c, 4)))
    # hind legs and tail
    o.append(path("M10,34 L-6,58 L-26,84", **dict(body, stroke_width=15)))
    o.append(path("M18,36 L34,60 L28,86", **dict(body, stroke_width=15)))
    o.append(path("M20,30 C56,30 60,-12 44,-30", **_s(c, 5)))
    o.append(path("M44,-30 l-8,-10 l12,2 l-2,-12 l8,12 Z", **_f(c, 0.8)))
    o.append(line(-70, 90, 70, 90, **_s(c, 3)))
    return o


def swans(c):
    o = [path("M-90,60 Q-45,50 0,60 T90,60", **_s(c, 3))]
    for (dx, dy, sc) in ((-20, -10, 1.0), (20, 20, 0.8)):
        o.append(group([path("M-40,0 C-10,-6 10,-4 30,-12 L50,-16 L34,-6 C20,2 0,6 -40,0 Z", **_f(c, 0.6)),
                        path("M-10,-2 C0,-40 30,-50 40,-60 C26,-36 16,-20 10,-4 Z", **_f(c, 0.5)),
                        path("M-10,2 C0,30 20,40 34,48 C24,28 16,16 10,4 Z", **_f(c, 0.4))],
                       transform=f"translate({dx},{dy}) scale({sc})"))
    return o


def ship(c, kind):
    o = [path("M-90,60 Q-45,52 0,60 T90,60", **_s(c, 2.5))]
    if kind == 0:  # a trireme
        o.append(path("M-80,20 L70,20 L90,0 L80,34 L-70,34 Z", **_f(c, 0.6)))
        for k in range(12):
            o.append(line(-66 + k * 11, 34, -74 + k * 11, 56, **_s(c, 2)))
        o.append(line(0, 20, 0, -70, **_s(c, 3)))
        o.append(path("M-34,-60 L34,-60 L30,10 L-30,10 Z", **_f(c, 0.4)))
    elif kind == 1:  # a corvette under sail
        o.append(path("M-76,24 L76,24 L64,46 L-64,46 Z", **_f(c, 0.6)))
        for mx, mh in ((-36, 80), (0, 96), (36, 76)):
            o.append(line(mx, 24, mx, 24 - mh, **_s(c, 2.5)))
            for k in range(3):
                yy = 24 - mh + 10 + k * (mh - 16) / 3
                o.append(path(f"M{mx - 18 + k * 2},{yy} L{mx + 18 - k * 2},{yy} L{mx + 15},{yy + 18} "
                              f"L{mx - 15},{yy + 18} Z", **_f(c, 0.35)))
    else:  # a tanker
        o.append(path("M-90,16 L80,16 L92,0 L84,44 L-84,44 Z", **_f(c, 0.6)))
        o.append(rect(-78, -24, 34, 40, **_f(c, 0.6)))
        o.append(rect(-70, -44, 12, 20, **_f(c, 0.8)))
        for k in range(5):
            o.append(circle(-30 + k * 24, 8, 7, **_f(c, 0.4)))
    return o


def owl(c):
    o = [ellipse(0, 16, 40, 56, **_f(c, 0.5)), circle(-17, -16, 15, **_s(c, 3)), circle(17, -16, 15, **_s(c, 3)),
         circle(-17, -16, 5, **_f(c, 0.95)), circle(17, -16, 5, **_f(c, 0.95)),
         path("M-4,-4 L0,8 L4,-4 Z", **_f(c, 0.9)), path("M-36,-36 L-30,-56 L-18,-38", **_f(c, 0.7)),
         path("M36,-36 L30,-56 L18,-38", **_f(c, 0.7)), path("M60,-70 Q40,-50 44,-20", **_s(c, 3))]
    for k in range(4):
        o.append(ellipse(58 - k * 4, -64 + k * 14, 8, 4, **_f(c, 0.7)))
    for k in range(3):
        o.append(path(f"M{-24 + k * 4},{24 + k * 12} q24,10 48,0", **_s(c, 2)))
    return o


def bull_rider(c):
    o = [path("M-70,10 C-60,-14 30,-18 50,-8 L70,-24 L76,-14 L66,4 C70,20 60,30 40,30 L40,70 L30,70 L26,34 "
              "L-30,34 L-40,70 L-50,70 L-52,30 C-70,30 -80,24 -70,10 Z", **_f(c, 0.5)),
         path("M62,-20 Q66,-40 56,-44 M70,-22 Q80,-40 74,-46", **_s(c, 3)),
         path("M-70,10 Q-90,20 -86,50", **_s(c, 3)),
         circle(-8, -54, 10, **_f(c, 0.7)), path("M-8,-44 C-24,-30 -26,-12 -20,-10 L10,-10 C10,-24 4,-36 -8,-44 Z",
                                                  **_f(c, 0.6)),
         path("M-20,-44 C-50,-60 -70,-40 -80,-60", **_s(c, 3))]
    return o


def futurist(c):
    o = [path("M-20,-80 L10,-76 L20,-40 L50,-30 L40,0 L60,40 L76,84 L40,84 L30,50 L0,30 L-20,84 L-56,84 "
              "L-30,20 L-50,-10 L-30,-40 Z", **_f(c, 0.5))]
    for k in range(4):
        o.append(path(f"M{-40 + k * 20},{-60 + k * 30} q20,-10 40,6", **_s(c, 2.5)))
    return o


def horseman(c):
    o = [path("M-60,0 C-50,-20 30,-24 46,-14 L66,-40 L78,-34 L66,-6 C70,10 60,20 46,20 L50,70 L40,70 L32,26 "
              "L-30,26 L-40,70 L-50,70 L-48,20 C-62,18 -70,12 -60,0 Z", **_f(c, 0.5)),
         path("M-66,4 Q-86,20 -80,50", **_s(c, 4)),
         circle(-2, -64, 10, **_f(c, 0.7)),
         path("M-2,-54 C-16,-44 -18,-30 -14,-18 L14,-18 C14,-32 10,-44 -2,-54 Z", **_f(c, 0.6)),
         path("M8,-46 L40,-56", **_s(c, 4)), path("M-10,-18 L-16,10 M10,-18 L16,8", **_s(c, 4))]
    return o


def vitruvian(c):
    o = [circle(0, 6, 78, **_s(c, 3)), rect(-62, -50, 124, 124, **_s(c, 3)),
         circle(0, -44, 11, **_f(c, 0.7)), path("M0,-33 L0,20", **_s(c, 6))]
    # two positions of the arms and of the legs
    o.append(path("M-62,-24 L0,-24 L62,-24", **_s(c, 4)))
    o.append(path("M-54,-58 L0,-24 L54,-58", **_s(c, 4)))
    o.append(path("M-14,74 L0,20 L14,74", **_s(c, 5)))
    o.append(path("M-46,70 L0,20 L46,70", **_s(c, 4)))
    return o


def harp(c):
    """The Irish harp: a curved neck, a straight fore-pillar and strings between."""
    neck = [(-44, -40), (-30, -66), (-8, -70), (10, -60), (30, -46), (50, -52), (64, -72)]

    def neck_y(px):
        for (x0, y0), (x1, y1) in zip(neck, neck[1:]):
            if x0 <= px <= x1:
                return y0 + (y1 - y0) * (px - x0) / (x1 - x0)
        return neck[-1][1]

    def pillar_y(px):
        # the fore-pillar runs from (60,-40) down to (-38,80)
        return -40 + (px - 60) * (80 + 40) / (-38 - 60)

    o = [path("M-50,86 L-44,-40 C-40,-70 -10,-80 10,-60 C30,-40 50,-50 64,-72 C66,-56 62,-46 56,-38 L-38,80 Z",
              **_f(c, 0.2))]
    for k in range(11):
        px = -34 + k * 8.5
        top, bottom = neck_y(px) + 4, min(pillar_y(px) - 3, 82)
        if bottom > top + 4:
            o.append(line(px, top, px, bottom, **_s(c, 1.6)))
    o.append(path("M-50,86 L-44,-40 C-40,-70 -10,-80 10,-60 C30,-40 50,-50 64,-72", **_s(c, 7)))
    o.append(path("M64,-72 C66,-56 62,-46 56,-38 L-38,80", **_s(c, 6)))
    o.append(circle(-46, -50, 6, **_f(c, 0.8)))
    return o


def seal_cross(c):
    o = [circle(0, 0, 60, **_s(c, 3)), path("M-8,-50 L8,-50 L8,-8 L50,-8 L50,8 L8,8 L8,50 L-8,50 L-8,8 L-50,8 "
                                            "L-50,-8 L-8,-8 Z", **_f(c, 0.55))]
    for a in range(0, 360, 30):
        px, py = 72 * math.cos(math.radians(a)), 72 * math.sin(math.radians(a))
        o.append(circle(px, py, 4, **_f(c, 0.8)))
    for px, py in ((-28, -28), (28, -28), (-28, 28), (28, 28)):
        o.append(circle(px, py, 6, **_f(c, 0.8)))
    return o


def seal_shields(c, castles):
    o = [path("M-30,-40 L30,-40 L30,10 Q30,44 0,50 Q-30,44 -30,10 Z", **_s(c, 3))]
    for px, py in ((0, -20), (-14, 2), (0, 2), (14, 2), (0, 24)):
        o.append(path(f"M{px - 6},{py - 8} L{px + 6},{py - 8} L{px + 6},{py + 2} Q{px},{py + 10} {px - 6},{py + 2} Z",
                      **_f(c, 0.7)))
    for k in range(castles):
        a = math.radians(-90 + k * 360 / castles)
        px, py = 68 * math.cos(a), 68 * math.sin(a)
        o.append(path(f"M{px - 7},{py + 7} L{px - 7},{py - 5} L{px - 4},{py - 5} L{px - 4},{py - 8} L{px - 1},{py - 8} "
                      f"L{px - 1},{py - 5} L{px + 1},{py - 5} L{px + 1},{py - 8} L{px + 4},{py - 8} L{px + 4},{py - 5} "
                      f"L{px + 7},{py - 5} L{px + 7},{py + 7} Z", **_f(c, 0.7)))
    return o


def crowned_letter(c, letter):
    return [poly([(-20, -60), (20, -60), (24, -82), (12, -72), (0, -86), (-12, -72), (-24, -82)], **_f(c, 0.7)),
            text(0, 0, letter, 70, anchor="middle", weight="bold", fill=c)]


# ------------------------------------------------------- countries' coins

def _country(code, i, c):
    """The drawing and a short legend for coin i (0 = 1 cent ... 7 = 2 euro)."""
    if code == "at":
        return [[gentian, edelweiss, primrose][i](c)] if i < 3 else \
            [[spire_church, palace, leaf_dome][i - 3](c)] if i < 6 else \
            [profile(c, "wig" if i == 6 else "woman")]
    if code == "be":
        return [[group(profile(c, "king"), transform="translate(-16,-6) scale(0.8)"),
                 group(crowned_letter(c, "A"), transform="translate(64,-8) scale(0.45)"),
                 text(62, 40, "BE", 18, anchor="middle", weight="bold", fill=c)]]
    if code == "es":
        if i < 3:
            return [twin_towers(c), [legend("ESPAÑA", c, 96, 16)]]
        return [[group(profile(c, "ruff" if i < 6 else "king"), transform="translate(0,-10) scale(0.82)")],
                [legend("ESPAÑA", c, 92, 16)]]
    if code == "fi":
        if i < 6:
            return [lion(c)]
        return [swans(c) if i == 6 else cloudberry(c)]
    if code == "fr":
        if i < 3:
            return [[group(profile(c, "cap"), transform="translate(-8,-4) scale(0.88)")],
                    [text(62, 52, "RF", 18, anchor="middle", weight="bold", fill=c)]]
        if i < 6:
            return [sower(c)]
        return [tree_hexagon(c)]
    if code == "de":
        return [[oak, oak, oak, city_gate, city_gate, city_gate, eagle, eagle][i](c)]
    if code == "gr":
        if i < 3:
            return [ship(c, i)]
        if i < 6:
            return [profile(c, "beard")]
        return [owl(c) if i == 6 else bull_rider(c)]
    if code == "it":
        fn = [octagon_castle, tall_dome_tower, amphitheatre, lambda k: profile(k, "woman"), futurist, horseman,
              vitruvian, lambda k: profile(k, "laurel")][i]
        return [fn(c)]
    if code == "ie":
        return [harp(c), [legend("éire", c, 94, 16)]]
    if code == "lu":
        return [[group(profile(c, "king", flip=True), transform="translate(0,-10) scale(0.82)")],
                [legend("LËTZEBUERG", c, 92, 13)]]
    if code == "nl":
        return [[group(profile(c, "queen"), transform="translate(0,-10) scale(0.82)")],
                [legend("NEDERLANDEN", c, 92, 12)]]
    if code == "pt":
        if i < 3:
            return [seal_cross(c), [legend("PORTUGAL", c, 96, 14)]]
        return [seal_shields(c, 7 if i >= 6 else 5), [legend("PORTUGAL", c, 96, 14)]]
    raise ValueError(code)


def motif(code, i, cx, cy, r, c):
    parts = []
    for p in _country(code, i, c):
        parts += p if isinstance(p, list) else [p]
    return [_g(parts, cx, cy, r * 0.92)]
