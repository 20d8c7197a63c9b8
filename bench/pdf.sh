#!/usr/bin/env bash
# Sheets to PDF, side by side with rsvg-convert.
#
# Builds, from the same SVG pictures in assets/, the pages that numivo-print
# writes (A4, the pictures at their printed size in one column, the grey cut
# lines, Qt's PDF margins), lets rsvg-convert write them, and compares:
#   - the time to write the 5 EUR front sheet (median of interleaved runs),
#   - the size of that PDF,
#   - the size of one PDF with all 16 sheets,
#   - the peak memory of writing the 5 EUR sheet (median of interleaved runs),
#     beside the floor of the stack it writes with: Qt's PDF writer and
#     libqpdf alone (bench/floor/pdf_floor.cpp), with one line of text and
#     with the 5 EUR picture six times over.
# Then, on its own (the target is a size): all 16 sheets with 10 copies each
# (160 pages), and a class set (numivo-print 0-13 --pieces 250: 250 notes of
# each of the 14 note faces, 762 sheets). Every PDF file written is checked with qpdf --check.
# Prints markdown table rows: figure | Numivo | peer | ratio.
#
# Usage: bench/pdf.sh BUILD_DIR [RUNS]
#   BUILD_DIR  the build tree holding tools/numivo-print/numivo-print
#              (an optimised one: cmake --preset release, build-release/)
#   RUNS       timed runs of each program (default 15)
# With KEEP=DIR in the environment the pages and PDFs are left in DIR, to
# look at them (pdftoppm).
# Needs rsvg-convert (Debian: librsvg2-bin), qpdf, /usr/bin/time, python3, a
# C++ compiler, pkg-config and the Qt and libqpdf headers. Not a test.
set -euo pipefail

