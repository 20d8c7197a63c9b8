#!/bin/sh
# Prepares a CUPS print service with a PDF queue for the end-to-end printing
# tests. Run as root; safe to run again. It installs nothing: the packages
# cups, printer-driver-cups-pdf and poppler-utils must be there already.
#
#   sudo scripts/cups-setup.sh            # queue "NumivoPDF"
#   NUMIVO_QUEUE=Other sudo scripts/cups-setup.sh
#
# It also adds "<queue>Stopped", a disabled twin of the queue, and
# "<queue>Defaults", a twin that can print two-sided and whose defaults are
# two-sided printing, two pages per sheet and fitting to the page: a job
# that does not say otherwise comes out shrunk, two to a sheet.
# The queue writes its PDF files to /var/spool/numivo-pdf/<user>/, where
# <user> is the account that printed (for jobs of root: root). The system's
# own cups-pdf settings are not changed.
set -eu

QUEUE="${NUMIVO_QUEUE:-NumivoPDF}"
# A second queue on the same device, kept disabled: the tests print to it to
# see how a stopped printer is reported.
STOPPED="${QUEUE}Stopped"
# A twin with the defaults a school's copier may have.
DEFAULTS="${QUEUE}Defaults"
OUT_ROOT=/var/spool/numivo-pdf
CONF=/etc/cups/cups-pdf.conf

fail() { echo "cups-setup: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || fail "run this as root (it starts cupsd and adds a print queue)"
    exec sudo NUMIVO_QUEUE="$QUEUE" /bin/sh "$0" "$@"
fi
command -v cupsd >/dev/null 2>&1 || fail "cupsd not found: install the package cups"
command -v lpadmin >/dev/null 2>&1 || fail "lpadmin not found: install the package cups-client"
[ -x /usr/lib/cups/backend/cups-pdf ] || fail "the cups-pdf backend is missing: install printer-driver-cups-pdf"
command -v pdfinfo >/dev/null 2>&1 || fail "pdfinfo not found: install poppler-utils"

PPD=""
for f in /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd \
         /usr/share/ppd/cups-pdf/CUPS-PDF.ppd; do
    if [ -f "$f" ]; then PPD="$f"; break; fi
done
[ -n "$PPD" ] || PPD="$(find /usr/share/ppd -iname 'CUPS-PDF*.ppd' 2>/dev/null | head -n 1)"
[ -n "$PPD" ] || fail "no CUPS-PDF PPD found under /usr/share/ppd"

# The queue's own cups-pdf configuration: the device cups-pdf:/numivo reads
# /etc/cups/cups-pdf-numivo.conf, so the system's cups-pdf.conf and any
# other PDF printer stay as they are. Same settings, but a known output
# folder with one sub-folder per user, where the tests find the files.
INSTANCE_CONF=/etc/cups/cups-pdf-numivo.conf
if [ -f "$CONF" ]; then
    grep -Ev '^Out[[:space:]]' "$CONF" >"$INSTANCE_CONF.tmp"
else
    : >"$INSTANCE_CONF.tmp"
fi
printf 'Out %s/${USER}\n' "$OUT_ROOT" >>"$INSTANCE_CONF.tmp"
mv "$INSTANCE_CONF.tmp" "$INSTANCE_CONF"
chmod 0644 "$INSTANCE_CONF"
mkdir -p "$OUT_ROOT"
chmod 0755 "$OUT_ROOT"

# Start the scheduler when none answers. There is no systemd here: run the
# daemon directly and wait for it.
if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    # A live cupsd that does not answer (a zombie does not count) is an
    # error: starting a second one would not help.
    for pid in $(pgrep -x cupsd 2>/dev/null || true); do
        state="$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || true)"
        if [ -n "$state" ] && [ "$state" != Z ]; then
            fail "cupsd runs but does not answer here (CUPS_SERVER=${CUPS_SERVER:-unset}); see /var/log/cups/error_log"
        fi
    done
    mkdir -p /run/cups /var/spool/cups /var/log/cups
    cupsd
    i=0
    until lpstat -r 2>/dev/null | grep -q 'is running'; do
        i=$((i + 1))
        [ "$i" -le 50 ] || fail "cupsd did not start; see /var/log/cups/error_log"
        sleep 0.2
    done
fi

# The cups-pdf driver leaves copies to the "printer" and writes each job
# once. With cupsManualCopies the filters repeat the pages instead, so the
# PDF holds one page per copy and the copy count can be checked there.
ppd_copy="$(mktemp)"
trap 'rm -f "$ppd_copy"' EXIT
grep -v '^\*cupsManualCopies:' "$PPD" >"$ppd_copy"
printf '*cupsManualCopies: True\n' >>"$ppd_copy"

# Add the queue (lpadmin replaces an existing one of the same name).
lpadmin -p "$QUEUE" -E -v cups-pdf:/numivo -P "$ppd_copy" -o printer-error-policy=abort-job \
    || fail "could not add the queue $QUEUE"
cupsenable "$QUEUE"
cupsaccept "$QUEUE"
# The defaults' twin gets a two-sided unit, so that "sides" reaches the driver.
ppd_duplex="$(mktemp)"
trap 'rm -f "$ppd_copy" "$ppd_duplex"' EXIT
cat "$ppd_copy" - >"$ppd_duplex" <<'PPD'
*OpenUI *Duplex/Two-Sided: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
PPD
lpadmin -p "$DEFAULTS" -E -v cups-pdf:/numivo -P "$ppd_duplex" -o printer-error-policy=abort-job \
    -o number-up-default=2 -o sides-default=two-sided-long-edge -o print-scaling-default=fit \
    -o Duplex=DuplexNoTumble || fail "could not add the queue $DEFAULTS"
cupsenable "$DEFAULTS"
cupsaccept "$DEFAULTS"
lpadmin -p "$STOPPED" -v cups-pdf:/numivo -P "$ppd_copy" || fail "could not add the queue $STOPPED"
cupsaccept "$STOPPED"
cupsdisable -r "kept stopped for the Numivo tests" "$STOPPED"
cancel -a "$STOPPED" 2>/dev/null || true

# Prove it: print a small text and wait for its PDF.
user="$(id -un)"
outdir="$OUT_ROOT/$user"
title="numivo-cups-setup-$$"
tmp="$(mktemp)"
printf 'Numivo print queue test\n' >"$tmp"
lp -d "$QUEUE" -n 2 -t "$title" "$tmp" >/dev/null || { rm -f "$tmp"; fail "lp could not send a test job to $QUEUE"; }
rm -f "$tmp"
# cups-pdf writes the file in place: wait until it is complete.
i=0
pages=""
while :; do
    pdf="$(find "$outdir" -maxdepth 1 -name "*${title}*.pdf" 2>/dev/null | head -n 1)"
    if [ -n "$pdf" ]; then
        pages="$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')"
        [ -n "$pages" ] && break
    fi
    i=$((i + 1))
    [ "$i" -le 150 ] || fail "the test job did not arrive in $outdir; see /var/log/cups/error_log"
    sleep 0.2
done
[ "$pages" = 2 ] || fail "the test job's PDF $pdf has $pages pages, expected 2 (one per copy)"
rm -f "$pdf"
echo "cups-setup: queue $QUEUE is ready ($STOPPED stays disabled, $DEFAULTS prints two-up and two-sided by default); PDF files go to $OUT_ROOT/<user>/ (PPD $PPD)"
