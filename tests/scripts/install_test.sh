#!/usr/bin/env bash
# The install step of the scripts, over a package manager that says as much as a real one: a few lines reach the
# terminal, and its whole output is kept in a log that is named when it fails.
set -euo pipefail
packages_sh="$(cd "$(dirname "$0")/../.." && pwd)/scripts/packages.sh"
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
mkdir "$fake/bin" "$fake/tmp"

# Nothing is installed, apt-get prints 1,500 lines and then does what FAKE_APT asks; sudo just runs its command.
cat >"$fake/bin/dpkg-query" <<'SH'
#!/bin/sh
exit 1
SH
cat >"$fake/bin/apt-get" <<'SH'
#!/bin/sh
seq 1500 | sed 's/^/Unpacking package /'
[ "$1" = install ] && [ "${FAKE_APT:-}" = fail ] && { echo "E: Unable to locate package $*"; exit 100; }
exit 0
SH
cat >"$fake/bin/sudo" <<'SH'
#!/bin/sh
[ "$1" = -v ] && exit 0
exec "$@"
SH
chmod +x "$fake/bin/"*

install() {
    PATH="$fake/bin:$PATH" TMPDIR="$fake/tmp" FAKE_APT=$1 \
        bash -c 'set -euo pipefail; source "$0"; install_packages one two' "$packages_sh" >"$fake/out" 2>&1
}
fail() {
    echo "FAILED: $1"
    cat "$fake/out"
    exit 1
}

install ok || fail "a good install failed"
[[ $(wc -l <"$fake/out") -le 3 ]] || fail "a good install printed more than three lines"
grep -q "one two" "$fake/out" || fail "a good install did not say what it installs"
[[ -z $(ls -A "$fake/tmp") ]] || fail "a good install left its log"

if install fail; then fail "a failed install was reported as done"; fi
[[ $(wc -l <"$fake/out") -le 3 ]] || fail "a failed install printed more than three lines"
log=$(grep -o "$fake/tmp/[^ ]*\.log" "$fake/out") || fail "a failed install did not name its log"
[[ $(grep -c "^Unpacking package" "$log") -eq 3000 ]] || fail "the log does not hold all that was said"
grep -q "Unable to locate package" "$log" || fail "the log does not hold the error"

echo "The install step is quiet, and keeps what the package manager said."
