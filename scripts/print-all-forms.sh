#!/usr/bin/env bash
# Prints every menu item on every sample case on every shipped printer description, headless,
# into OUTDIR: one file per case, item, answer set and printer with the printer's bytes, the
# matrix text file when one is written, and the screen when the keys ran out. Two such folders
# from two builds are compared with `diff -r`.
#   scripts/print-all-forms.sh BUILD_DIR OUTDIR [CASE.json | large:N ...]
# BUILD_DIR holds formdeck and casefile (and make_large_case for "large:N", the generated
# chapter 13 case of N creditors); the samples and installation data come from the source tree
# it was built from. Without cases it takes every sample.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
# The samples and the installation data of the tree the build was made from.
root=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
out=${2:?usage: scripts/print-all-forms.sh BUILD_DIR OUTDIR [CASE.json | large:N ...]}
shift 2
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=("$root"/install/samples/*.json)
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The answers each item's own questions take after the menu's ENTER (as the samples test).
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

run_one() {
    local json=$1 printer=$2 item=$3 keys=$4
    local sample letter name dir
    if [[ $json == large:* ]]; then sample="large${json#large:}"; else sample=$(basename "$json" .json); fi
    letter=$(printf "\\$(printf '%03o' $((64 + item)))")
    name="$sample-$(printf '%02d' "$item")-$keys-$printer"
    dir="$work/$name"
    mkdir -p "$dir"
    local made=0
    if [[ $json == large:* ]]; then
        "$build/make_large_case" "$dir" "${json#large:}" "$printer" >/dev/null || made=$?
    else
        find "$root/install" -mindepth 1 -maxdepth 1 ! -name samples -exec cp -R {} "$dir"/ \;
        jq --arg p "$printer" '.setup.printer_type = $p' "$json" >"$dir/case.json"
        "$build/casefile" build "$dir/case.json" "$dir" >/dev/null || made=$?
    fi
    if [ "$made" -ne 0 ]; then
        # A run without its case would compare as a settings error: say so instead.
        echo "print-all-forms: the case could not be made for $name" >&2
        touch "$out/FAILED"
        return
    fi
    local script="$letter<ENTER>"
    case $keys in
        -) ;;
        _) script+=" " ;;
        *) script+=$keys ;;
    esac
    printf '%s' "$script" >"$dir/keys.txt"
    local status=0
    (cd "$dir" && FORMDECK_KEYS="$dir/keys.txt" FORMDECK_LPT1="$dir/LPT1.PRN" \
        FORMDECK_SCREEN="$dir/screen.txt" "$build/formdeck" </dev/null) || status=$?
    {
        echo "status $status"
        cat "$dir/screen.txt" 2>/dev/null || true
    } >"$out/$name.screen"
    cat "$dir/LPT1.PRN" 2>/dev/null >"$out/$name.prn" || : >"$out/$name.prn"
    local asc
    asc=$(find "$dir" -iname '*.ASC' | head -1)
    if [ -n "$asc" ]; then cp "$asc" "$out/$name.asc"; fi
    rm -rf "$dir"
}
export -f run_one
export root build out work

for json in "${cases[@]}"; do
    if [[ $json == large:* ]]; then chapter=13; else chapter=$(jq -r '.setup.chapter' "$json"); fi
    for dev in "$root"/install/*.DEV; do
        printer=$(basename "$dev" .DEV)
        for item in $(seq 1 18); do
            for keys in $(answers "$item" "$chapter"); do
                printf '%s\0%s\0%s\0%s\0' "$json" "$printer" "$item" "$keys"
            done
        done
    done
done | xargs -0 -n 4 -P "$(nproc)" bash -c 'run_one "$@"' _
echo "print-all-forms: $(find "$out" -name '*.prn' | wc -l) runs in $out" >&2
if [ -e "$out/FAILED" ]; then
    echo "print-all-forms: some runs could not be made" >&2
    exit 1
fi
