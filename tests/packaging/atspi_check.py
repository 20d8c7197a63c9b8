#!/usr/bin/python3
"""Reads the installed program through AT-SPI, as a screen reader does.

    dbus-run-session -- xvfb-run -a /usr/bin/python3 atspi_check.py /usr/bin/Numivo de|en

Starts PROGRAM with a fresh home in the given language and checks what the
accessibility bus offers: the about dialog named, its flags as buttons that
take the focus and can be pressed; then the main window as a frame named by
its title, every toolbar button named and described, the sixteen options
with names of their own, the copies box and the preview, which says what it
shows and follows the choice. Ends the program with its own end button.
Needs python3-pyatspi and at-spi2-core (Debian). Exit code 0 when all is
found, 1 with the list of what is missing.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

EXPECT = {
    "de": {
        "about": "\u00dcber Numivo",
        "toolbar": ["Drucken", "Druckereinstellungen", "Programm beenden", "Hilfe",
                    "Deutsch", "English", "Espa\u00f1ol", "Italiano", "Als PDF speichern", "Klassensatz"],
        "english": "Zeigt das Programm auf Englisch",
        "first": "5 EUR, Vorderseite",
        "copies": "Kopien",
        "preview": r"^\d+ \u00d7 5 EUR, Vorderseite, Seite 1 von 1$",
        "preview9": r"^\d+ \u00d7 20 EUR, R\u00fcckseite, Seite 1 von 1$",
        "end": "Programm beenden",
        "sprache": None,
    },
    "en": {
        "about": "About Numivo",
        "toolbar": ["Print", "Printer settings", "Program end", "Help",
                    "Deutsch", "English", "Espa\u00f1ol", "Italiano", "Save as PDF", "Class set"],
        "english": "Shows the program in English",
        "first": "5 EUR, Front",
        "copies": "Copies",
        "preview": r"^\d+ \u00d7 5 EUR, front, page 1 of 1$",
        "preview9": r"^\d+ \u00d7 20 EUR, back, page 1 of 1$",
        "end": "Program end",
        "sprache": '" 1000"',
    },
}

problems = []


def check(ok, what):
    if not ok:
        problems.append(what)
    return ok


def children(node):
    return [c for c in node if c is not None]


def descendants(node):
    for c in children(node):
        yield c
        yield from descendants(c)


def actions(node):
    try:
        a = node.queryAction()
    except NotImplementedError:
        return {}
    return {a.getName(i): i for i in range(a.nActions)}


def press(node, action="Press"):
    a = actions(node)
    if check(action in a, f"{node.getRoleName()} {node.name!r} has no action {action}"):
        node.queryAction().doAction(a[action])


def wait_for(what, find, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the accessibility bus is still starting
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit(f"AT-SPI: {what} did not appear within {seconds} s")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def top_level(app, role):
    for w in children(app):
        if w.getRole() == role and pyatspi.STATE_SHOWING in w.getState().getStates():
            return w
    return None


def check_about(dialog, e):
    check(dialog.name == e["about"], f"about dialog named {dialog.name!r}, not {e['about']!r}")
    buttons = {b.name: b for b in descendants(dialog) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    for flag in ("Deutsch", "English", "Espa\u00f1ol"):
        b = buttons.get(flag)
        if not check(b is not None, f"about dialog: no button {flag!r} (buttons: {sorted(buttons)})"):
            continue
        check(pyatspi.STATE_FOCUSABLE in b.getState().getStates(), f"about dialog: flag {flag!r} takes no focus")
        check("Press" in actions(b), f"about dialog: flag {flag!r} cannot be pressed")
    check(buttons.get("English") is not None and buttons["English"].description == e["english"],
          f"about dialog: English flag not described as {e['english']!r}")
    check("OK" in buttons, "about dialog: no OK button")
    return buttons.get("OK")


def check_window(frame, e):
    check(frame.name.startswith("Numivo  1."), f"main window named {frame.name!r}")
    every = list(descendants(frame))
    for f in every:
        if f.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
            check(f.name != "", "a frame without a name")
    toolbar = [b for b in every if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    for b in toolbar:
        check(b.name != "", f"a toolbar button without a name (description {b.description!r})")
        check(b.description != "", f"toolbar button {b.name!r} without a description")
    check([b.name for b in toolbar] == e["toolbar"], f"toolbar reads {[b.name for b in toolbar]}")
    options = [r for r in every if r.getRole() == pyatspi.ROLE_RADIO_BUTTON]
    names = [r.name for r in options]
    check(len(options) == 16, f"{len(options)} options, not 16")
    check(len(set(names)) == len(names) and "" not in names, f"options not named apart: {names}")
    check(names[:1] == [e["first"]], f"first option reads {names[:1]}")
    texts = [t for t in every if t.getRole() == pyatspi.ROLE_TEXT]
    check([t.name for t in texts] == [e["copies"]], f"copies box reads {[t.name for t in texts]}")
    for t in texts:
        check(t.queryText().getText(0, -1) == "1", "copies box does not hold 1")
    previews = [p for p in every if p.getRole() == pyatspi.ROLE_IMAGE]
    check(len(previews) == 1 and re.match(e["preview"], previews[0].name),
          f"preview reads {[p.name for p in previews]}")
    if len(options) == 16 and previews:
        # The back of the 20 EUR note: the preview follows.
        press(options[9], "Toggle")
        time.sleep(1)
        check(re.match(e["preview9"], previews[0].name), f"after a choice the preview reads {previews[0].name!r}")
    return {b.name: b for b in toolbar}


def main():
    program, language = sys.argv[1], sys.argv[2]
    e = EXPECT[language]
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config", XDG_DATA_HOME=f"{home}/.local/share",
                   TMPDIR=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        if e["sprache"]:
            os.makedirs(f"{home}/.config/Numivo")
            with open(f"{home}/.config/Numivo/Numivo.conf", "w") as f:
                f.write(f"[Optionen]\nStartVal=1\nSprache={e['sprache']}\n")
        proc = subprocess.Popen([program], env=env)
        try:
            app = wait_for("the program", lambda: application(proc.pid))
            dialog = wait_for("the about dialog", lambda: top_level(app, pyatspi.ROLE_DIALOG))
            ok = check_about(dialog, e)
            if ok is None:
                raise SystemExit("AT-SPI: " + "; ".join(problems))
            press(ok)
            frame = wait_for("the main window", lambda: top_level(app, pyatspi.ROLE_FRAME))
            time.sleep(1)
            toolbar = check_window(frame, e)
            if check(e["end"] in toolbar, f"no end button {e['end']!r}"):
                try:
                    press(toolbar[e["end"]])
                except GLib.GError:
                    pass  # the program ended before it answered

            check(proc.wait(timeout=20) == 0, "the end button did not end the program with 0")
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
    if problems:
        print(f"AT-SPI ({language}): " + "\n  ".join(["what a screen reader misses:"] + problems), file=sys.stderr)
        return 1
    print(f"AT-SPI ({language}): about dialog, toolbar, options, copies box and preview read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
