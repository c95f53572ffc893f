#!/usr/bin/env bash
# Runs each fuzz target for SECONDS (default 600) with two worker processes, on a copy of its
# committed corpus, then prints per target the inputs executed, the coverage reached and the
# findings (out-of-memory, timeouts and crashes; libFuzzer keeps going after each one). Exits 1
# when a target found anything or did not run.
#
#   fuzz/run_all.sh [SECONDS [TARGET...]]     (default: every target with a corpus folder)
#
# Needs the clang build of the README's Fuzzing section in build-fuzz/ (BUILD=DIR for another).
# PARALLEL=N runs N targets at a time (default 1; each takes two cores). What a run leaves, in
# BUILD/runs/TARGET/: corpus/ (the copy, grown by what the run found; merge it into
# fuzz/corpus/TARGET with -merge=1 to keep it), findings/ (one file per finding, to run the target
# on) and log (libFuzzer's output).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-fuzz}
parallel=${PARALLEL:-1}
seconds=${1:-600}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for corpus in "$root"/fuzz/corpus/*/; do
        targets+=("$(basename "$corpus")")
    done
fi

# One memory bound and one time bound per input for every target, the same as the replay of the
# corpora in scripts/test.sh.
flags=(-rss_limit_mb=2048 -timeout=30)

run_target() {
    local target=$1
    local run=$build/runs/$target
    rm -rf "$run"
    mkdir -p "$run/findings"
    cp -r "$root/fuzz/corpus/$target" "$run/corpus"
    local dict=()
    [ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
    "$build/bin/$target" "$run/corpus" "${flags[@]}" "${dict[@]}" -fork=2 -ignore_crashes=1 \
        -max_total_time="$seconds" -artifact_prefix="$run/findings/" >"$run/log" 2>&1 || true
}

# The fork mode's last progress line: "#EXECS: cov: C ft: F corp: N exec/s: R
# oom/timeout/crash: O/T/C time: ...".
report_target() {
    local target=$1
    local run=$build/runs/$target
    local last
    last=$(grep -E '^#[0-9]+: cov:' "$run/log" | tail -1 || true)
    if [ -z "$last" ]; then
        printf '%-18s did not run: see %s\n' "$target" "$run/log"
        return 1
    fi
    local found
    found=$(sed -E 's|.* oom/timeout/crash: ([0-9]+/[0-9]+/[0-9]+) .*|\1|' <<<"$last")
    printf '%-18s %12s %8s %6s %s\n' "$target" "$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")" \
        "$(sed -E 's/.* cov: ([0-9]+) .*/\1/' <<<"$last")" \
        "$(sed -E 's/.* corp: ([0-9]+) .*/\1/' <<<"$last")" "$found"
    find "$run/findings" -type f -printf '    %p\n' | sort
    [ "$found" = 0/0/0 ]
}

for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
        wait -n || true
    done
    run_target "$target" &
done
wait

printf '%-18s %12s %8s %6s %s\n' target executions cov corpus 'findings (oom/timeout/crash)'
status=0
for target in "${targets[@]}"; do
    report_target "$target" || status=1
done
exit $status
