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


def waves(x, y, w, amp, period, step=None):
    """A wavy line (a sine) as path data, for water.

    One cubic curve per half period, within 1 % of the amplitude of the sine
    (closer than short straight pieces were), and far fewer numbers for a
    printer to carry. `step` is no longer used.
    """
    k = 2 * math.pi / period
    # Control points of the best cubic through half a sine, in units of
    # the sine's own phase and amplitude.
    a = 1.346

    def at(px):
        return y + amp * math.sin(k * (px - x)), amp * k * math.cos(k * (px - x))

    d = [f"M{num(x)},{num(y)}"]
    n = 0
    while x + (n + 1) * period / 2 <= x + w + 1e-6:
        x0, x1 = x + n * period / 2, x + (n + 1) * period / 2
        up = amp if n % 2 == 0 else -amp
        d.append(f"C{num(x0 + a / k)},{num(y + up * a)} {num(x1 - a / k)},{num(y + up * a)} {num(x1)},{num(y)}")
        n += 1
    x0 = x + n * period / 2
    if x + w - x0 > 1e-6:
        # The rest, shorter than half a period: matched in slope at both ends.
        (ya, sa), (yb, sb) = at(x0), at(x + w)
        t = (x + w - x0) / 3
        d.append(f"C{num(x0 + t)},{num(ya + sa * t)} {num(x + w - t)},{num(yb - sb * t)} {num(x + w)},{num(yb)}")
    return " ".join(d)
