#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    libc6-dev libstdc++-12-dev      # the static libraries pelvar-cli is linked with
    qt6-base-dev libgl-dev          # windows, dialogs, preview drawing, PNG
    qt6-translations-l10n           # Qt's own dialogs in Russian (qtbase_ru)
    nlohmann-json3-dev              # JSON output of pelvar-cli
    libgtest-dev libgmock-dev       # unit tests
    libbenchmark-dev                # benchmarks
    time                            # peak memory in bench/compare_sort.sh
    clang libclang-rt-14-dev        # fuzz targets (libFuzzer)
    llvm                            # llvm-profdata and llvm-cov: the fuzz targets' coverage
    clang-format                    # the format check of scripts/test.sh
    fonts-dejavu-core               # a sans-serif font for offscreen drawing
    desktop-file-utils              # checks the installed desktop entry, registers it for skins
    groff-base                      # renders the manual pages with warnings as errors
    bash-completion                 # its loader finds the installed completion of pelvar-cli
    appstream                       # appstreamcli validates the AppStream metainfo
    dpkg-dev file                   # cpack -G DEB: dpkg-shlibdeps computes the dependencies
    lintian                         # checks the Debian package
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
