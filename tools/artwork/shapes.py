"""Architectural shapes shared by the note faces and the background tile."""

import math

from .svg import num


def round_arch(xl, xr, ys, yb):
    """Outline of a round-arched opening: sides from yb up to the springing ys."""
    r = (xr - xl) / 2
    return (f"M{num(xl)},{num(yb)} L{num(xl)},{num(ys)} A{num(r)},{num(r)} 0 0 1 {num(xr)},{num(ys)} "
            f"L{num(xr)},{num(yb)} Z")


def round_arch_top(xl, xr, ys):
    r = (xr - xl) / 2
    return ys - r


def pointed_arch(xl, xr, ys, yb, k=1.0):
    """A pointed (gothic) arch; k=1 is the equilateral arch."""
    w = xr - xl
    r = w * k
    xm = (xl + xr) / 2
    yt = ys - math.sqrt(r * r - (r - w / 2) ** 2)
    return (f"M{num(xl)},{num(yb)} L{num(xl)},{num(ys)} A{num(r)},{num(r)} 0 0 1 {num(xm)},{num(yt)} "
            f"A{num(r)},{num(r)} 0 0 1 {num(xr)},{num(ys)} L{num(xr)},{num(yb)} Z")


def pointed_top(xl, xr, ys, k=1.0):
    w = xr - xl
    r = w * k
    return ys - math.sqrt(r * r - (r - w / 2) ** 2)


def segment_arch(xl, xr, ys, yb, rise):
    """A flat (segmental) arch rising `rise` above the springing."""
    half = (xr - xl) / 2
    r = (half * half + rise * rise) / (2 * rise)
    return (f"M{num(xl)},{num(yb)} L{num(xl)},{num(ys)} A{num(r)},{num(r)} 0 0 1 {num(xr)},{num(ys)} "
            f"L{num(xr)},{num(yb)} Z")


def ellipse_arch(xl, xr, ys, yb, rise):
    rx = (xr - xl) / 2
    return (f"M{num(xl)},{num(yb)} L{num(xl)},{num(ys)} A{num(rx)},{num(rise)} 0 0 1 {num(xr)},{num(ys)} "
            f"L{num(xr)},{num(yb)} Z")


def waves(x, y, w, amp, period, step=3.0):
    """A wavy line as path data, for water."""
    pts = []
    n = max(2, int(w / step))
    for i in range(n + 1):
        px = x + w * i / n
        pts.append((px, y + amp * math.sin(2 * math.pi * (px - x) / period)))
    return "M" + " L".join(f"{num(a)},{num(b)}" for a, b in pts)
