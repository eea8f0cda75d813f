#!/usr/bin/env bash
# Prints every menu item of every case on every shipped printer description headless and
# keeps what came out (the printer stream, the matrix text file, the screen at the end), one
# file set per run, so that two builds can be compared byte for byte:
#
#   bench/capture_forms.sh build/formdeck /tmp/before [CASE.json ...]
#   bench/capture_forms.sh build/formdeck /tmp/after  [CASE.json ...]
#   diff -r /tmp/before /tmp/after
#
# Without case files it takes install/samples/*.json; "large:N" stands for the large chapter 13
# case of N creditors that build/make_large_case writes. Needs build/casefile and jq.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
formdeck="$(realpath "$1")"
out="$(realpath -m "$2")"
shift 2
casefile="${CASEFILE:-$here/build/casefile}"
make_large="${MAKE_LARGE_CASE:-$here/build/make_large_case}"
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=("$here"/install/samples/*.json)
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The answers of each item's own questions (after the menu's ENTER), one run per answer set.
answers() {
    local item=$1 chapter=$2
    case $item in
        1) if [ "$chapter" = 13 ]; then echo "YY NN"; else echo "Y N"; fi ;;
        2) echo "P1NN P2YY P3YN P1YY A1NN A2NY A3NY A3YY" ;;
        11) if [ "$chapter" = 13 ]; then echo "1 2 3"; else echo "-"; fi ;;
        12) if [ "$chapter" = 13 ]; then echo "1Y 1N 2Y 2N 3Y 3N"; else echo "_"; fi ;;
        *) echo "-" ;;
    esac
}

for json in "${cases[@]}"; do
    if [[ $json == large:* ]]; then
        name="large${json#large:}"
        chapter=13
    else
        name="$(basename "$json" .json)"
        chapter="$(jq -r '.setup.chapter' "$json")"
    fi
    for dev in "$here"/install/*.DEV; do
        printer="$(basename "$dev" .DEV)"
        for item in $(seq 1 18); do
            letter=$(printf "\\x$(printf %x $((64 + item)))")
            for keys in $(answers "$item" "$chapter"); do
                [ "$keys" = "-" ] && keys=""
                [ "$keys" = "_" ] && keys=" "
                run="$work/run"
                rm -rf "$run"
                mkdir -p "$run"
                if [[ $json == large:* ]]; then
                    "$make_large" "$run" "${json#large:}" "$printer"
                else
                    find "$here/install" -maxdepth 1 -type f -exec cp {} "$run" \;
                    jq --arg p "$printer" '.setup.printer_type = $p' "$json" >"$run/case.json"
                    "$casefile" build "$run/case.json" "$run"
                fi
                printf '%s<ENTER>%s' "$letter" "$keys" >"$run/keys"
                tag="$name.$printer.$letter.${keys// /_}"
                status=0
                (cd "$run" && FORMDECK_KEYS=keys FORMDECK_LPT1=LPT1.OUT FORMDECK_SCREEN=screen \
                    "$formdeck") || status=$?
                echo "$status" >"$out/$tag.status"
                [ -f "$run/LPT1.OUT" ] && cp "$run/LPT1.OUT" "$out/$tag.lpt"
                cp "$run/screen" "$out/$tag.screen"
                find "$run" -iname '*.ASC' -exec cp {} "$out/$tag.asc" \;
            done
        done
    done
done
