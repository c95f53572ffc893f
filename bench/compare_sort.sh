#!/bin/bash
# Load+save of pelvar-cli against "LC_ALL=C sort -s -k1,1" on the same generated skins.
#
#   bench/compare_sort.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR is an optimised build (default: build-release beside this folder) holding
# bin/pelvar-cli and bin/skin_generator. For every version 1.1 to 1.4 and for 100,000 and
# 1,000,000 lines, the script generates one skin, runs "pelvar-cli save" and sort on it RUNS times
# each (default 11; twice as many, 22, for the short runs at 100,000 lines, where a moment's load
# of the machine weighs most), alternating so that both meet the same load of the machine, and prints the
# median wall times, the median of the ratios of each run to the sort run right after it, and the
# peak memory of one more run of each. A ratio of two runs a moment apart holds against the load
# of a shared machine, which moved either median by a quarter between two runs of the script. The goals: a ratio
# of at most 0.6 at 100,000 lines and 0.8 at 1,000,000 lines, and at 1,000,000 lines a peak of at
# most 4 times the file's size.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
runs=${2:-11}
cli=$build/bin/pelvar-cli
generator=$build/bin/skin_generator
for program in "$cli" "$generator"; do
    if [ ! -x "$program" ]; then
        echo "compare_sort.sh: $program is missing; build first:" >&2
        echo "  cmake -S $root -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build" >&2
        exit 2
    fi
done
if ! /usr/bin/time -f %M true 2> /dev/null; then
    echo "compare_sort.sh: GNU time (/usr/bin/time, Debian package \"time\") measures the peak memory" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall time of one run of the command, in tenths of a millisecond. Whatever the run before it left
# to write goes to the disk first, untimed: pelvar-cli syncs what it saves, and would otherwise
# wait behind the tens of megabytes that sort wrote a moment before.
run_time() {
    local start end
    sync
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 100000))
}

median() {
    tr ' ' '\n' <<< "$1" | grep . | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

# Peak resident memory of one run of the command, in kilobytes.
peak_kb() {
    /usr/bin/time -f %M -o "$work/peak" "$@" > /dev/null
    cat "$work/peak"
}

save() { "$cli" save "$1" -o "$work/saved.skin"; }
sort_file() { LC_ALL=C sort -s -k1,1 "$1" -o "$work/sorted.skin"; }

printf '%-7s %9s %8s %12s %10s %7s %5s %10s %9s %8s %5s\n' version lines "size MB" \
    "load+save ms" "sort ms" ratio goal "peak MB" "sort MB" "peak/size" goal
failed=0
for lines in 100000 1000000; do
    for version in 1.1 1.2 1.3 1.4; do
        skin=$work/generated-$version-$lines.skin
        "$generator" "$version" "$lines" "$skin"
        size=$(stat -c %s "$skin")
        save "$skin" # the file and the programs in the page cache, for both alike
        sort_file "$skin"
        ours="" theirs="" ratios=""
        pairs=$([ "$lines" = 100000 ] && echo $((2 * runs)) || echo "$runs")
        for _ in $(seq "$pairs"); do
            one=$(run_time save "$skin")
            other=$(run_time sort_file "$skin")
            ours+="$one " theirs+="$other "
            ratios+="$(awk -v a="$one" -v b="$other" 'BEGIN {printf "%.4f", a / b}') "
        done
        ours=$(median "$ours")
        theirs=$(median "$theirs")
        peak=$(peak_kb "$cli" save "$skin" -o "$work/saved.skin")
        sortPeak=$(peak_kb env LC_ALL=C sort -s -k1,1 "$skin" -o "$work/sorted.skin")
        goal=$([ "$lines" = 100000 ] && echo 0.6 || echo 0.8)
        ratio=$(awk -v r="$(median "$ratios")" 'BEGIN {printf "%.2f", r}')
        perSize=$(awk -v p="$peak" -v s="$size" 'BEGIN {printf "%.2f", p * 1024 / s}')
        memoryGoal=$([ "$lines" = 1000000 ] && echo 4.0 || echo -)
        awk -v r="$ratio" -v g="$goal" 'BEGIN {exit !(r > g)}' && failed=1
        [ "$memoryGoal" != - ] && awk -v r="$perSize" -v g="$memoryGoal" 'BEGIN {exit !(r > g)}' &&
            failed=1
        printf '%-7s %9d %8.1f %12.1f %10.1f %7s %5s %10.1f %9.1f %8s %5s\n' "$version" "$lines" \
            "$(awk -v s="$size" 'BEGIN {print s / 1048576}')" \
            "$(awk -v t="$ours" 'BEGIN {print t / 10}')" "$(awk -v t="$theirs" 'BEGIN {print t / 10}')" \
            "$ratio" "$goal" "$(awk -v k="$peak" 'BEGIN {print k / 1024}')" \
            "$(awk -v k="$sortPeak" 'BEGIN {print k / 1024}')" "$perSize" "$memoryGoal"
        rm -f "$skin"
    done
done
if [ "$failed" = 1 ]; then
    echo "Some figures miss their goal."
else
    echo "All figures within their goals."
fi
