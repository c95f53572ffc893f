#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds and runs every test, then once more
# under AddressSanitizer and UndefinedBehaviorSanitizer in an optimised build, then every fuzz
# target over its corpus; any format difference, failure, sanitizer report or fuzz finding fails
# the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Every tracked source in the project's style (.clang-format): a difference fails the run before
# anything is built. Mend with `clang-format -i` on the files named.
git -C "$root" ls-files -z '*.cpp' '*.h' | (cd "$root" && xargs -0 clang-format --dry-run -Werror)
echo "clang-format: ok"

run_suite() {
    local build=$1
    shift
    cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

run_suite "$root/build-test" -DCMAKE_BUILD_TYPE=Debug

# The manual pages of the build rendered as man does (UTF-8, through preconv) with every warning
# on: any warning fails the run.
check_manual_pages() {
    local page warnings
    for page in "$root/build-test/doc/man/"*.1; do
        warnings=$(groff -k -man -ww -z -Tutf8 "$page" 2>&1)
        if [ -n "$warnings" ]; then
            echo "$page: $warnings" >&2
            return 1
        fi
    done
    echo "manual pages: ok"
}
check_manual_pages

# An install into a fresh prefix: the installed pelvar-cli finds its data files there and reads a
# fixture, hands render to its drawing program in libexec, which draws a PNG, both programs tell
# their version, the editor its usage, the help lies with the data files, and the desktop entry is
# valid and registers Pelvar for skins; the manual pages are there, bash-completion's own loader
# finds pelvar-cli's completion, and the AppStream metainfo is valid.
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
    grep -q '<h3>Окно просмотра</h3>' "$prefix/share/pelvar/help.html"
    test -f "$prefix/share/icons/hicolor/scalable/apps/pelvar.svg"
    test -f "$prefix/share/mime/packages/pelvar-skin.xml"
    desktop-file-validate "$prefix/share/applications/pelvar.desktop"
    update-desktop-database "$prefix/share/applications"
    grep -qx 'application/x-nn-skin=pelvar.desktop;' "$prefix/share/applications/mimeinfo.cache"
    zcat "$prefix/share/man/man1/pelvar.1.gz" "$prefix/share/man/man1/pelvar-cli.1.gz" >/dev/null
    XDG_DATA_DIRS=$prefix/share bash -c '. /usr/share/bash-completion/bash_completion &&
        __load_completion pelvar-cli && complete -p pelvar-cli' | grep -q _pelvar_cli
    appstreamcli validate --no-net "$prefix/share/metainfo/org.pelvar.pelvar.metainfo.xml" >/dev/null
    echo "install into a temporary prefix: ok"
)
check_install

# The Debian package from a Release build of the programs alone: named after the version and the
# architecture, with the libraries' packages as dependencies, no lintian error, and unpacked into
# a temporary root its pelvar-cli finds its data in ../share/pelvar and its drawing program in
# ../libexec.
check_package() (
    build=$root/build-package
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELVAR_BENCH=OFF \
        -DPELVAR_TESTS=OFF >/dev/null
    cmake --build "$build" -j "$jobs"
    rm -f "$build"/pelvar_*.deb
    (cd "$build" && cpack -G DEB >/dev/null)
    version=$("$build/bin/pelvar-cli" --version | cut -d' ' -f2)
    deb=$build/pelvar_${version}_$(dpkg --print-architecture).deb
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6gui6'
    lintian --fail-on error "$deb" 2>/dev/null
    unpacked=$(mktemp -d)
    trap 'rm -rf "$unpacked"' EXIT
    dpkg -x "$deb" "$unpacked"
    for file in bin/pelvar share/applications/pelvar.desktop share/icons/hicolor/scalable/apps/pelvar.svg \
        share/mime/packages/pelvar-skin.xml share/man/man1/pelvar.1.gz share/man/man1/pelvar-cli.1.gz \
        share/bash-completion/completions/pelvar-cli share/metainfo/org.pelvar.pelvar.metainfo.xml \
        share/doc/pelvar/copyright; do
        test -f "$unpacked/usr/$file"
    done
    grep -qx "pelvar $version" <<<"$("$unpacked/usr/bin/pelvar" --version)"
    grep -qx 'version: 1.2' <<<"$("$unpacked/usr/bin/pelvar-cli" info "$root/tests/fixtures/v12.skin")"
    "$unpacked/usr/bin/pelvar-cli" render "$root/tests/fixtures/v14.skin" -o "$unpacked/page.png"
    [ "$(head -c 8 "$unpacked/page.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ]
    echo "Debian package $(basename "$deb"): ok"
)
check_package
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELVAR_SANITIZE=ON -DPELVAR_BENCH=OFF

# The fuzz targets built with clang, each run once over its committed corpus and the inputs of
# faults found before (fuzz/regressions/TARGET/): a harness that no longer fits the code, or a
# change that brings a fault back, fails here. The bounds are those of fuzz/run_all.sh.
replay_fuzz_corpora() {
    local build=$root/build-fuzz
    local flags=(-rss_limit_mb=2048 -timeout=30 -artifact_prefix="$build/")
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DPELVAR_FUZZ=ON -DPELVAR_GUI=OFF \
        -DPELVAR_BENCH=OFF >/dev/null
    cmake --build "$build" -j "$jobs" --target pelvar-fuzz
    local listed built
    listed=$(cd "$root/fuzz/corpus" && ls)
    built=$(cd "$build/bin" && ls -- *_fuzz)
    if [ "$listed" != "$built" ]; then
        echo "fuzz targets and corpus folders differ: $built against $listed" >&2
        return 1
    fi
    for target in $built; do
        local inputs=("$root/fuzz/regressions/$target"/*)
        "$build/bin/$target" "${flags[@]}" -runs=0 "$root/fuzz/corpus/$target" \
            >"$build/$target.replay.log" 2>&1 &&
            { [ ! -e "${inputs[0]}" ] ||
                "$build/bin/$target" "${flags[@]}" "${inputs[@]}" >>"$build/$target.replay.log" 2>&1; } ||
            { tail -40 "$build/$target.replay.log" >&2; return 1; }
        echo "fuzz corpus of $target: ok"
    done
}
replay_fuzz_corpora
