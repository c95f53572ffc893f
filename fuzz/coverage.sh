#!/usr/bin/env bash
# The line coverage of core/, render/ and cli/ that the committed corpora reach: a build of the
# fuzz targets with clang's source-based coverage in build-fuzz-cov/, each target run once over
# its corpus, the profiles merged, and one summary line per folder.
#
#   fuzz/coverage.sh            (BUILD=DIR for another build folder)
#
# The per-file report for a closer look, after a run:
#   llvm-cov report -instr-profile=BUILD/coverage/all.profdata BUILD/bin/cli_fuzz \
#       -object=BUILD/bin/... SOURCE_FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-fuzz-cov}
profiles=$build/coverage
coverage_flags="-fprofile-instr-generate -fcoverage-mapping"

CC=clang CXX=clang++ CXXFLAGS="$coverage_flags" LDFLAGS="$coverage_flags" \
    cmake -S "$root" -B "$build" -G Ninja -DPELVAR_FUZZ=ON -DPELVAR_GUI=OFF -DPELVAR_BENCH=OFF \
    >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target pelvar-fuzz >/dev/null

rm -rf "$profiles"
mkdir -p "$profiles"
objects=()
for corpus in "$root"/fuzz/corpus/*/; do
    target=$(basename "$corpus")
    LLVM_PROFILE_FILE="$profiles/$target.profraw" \
        "$build/bin/$target" -runs=0 -rss_limit_mb=2048 -timeout=30 "$corpus" >/dev/null 2>&1
    # llvm-cov takes the first program as such, every other one after -object.
    [ ${#objects[@]} -eq 0 ] && objects+=("$build/bin/$target") || objects+=(-object="$build/bin/$target")
done
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/all.profdata"

# llvm-cov's TOTAL line: regions, missed, cover; functions, missed, executed; lines, missed,
# cover; branches, missed, cover. Its warning of functions with mismatched data is about the entry
# points that every target defines once. Sources that no target links are not in the count: they
# are listed.
printf '%-8s %8s %8s %7s\n' folder lines covered cover
unlinked=()
for folder in core render cli; do
    report=$(llvm-cov report -instr-profile="$profiles/all.profdata" "${objects[@]}" \
        "$root/$folder" 2>/dev/null)
    read -r _ _ _ _ _ _ _ lines missed cover _ <<<"$(grep '^TOTAL' <<<"$report")"
    printf '%-8s %8s %8s %7s\n' "$folder" "$lines" "$((lines - missed))" "$cover"
    for source in $(cd "$root" && find "$folder" -name '*.cpp' | sort); do
        grep -q "^${source#"$folder"/} " <<<"$report" || unlinked+=("$source")
    done
done
[ ${#unlinked[@]} -eq 0 ] || echo "not linked into any target: ${unlinked[*]}"
