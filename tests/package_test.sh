#!/usr/bin/env bash
# The Debian package end to end: built from the build tree BUILD, clean under lintian,
# installed into a scratch root; there formdeck-init makes an installation, a case from
# casefile new without its joint debtor is built, and formdeck print puts items A, B and Q
# into PDF files (status 0, the single debtor's declaration); with a form text removed the
# run fails naming the error code and the file; the purge leaves nothing behind.
#   tests/package_test.sh BUILD
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "package test: $*" >&2
    exit 1
}

version=$(sed -n 's/^CPACK_PACKAGE_VERSION:.*=//p; s/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' \
    "$build/CPackConfig.cmake" | head -n 1)
cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null 2>&1 || fail "cpack failed"
deb="$work/pkg/formdeck_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb: $(ls "$work/pkg")"
lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' >&2 || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports an error"
dpkg-deb -c "$deb" >"$work/contents"
for f in usr/bin/formdeck usr/bin/casefile usr/bin/lpt2pdf usr/bin/formdeck-init \
    usr/share/formdeck/PLAIN.DEV usr/share/formdeck/PETITI13.OVL \
    usr/share/man/man1/formdeck.1.gz usr/share/man/man1/casefile.1.gz \
    usr/share/man/man1/lpt2pdf.1.gz usr/share/doc/formdeck/copyright; do
    grep -q " \./$f\$" "$work/contents" || fail "the package lacks /$f"
done
dpkg-deb -f "$deb" Depends | grep -q 'libcairo2' || fail "no dependency on the linked libraries"

# A scratch root with its own dpkg database; the libraries come from the host.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg_root() { dpkg --root="$root" --force-not-root --force-depends --log=/dev/null "$@"; }
dpkg_root -i "$deb" >/dev/null
bin="$root/usr/bin"
[ "$("$bin/formdeck" --version)" = "formdeck $version" ] || fail "formdeck --version"

inst="$work/inst"
"$bin/formdeck-init" "$inst" 2>/dev/null
[ -f "$inst/SETUP.DAT" ] && [ -f "$inst/PETITI13.OVL" ] || fail "formdeck-init made no installation"
"$bin/formdeck-init" "$inst" 2>/dev/null && fail "formdeck-init took a directory that is not empty"

"$bin/casefile" new "$work/case.json"
jq 'del(.bsc.joint)' "$work/case.json" >"$work/single.json"
"$bin/casefile" build "$work/single.json" "$inst"

mkdir "$work/pdf"
run_print() {
    (cd "$inst" && FORMDECK_LPT1="pdf:$work/pdf" "$bin/formdeck" print ABQ --answers NNP1NN) \
        >"$work/out" 2>"$work/err"
}
status=0
run_print || status=$?
[ "$status" -eq 0 ] || fail "formdeck print ended with $status: $(cat "$work/err")"
[ ! -s "$work/out" ] && [ ! -s "$work/err" ] || fail "formdeck print said something"
for letter in A B Q; do
    [ -f "$work/pdf/HOLLIS-$letter-001.pdf" ] || fail "no PDF for $letter: $(ls "$work/pdf")"
done
pdftotext -layout "$work/pdf/HOLLIS-A-001.pdf" "$work/a.txt"
grep -q 'INDIVIDUAL: *I, ROBERT ALAN HOLLIS' "$work/a.txt" || fail "no single debtor's declaration"
grep -q 'JOINT INDIVIDUAL' "$work/a.txt" && fail "a joint declaration in a single case"
pdftotext "$work/pdf/HOLLIS-Q-001.pdf" "$work/q.txt"
grep -q 'VERIFICATION' "$work/q.txt" || fail "no verification"

rm "$inst/PETITI13.OVL"
status=0
run_print || status=$?
[ "$status" -ne 0 ] || fail "formdeck print without the petition's form text ended with 0"
grep -q 'run-time error 53' "$work/err" || fail "no error code on stderr: $(cat "$work/err")"
grep -q 'PETITI13.OVL' "$work/err" || fail "the missing file not named: $(cat "$work/err")"

dpkg_root --purge formdeck >/dev/null
left=$(cd "$root" && find . -path ./var -prune -o ! -type d -print)
[ -z "$left" ] || fail "the purge left: $left"
dpkg_root -s formdeck >/dev/null 2>&1 && fail "formdeck still known to dpkg"
echo "package test: $deb built, installed, used and purged" >&2
