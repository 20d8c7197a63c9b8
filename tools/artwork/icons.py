"""Toolbar icons (32 x 32), the about dialog's flags and pictures, and the
program icon."""

import math

from . import flags
from .svg import circle, document, ellipse, group, line, linear, path, poly, radial, rect, star, star_circle, text


def _printer(sheet):
    """A desktop printer with a sheet standing out of its top; `sheet` draws on the sheet (x, y, w, h)."""
    defs = [linear("body", [(0, "#f2f3f5"), (0.55, "#c3c7cd"), (1, "#7d838b")]),
            linear("tray", [(0, "#5b616a"), (1, "#2f3338")])]
    o = [rect(7.5, 0.5, 17, 16, fill="#ffffff", stroke="#6b6b6b", stroke_width=0.6)]
    o += sheet(7.5, 0.5, 17, 14.5)
    o.append(path("M3,15 L29,15 Q31,15 31,17 L31,25 Q31,27 29,27 L3,27 Q1,27 1,25 L1,17 Q1,15 3,15 Z",
                  fill="url(#body)", stroke="#3c4047", stroke_width=0.9))
    o.append(rect(6, 14.2, 20, 2.6, fill="url(#tray)"))
    o.append(rect(5, 21, 22, 4, rx=0.8, fill="#4a4f57"))
    o.append(rect(7, 22, 18, 1.2, fill="#f5f5f5"))
    o.append(circle(27.2, 18.6, 1.2, fill="#3bd33b", stroke="#1f7a1f", stroke_width=0.4))
    o.append(rect(3, 27, 4, 2, fill="#3c4047"))
    o.append(rect(25, 27, 4, 2, fill="#3c4047"))
    return o, defs


def icon_print():
    def note(x, y, w, h):
        return [rect(x + 1, y + 1.3, w - 2, h - 2.6, fill="#8fd18a", stroke="#2f7a36", stroke_width=0.5),
                circle(x + 3.6, y + 4, 1.7, fill="#003399"),
                text(x + w / 2 + 1.5, y + 11.2, "\u20ac", 10, anchor="middle", weight="bold", fill="#1d5926")]
    o, defs = _printer(note)
    return document(32, 32, o, defs, title="print")


def icon_printer_setup():
    def question(x, y, w, h):
        return [text(x + w / 2, y + 13.4, "?", 15.5, anchor="middle", weight="bold", fill="#1565d8",
                     stroke="#0b3f8f", stroke_width=0.4)]
    o, defs = _printer(question)
    return document(32, 32, o, defs, title="printer settings")


def icon_stop():
    r = 15
    pts = [(16 + r * math.cos(math.radians(22.5 + k * 45)), 16 + r * math.sin(math.radians(22.5 + k * 45)))
           for k in range(8)]
    r2 = 13.3
    pts2 = [(16 + r2 * math.cos(math.radians(22.5 + k * 45)), 16 + r2 * math.sin(math.radians(22.5 + k * 45)))
            for k in range(8)]
    defs = [linear("red", [(0, "#ff4a4a"), (1, "#b00000")])]
    o = [poly(pts, fill="#ffffff", stroke="#7a0000", stroke_width=0.8),
         poly(pts2, fill="url(#red)"),
         text(16, 19.3, "STOP", 7.6, anchor="middle", weight="bold", fill="#ffffff")]
    return document(32, 32, o, defs, title="end")


def icon_help():
    defs = [linear("bubble", [(0, "#ffffff"), (1, "#dfe6ee")])]
    o = [path("M16,2 C24.8,2 31,7.4 31,14 C31,20.6 24.8,26 16,26 C14.6,26 13.3,25.9 12,25.6 L5,30.5 L7.2,23.6 "
              "C3.4,21.4 1,18 1,14 C1,7.4 7.2,2 16,2 Z", fill="url(#bubble)", stroke="#44505e", stroke_width=1),
         text(16, 21.6, "?", 19, anchor="middle", weight="bold", fill="#1565d8", stroke="#0b3f8f", stroke_width=0.4)]
    return document(32, 32, o, defs, title="help")


def icon_flag(code):
    return document(32, 32, flags.fitted(code, 1, 1, 30, 30, outline="#404040"), title=f"flag {code}")


def about_flag(code):
    return document(32, 20, flags.fitted(code, 0, 0, 32, 20, outline="#404040"), title=f"flag {code}")


def about_logo():
    """The distributor's badge: a rounded square with a stacked-coin sign."""
    defs = [linear("bg", [(0, "#2e6fd0"), (1, "#153c7a")]), radial("coin", [(0, "#fff2b0"), (0.7, "#e7bd3c"),
                                                                            (1, "#a37b12")])]
    o = [rect(1, 1, 30, 30, rx=6, fill="url(#bg)", stroke="#0e2a57", stroke_width=1)]
    for k in range(3):
        o.append(ellipse(16, 24 - k * 4, 9, 3, fill="url(#coin)", stroke="#7a5c0c", stroke_width=0.6))
    o.append(circle(16, 9.5, 6.5, fill="url(#coin)", stroke="#7a5c0c", stroke_width=0.7))
    o.append(star(16, 9.7, 3.4, fill="#7a5c0c"))
    return document(32, 32, o, defs, title="distributor")