build=${1:?usage: bench/pdf.sh BUILD_DIR [RUNS]}
runs=${2:-15}
here=$(cd "$(dirname "$0")/.." && pwd)
numivo=$build/tools/numivo-print/numivo-print
[[ -x $numivo ]] || { echo "bench/pdf.sh: no numivo-print in $build" >&2; exit 2; }
command -v rsvg-convert >/dev/null || { echo "bench/pdf.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 2; }

if [[ -n ${KEEP:-} ]]; then
    work=$KEEP
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
export QT_QPA_PLATFORM=offscreen

# The peer's pages: one SVG per sheet, laid out as numivo-print lays out a
# sheet on an A4 PDF page (printable area from 3.556 mm, whole-millimetre
# margins, rows of the picture's printed size, cut lines 1/300 inch wide).
python3 - "$here/assets" "$work" <<'PY'
import math, re, sys
assets, out = sys.argv[1], sys.argv[2]
NOTES = [(5, 84.0, 43.4), (10, 88.9, 46.9), (20, 93.1, 50.4), (50, 98.0, 53.9),
         (100, 102.9, 57.4), (200, 107.1, 57.4), (500, 112.0, 57.4)]
COINS = ["00_common", "01_austria", "02_belgium", "03_spain", "04_finland", "05_france",
         "06_germany", "07_greece", "08_italy", "09_ireland", "10_luxembourg",
         "11_netherlands", "12_portugal"]
sheets = [([f"note_{v}_front.svg"], w, h) for v, w, h in NOTES]
sheets += [([f"note_{v}_back.svg"], w, h) for v, w, h in NOTES]
sheets += [([f"coins_{COINS[0]}.svg"], 140.7, 21.0), ([f"coins_{c}.svg" for c in COINS[1:]], 140.7, 21.0)]

PAPER_W, PAPER_H = 210.0, 297.0
OFFSET = 42 / (300 / 25.4)          # Qt's PDF printable area starts 42 device pixels in
SW, SH = PAPER_W - 2 * OFFSET, PAPER_H - 2 * OFFSET
LEFT = round(42 / 11.8125) + 1
TOP = LEFT
BOTTOM = math.floor(PAPER_H - SH - OFFSET) + 1
HAIR = 25.4 / 300

def inline(name, n):
    """The picture as a nested SVG, its ids made unique to this copy."""
    s = open(f"{assets}/{name}", encoding="utf-8").read()
    s = re.sub(r"<\?xml[^>]*\?>", "", s)
    s = re.sub(r'id="([^"]+)"', lambda m: f'id="p{n}-{m.group(1)}"', s)
    s = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#p{n}-{m.group(1)})', s)
    s = re.sub(r'href="#([^"]+)"', lambda m: f'href="#p{n}-{m.group(1)}"', s)
    return s

for i, (files, w, h) in enumerate(sheets):
    rows = round(SH - TOP - BOTTOM - 10) // round(h)
    x = int(round(SW + LEFT - w) / 2)
    y = TOP
    grey = 'stroke="rgb(192,192,192)" stroke-width="%.4f"' % HAIR
    body = [f'<line x1="{x}" y1="{y}" x2="{x}" y2="{y + h * rows + 20}" {grey}/>',
            f'<line x1="{x + w - 1}" y1="{y}" x2="{x + w - 1}" y2="{y + h * rows + 20}" {grey}/>']
    top = y + 10
    for r in range(rows + 1):
        body.append(f'<line x1="{x - 10}" y1="{top + h * r}" x2="{x + 10 + w}" y2="{top + h * r}" {grey}/>')
    for r in range(rows):
        name = files[0] if len(files) == 1 else (files[r] if r < len(files) else None)
        if name is None:
            continue
        pic = inline(name, r)
        pic = re.sub(r"<svg ", f'<svg x="{x}" y="{top + h * r}" ', pic, count=1)
        pic = re.sub(r'width="[^"]*" height="[^"]*"', f'width="{w}" height="{h}"', pic, count=1)
        body.append(pic)
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{PAPER_W}mm" height="{PAPER_H}mm" '
           f'viewBox="0 0 {PAPER_W} {PAPER_H}"><g transform="translate({OFFSET:.4f},{OFFSET:.4f})">'
           + "\n".join(body) + "</g></svg>\n")
    open(f"{out}/sheet{i:02d}.svg", "w", encoding="utf-8").write(doc)
PY

now() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# Interleaved runs: one of ours, one of the peer's, and again.
: >"$work/t_numivo"
: >"$work/t_peer"
for _ in $(seq "$runs"); do
    t0=$(now)
    "$numivo" 0 --pdf "$work/numivo0.pdf" >/dev/null 2>&1
    t1=$(now)
    rsvg-convert -f pdf -o "$work/peer0.pdf" "$work/sheet00.svg"
    t2=$(now)
    echo $(((t1 - t0) / 1000)) >>"$work/t_numivo"
    echo $(((t2 - t1) / 1000)) >>"$work/t_peer"
done

"$numivo" all --pdf "$work/numivo_all.pdf" >/dev/null 2>&1
rsvg-convert -f pdf -o "$work/peer_all.pdf" "$work"/sheet*.svg

t_numivo=$(median <"$work/t_numivo")
t_peer=$(median <"$work/t_peer")
s_numivo=$(stat -c %s "$work/numivo0.pdf")
s_peer=$(stat -c %s "$work/peer0.pdf")
a_numivo=$(stat -c %s "$work/numivo_all.pdf")
a_peer=$(stat -c %s "$work/peer_all.pdf")

row() { # figure, ours, peer, unit scale, unit name
    awk -v f="$1" -v a="$2" -v b="$3" -v k="$4" -v u="$5" \
        'BEGIN { printf "| %s | %.*f %s | %.*f %s | %.2f |\n", f, (u == "MB" ? 1 : 0), a / k, u, (u == "MB" ? 1 : 0), b / k, u, a / b }'
}
# The floor of the stack numivo-print writes with: Qt's PDF writer and
# libqpdf with nothing of Numivo (bench/floor/pdf_floor.cpp), built here with
# the same optimisation as a release build.
# shellcheck disable=SC2046
c++ -O2 -std=c++17 -fPIC -DPOINTERHOLDER_TRANSITION=4 -o "$work/pdf_floor" "$here/bench/floor/pdf_floor.cpp" \
    $(pkg-config --cflags --libs Qt6Gui Qt6Svg libqpdf)

