#!/usr/bin/env bash
# Start-up time and peak memory of Numivo beside a bare Qt Widgets window at
# the main window's design size (696x512), and beside the older, smaller
# peer (a window with one label), measured side by side (interleaved) in one
# run under Xvfb.
# Prints markdown table rows: figure | Numivo | peer | ratio (the target is
# named in the figure).
#
# usage: bench/startup.sh BUILD_DIR        (a release build: cmake --preset release)
# RUNS=N sets the runs per figure (default 15); the medians are printed.
#
# Needs: xvfb-run, a C++ compiler, pkg-config with Qt6Widgets, libx11-dev and
# libxdamage-dev (the X DAMAGE watcher is built here), python3.
set -euo pipefail

build=${1:?usage: bench/startup.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
program=$(cd "$build" && pwd)/src/Numivo
[ -x "$program" ] || { echo "startup.sh: no program at $program (build the Numivo target)" >&2; exit 2; }
runs=${RUNS:-15}
for need in xvfb-run c++ pkg-config python3; do
    command -v "$need" >/dev/null || { echo "startup.sh: $need is missing (scripts/setup-deps.sh installs it)" >&2; exit 2; }
done
[ -f /usr/include/X11/extensions/Xdamage.h ] ||
    { echo "startup.sh: libxdamage-dev is missing (scripts/setup-deps.sh installs it)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The watcher and the peer are built here, with the same optimisation as a
# release build.
c++ -O2 -std=c++17 -o "$work/firstpaint" "$here/startup/firstpaint.cpp" -lX11 -lXdamage
# shellcheck disable=SC2046
c++ -O2 -std=c++17 -fPIC -o "$work/bare_window" "$here/startup/bare_window.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)

# Both programs get the same fresh home, settings and temporary folder.
mkdir -p "$work/home" "$work/tmp" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/home/.config"
# Under Xvfb there is no session bus: without an address, Qt in both programs
# would start dbus-launch on the way to the first window, which a desktop
# session never does. An address that does not answer fails at once.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

# One screen size: a warm-up pair, then RUNS interleaved pairs. Each line:
# "<which> drawn_ms=<t1>[,<t2>] maxrss_kb=<n>".
measure() {
    local size=$1 out=$2
    cat >"$work/inner.sh" <<INNER
set -e
cd "$work"
"$work/firstpaint" 1 "$work/bare_window" >/dev/null 2>&1
"$work/firstpaint" 1 "$work/bare_window" --label >/dev/null 2>&1
"$work/firstpaint" 2 "$program" >/dev/null 2>&1
for i in \$(seq $runs); do
    if r=\$("$work/firstpaint" 1 "$work/bare_window" 2>/dev/null); then echo "peer \$r"; fi
    if r=\$("$work/firstpaint" 1 "$work/bare_window" --label 2>/dev/null); then echo "label \$r"; fi
    if r=\$("$work/firstpaint" 2 "$program" 2>/dev/null); then echo "numivo \$r"; fi
done
INNER
    # -noreset: the server would otherwise reset whenever its last client
    # leaves, and refuse the next one meanwhile.
    xvfb-run -a -s "-screen 0 ${size}x24 -noreset" bash "$work/inner.sh" >"$out" 2>"$work/stderr.txt" || {
        echo "startup.sh: a run failed at ${size}:" >&2
        cat "$work/stderr.txt" "$out" >&2
        exit 1
    }
}

measure 1920x1080 "$work/hd.txt"
measure 3840x2160 "$work/uhd.txt"

python3 - "$work/hd.txt" "$work/uhd.txt" <<'PY'
import statistics, sys

def load(path):
    rows = {"peer": [], "label": [], "numivo": []}
    for line in open(path):
        which, drawn, rss = line.split()
        times = [float(t) for t in drawn.split("=")[1].split(",")]
        rows[which].append((times, int(rss.split("=")[1])))
    return rows

hd, uhd = load(sys.argv[1]), load(sys.argv[2])
for name, data in (("1920x1080", hd), ("3840x2160", uhd)):
    for which, got in data.items():
        if not got:
            sys.exit(f"startup.sh: no run of {which} finished at {name}")
med = statistics.median

def row(figure, numivo, peer, unit, target):
    aim = f"; target {target}" if target else ""
    print(f"| {figure}{aim} | {numivo:.1f} {unit} | {peer:.1f} {unit} | {numivo / peer:.2f} |")

fair = "peer: a bare Qt Widgets window at 696×512"
small = "peer: a bare Qt Widgets window with one label"
for name, data in (("1920×1080", hd), ("3840×2160", uhd)):
    row(f"Peak memory, main window shown, {name} screen ({fair})",
        med(r for _, r in data["numivo"]) / 1024, med(r for _, r in data["peer"]) / 1024, "MB", "≤ 1.2")
row(f"Same, 1920×1080 ({small})",
    med(r for _, r in hd["numivo"]) / 1024, med(r for _, r in hd["label"]) / 1024, "MB", "")
row(f"Exec to the main window drawn, about dialog answered as soon as drawn, 1920×1080 ({fair}: its first paint)",
    med(t[-1] for t, _ in hd["numivo"]), med(t[0] for t, _ in hd["peer"]), "ms", "≤ 2.2")
row(f"Same ({small})",
    med(t[-1] for t, _ in hd["numivo"]), med(t[0] for t, _ in hd["label"]), "ms", "")
row(f"Exec to the first window drawn (the about dialog), 1920×1080 ({fair}: its first paint)",
    med(t[0] for t, _ in hd["numivo"]), med(t[0] for t, _ in hd["peer"]), "ms", "≤ 1.3")
row(f"Same ({small})",
    med(t[0] for t, _ in hd["numivo"]), med(t[0] for t, _ in hd["label"]), "ms", "")
# What one line of text costs a window: the label peer against the bare one.
row(f"Floor: a bare Qt Widgets window with one label, exec to its first paint, 1920×1080 ({fair})",
    med(t[0] for t, _ in hd["label"]), med(t[0] for t, _ in hd["peer"]), "ms", "")
row(f"Floor: the same, peak memory ({fair})",
    med(r for _, r in hd["label"]) / 1024, med(r for _, r in hd["peer"]) / 1024, "MB", "")
PY
