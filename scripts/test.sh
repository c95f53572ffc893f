#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then once more under AddressSanitizer and
# UndefinedBehaviorSanitizer in an optimised build; any failure or sanitizer report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_suite() {
    local build=$1
    shift
    cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

run_suite "$root/build-test" -DCMAKE_BUILD_TYPE=Debug

# An install into a fresh prefix: the installed pelvar-cli finds its data files there and reads a
# fixture, hands render to its drawing program in libexec, which draws a PNG, both programs tell
# their version, the editor its usage, and the desktop entry is valid and registers Pelvar for
# skins.
check_install() (
    prefix=$(mktemp -d)
    trap 'rm -rf "$prefix"' EXIT
    cmake --install "$root/build-test" --prefix "$prefix" >/dev/null
    model=$("$prefix/bin/pelvar-cli" dump "$root/tests/fixtures/v12.skin")
    grep -q '"key": "BackgroundColor"' <<<"$model"
    "$prefix/bin/pelvar-cli" render "$root/tests/fixtures/v12.skin" -o "$prefix/page.png"
    [ "$(head -c 8 "$prefix/page.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ]
    grep -qx 'pelvar-cli [0-9.]*' <<<"$("$prefix/bin/pelvar-cli" --version)"
    grep -qx 'pelvar [0-9.]*' <<<"$("$prefix/bin/pelvar" --version)"
    grep -q '^Использование: pelvar \[FILE.skin\]$' <<<"$("$prefix/bin/pelvar" --help)"
    test -f "$prefix/share/pelvar/12.ini"
    test -f "$prefix/share/icons/hicolor/scalable/apps/pelvar.svg"
    test -f "$prefix/share/mime/packages/pelvar-skin.xml"
    desktop-file-validate "$prefix/share/applications/pelvar.desktop"
    update-desktop-database "$prefix/share/applications"
    grep -qx 'application/x-nn-skin=pelvar.desktop;' "$prefix/share/applications/mimeinfo.cache"
    echo "install into a temporary prefix: ok"
)
check_install
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELVAR_SANITIZE=ON -DPELVAR_BENCH=OFF