# Peak memory (the child's maxrss), interleaved as well.
: >"$work/m_numivo"
: >"$work/m_peer"
: >"$work/m_floor_text"
: >"$work/m_floor_picture"
for _ in $(seq "$runs"); do
    /usr/bin/time -f %M -o "$work/m" "$numivo" 0 --pdf "$work/numivo0.pdf" >/dev/null 2>&1
    cat "$work/m" >>"$work/m_numivo"
    /usr/bin/time -f %M -o "$work/m" rsvg-convert -f pdf -o "$work/peer0.pdf" "$work/sheet00.svg"
    cat "$work/m" >>"$work/m_peer"
    /usr/bin/time -f %M -o "$work/m" "$work/pdf_floor" "$work/floor_text.pdf" 2>/dev/null
    cat "$work/m" >>"$work/m_floor_text"
    /usr/bin/time -f %M -o "$work/m" "$work/pdf_floor" "$work/floor_picture.pdf" "$here/assets/note_5_front.svg" 2>/dev/null
    cat "$work/m" >>"$work/m_floor_picture"
done
m_numivo=$(median <"$work/m_numivo")
m_peer=$(median <"$work/m_peer")
m_floor_text=$(median <"$work/m_floor_text")
m_floor_picture=$(median <"$work/m_floor_picture")

"$numivo" all --copies 10 --pdf "$work/numivo_all10.pdf" >/dev/null 2>&1
c_numivo=$(stat -c %s "$work/numivo_all10.pdf")
"$numivo" 0-13 --pieces 250 --pdf "$work/classset.pdf" >/dev/null 2>&1
sheets=$(pdfinfo "$work/classset.pdf" | awk '/^Pages:/ {print $2}')
k_numivo=$(stat -c %s "$work/classset.pdf")
checked=0
failed=""
for f in "$work"/numivo*.pdf "$work"/classset.pdf; do
    [[ -f $f ]] || continue
    checked=$((checked + 1))
    qpdf --check "$f" >/dev/null 2>&1 || failed="$failed $(basename "$f")"
done

row "5 EUR front sheet to PDF, time (median of $runs); target ≤ 1.0" "$t_numivo" "$t_peer" 1000 ms
row "Same, PDF size; target ≤ 0.7" "$s_numivo" "$s_peer" 1000 KB
row "All 16 sheets to one PDF, size; target ≤ 1.0" "$a_numivo" "$a_peer" 1000000 MB
row "numivo-print 0 --pdf, peak memory (median of $runs); target ≤ 1.1" "$m_numivo" "$m_peer" 1024 MB
row "Floor: Qt's PDF writer and libqpdf alone, one line of text (bench/floor/pdf_floor.cpp), peak memory" "$m_floor_text" "$m_peer" 1024 MB
row "Floor: the same with the 5 EUR front drawn six times by Qt SVG, peak memory" "$m_floor_picture" "$m_peer" 1024 MB
alone() { # figure, bytes
    awk -v f="$1" -v a="$2" 'BEGIN { printf "| %s | %.2f MB | | |\n", f, a / 1e6 }'
}
alone "numivo-print all --copies 10 --pdf (160 sheets), size; target ≤ 1.0 MB" "$c_numivo"
alone "Class set: numivo-print 0-13 --pieces 250 --pdf ($sheets sheets), size; target ≤ 1.5 MB" "$k_numivo"
echo "| qpdf --check on the $checked PDF files numivo wrote | ${failed:+failed:$failed}${failed:-all pass} | | |"
