#!/usr/bin/env bash
# The install step of the scripts, over a package manager that says as much as a real one: a few lines reach the
# terminal, and its whole output is kept in a log that is named when it fails. Without root or sudo it says what to
# do instead.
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

# Not as root, the install goes through sudo. Where there is none, or it will not let the user in, nothing is
# installed and one line says what to do instead; where nothing is missing, no sudo is needed at all. Each case
# has only its own folder on PATH, and runs as nobody when the test runs as root.
chmod 755 "$fake"
cp "$packages_sh" "$fake/packages.sh"
mkdir -m 777 "$fake/ran"
mkdir "$fake/no-sudo" "$fake/refused" "$fake/installed"
for folder in no-sudo refused; do
    printf '#!/bin/sh\nexit 1\n' >"$fake/$folder/dpkg-query"
    printf '#!/bin/sh\n: >"%s/ran/apt-get"\n' "$fake" >"$fake/$folder/apt-get"
done
printf '#!/bin/sh\necho "Sorry, user nobody may not run sudo on host." >&2\nexit 1\n' >"$fake/refused/sudo"
printf '#!/bin/sh\necho "install ok installed"\n' >"$fake/installed/dpkg-query"
chmod -R a+rx "$fake"

install_as_user() {
    local not_root=()
    ((EUID != 0)) || not_root=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${not_root[@]}" env PATH="$fake/$1" "$BASH" -c 'set -euo pipefail; source "$0"; install_packages one two' \
        "$fake/packages.sh" >"$fake/out" 2>&1
}

# folder on PATH | why nothing can be installed
cases=(
    "no-sudo|there is no sudo here"
    "refused|sudo did not let you in"
)
for case in "${cases[@]}"; do
    IFS="|" read -r folder why <<<"$case"
    if install_as_user "$folder"; then fail "$folder: an install that could not run was reported as done"; fi
    [[ ! -e $fake/ran/apt-get ]] || fail "$folder: the package manager ran without root"
    ! grep -q "command not found" "$fake/out" || fail "$folder: a missing command spoke instead of the script"
    [[ $(grep -c "As root, run" "$fake/out") -eq 1 ]] || fail "$folder: not one line said what to do"
    grep -q "$why\. As root, run 'apt-get update && apt-get install --no-install-recommends one two'" "$fake/out" ||
        fail "$folder: the line did not say why, or what to run"
done
install_as_user installed || fail "with nothing missing, an install without sudo failed"
[[ ! -s $fake/out ]] || fail "with nothing missing, an install without sudo said something"

echo "The install step is quiet, keeps what the package manager said, and says what to do without sudo."