def about_disk():
    """A 3.5-inch diskette whose label carries the maker's sign; texts sit on the label."""
    W, H = 356, 330
    defs = [linear("body", [(0, "#3d4f7a"), (1, "#1d2740")], x1=0, y1=0, x2=1, y2=1),
            linear("label", [(0, "#ffffff"), (1, "#eef1f6")]),
            linear("metal", [(0, "#eef0f2"), (0.5, "#b8bec6"), (1, "#8a9099")], x1=0, y1=0, x2=1, y2=0),
            radial("coin", [(0, "#fff2b0"), (0.7, "#e7bd3c"), (1, "#a37b12")])]
    # The picture fills the dialog edge to edge, so the diskette's cut corner
    # is drawn as a darker bevel rather than cut away.
    o = [rect(0, 0, W, H, fill="url(#body)"),
         poly([(W - 24, 0), (W, 0), (W, 24)], fill="#121826"),
         line(W - 24, 0, W, 24, stroke="#5a6b94", stroke_width=1.2)]
    # label: where the dialog writes its texts
    o.append(rect(28, 14, 300, 206, rx=6, fill="url(#label)", stroke="#9aa6bb", stroke_width=1))
    for k in range(9):
        o.append(line(44, 118 + k * 10.5, 312, 118 + k * 10.5, stroke="#dde3ee", stroke_width=0.8))
    o.append(rect(28, 14, 300, 14, fill="#b3261e"))
    # the maker's sign on the label: a coin with the circle of stars and a note
    o.append(rect(92, 36, 62, 32, rx=3, fill="#c4e5c2", stroke="#185321", stroke_width=1))
    o.append(text(123, 58, "€", 18, anchor="middle", weight="bold", fill="#185321"))
    o.append(circle(190, 52, 18, fill="url(#coin)", stroke="#7a5c0c", stroke_width=1))
    o.append(star_circle(190, 52, 12, 2.2, fill="#7a5c0c"))
    o.append(text(214, 59, "Numivo", 19, weight="bold", fill="#1d2740"))
    # metal shutter with its window, at the bottom edge
    o.append(rect(86, 232, 184, 98, fill="url(#metal)", stroke="#6d737b", stroke_width=1))
    o.append(rect(120, 250, 36, 64, rx=3, fill="#2a2f38"))
    o.append(rect(160, 234, 6, 94, fill="#9aa0a8"))
    # write-protect window and holes
    o.append(rect(14, 300, 16, 16, fill="#10151f", stroke="#4c5a7a", stroke_width=1))
    o.append(rect(326, 300, 16, 16, fill="#10151f", stroke="#4c5a7a", stroke_width=1))
    return document(W, H, o, defs, title="diskette")


def app_icon():
    """The program icon: a green note with a gold coin in front."""
    defs = [linear("note", [(0, "#d9f0d6"), (1, "#7cc27a")], x1=0, y1=0, x2=1, y2=1),
            radial("coin", [(0, "#fff2b0"), (0.7, "#e7bd3c"), (1, "#a37b12")], cx=0.4, cy=0.38, r=0.7)]
    o = [group([rect(16, 52, 200, 116, rx=10, fill="url(#note)", stroke="#185321", stroke_width=5),
                rect(30, 66, 50, 34, fill="#003399"), star_circle(55, 83, 11, 2.8, fill="#FFCC00"),
                text(200, 150, "100", 44, anchor="end", weight="bold", fill="#35963f", stroke="#185321",
                     stroke_width=1.4)],
               transform="rotate(-12,128,110)"),
         circle(168, 176, 64, fill="url(#coin)", stroke="#7a5c0c", stroke_width=5),
         circle(168, 176, 50, fill="none", stroke="#a37b12", stroke_width=2.5),
         text(168, 204, "€", 80, anchor="middle", weight="bold", fill="#7a5c0c")]
    return document(256, 256, o, defs, title="Numivo")


def files():
    out = {
        "icon_print.svg": icon_print(),
        "icon_printer_setup.svg": icon_printer_setup(),
        "icon_stop.svg": icon_stop(),
        "icon_help.svg": icon_help(),
        "about_disk.svg": about_disk(),
        "about_logo.svg": about_logo(),
        "app_icon.svg": app_icon(),
    }
    for code in ("de", "gb", "es", "it"):
        out[f"icon_flag_{code}.svg"] = icon_flag(code)
        out[f"about_flag_{code}.svg"] = about_flag(code)
    return out
