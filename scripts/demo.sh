#!/usr/bin/env bash
# Builds formdeck, makes a fresh run directory run/SAMPLE/ from install/ and a sample case,
# and starts formdeck there in this terminal.
#   scripts/demo.sh [SAMPLE] [PRINTER]
# SAMPLE is a name from install/samples (joint13 when left out); PRINTER is a printer type
# whose description file install/PRINTER.DEV exists (the sample's own when left out).
# FORMDECK_LPT1, when set, is where the printer output goes (a file, |command or pdf:DIR;
# relative paths from where the demo was started); else run/SAMPLE/LPT1.PRN.
set -euo pipefail
started_in=$(pwd)
cd "$(dirname "$0")/.."
root=$(pwd)

# The printer destination, made absolute before the demo moves to its run directory.
lpt1=${FORMDECK_LPT1:-}
case "$lpt1" in
    "" | "|"*) ;;
    pdf:*)
        dir=${lpt1#pdf:}
        case "$dir" in /*) ;; *) dir="$started_in/$dir" ;; esac
        mkdir -p "$dir"
        lpt1="pdf:$dir"
        ;;
    /*) ;;
    *) lpt1="$started_in/$lpt1" ;;
esac

sample=${1:-joint13}
printer=${2:-}
json="install/samples/$sample.json"
if [ ! -f "$json" ]; then
    echo "demo: no sample \"$sample\"; the samples are:" >&2
    for f in install/samples/*.json; do echo "  $(basename "$f" .json)" >&2; done
    exit 1
fi
if [ -n "$printer" ]; then
    printer=$(printf '%s' "$printer" | tr '[:lower:]' '[:upper:]')
    if [ ${#printer} -gt 8 ] || [ ! -f "install/$printer.DEV" ]; then
        echo "demo: no printer description install/$printer.DEV; the printers are:" >&2
        for f in install/*.DEV; do [ -e "$f" ] && echo "  $(basename "$f" .DEV)" >&2; done
        exit 1
    fi
fi

if [ -x scripts/setup.sh ]; then scripts/setup.sh; fi
cmake -S . -B build -G Ninja >/dev/null
ninja -C build formdeck casefile >&2

run="$root/run/$sample"
rm -rf "$run"
mkdir -p "$run"
# The installation directory: everything shipped except the sample cases.
find install -mindepth 1 -maxdepth 1 ! -name samples -exec cp -R {} "$run"/ \;
if [ -n "$printer" ]; then
    # The printer type goes into the case document; casefile writes it where SETUP.DAT keeps it.
    jq --arg p "$printer" '.setup.printer_type = $p' "$json" >"$run/case.json"
    json="$run/case.json"
fi
build/casefile build "$json" "$run"
rm -f "$run/case.json"
used=$(build/casefile dump "$run" | jq -r '.setup.printer_type')

if [ -z "$lpt1" ]; then lpt1="$run/LPT1.PRN"; fi
case "$lpt1" in
    pdf:*) output="each form becomes a PDF file in ${lpt1#pdf:}" ;;
    "|"*) output="each form is sent to the command ${lpt1#|}" ;;
    *) output="printed output is appended to $lpt1" ;;
esac

cat >&2 <<MSG
demo: case "$sample" in $run, printer type $used
demo: $output
demo: another case:    scripts/demo.sh SAMPLE [PRINTER]   (samples: $(cd install/samples && ls *.json | sed 's/\.json$//' | tr '\n' ' '))
demo: another printer: scripts/demo.sh $sample PRINTER   (printers: $(cd install && ls *.DEV 2>/dev/null | sed 's/\.DEV$//' | tr '\n' ' '))
demo: look at the case: build/casefile dump $run
demo: ESC or QUIT PROGRAM (T) ends the demo (there is no CASEDESK.EXE to start).
MSG
cd "$run"
export FORMDECK_LPT1="$lpt1"
set +e
"$root/build/formdeck"
status=$?
set -e
echo "demo: formdeck ended with status $status; $output" >&2
# Quitting to CASEDESK, which the demo does not have, is the normal end (status 4).
if [ "$status" -eq 4 ]; then exit 0; fi
exit "$status"
