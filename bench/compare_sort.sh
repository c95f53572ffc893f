#!/bin/bash
# Load+save of pelvar-cli against "LC_ALL=C sort -s -k1,1" and against "cp IN OUT && sync OUT" on
# the same generated skins.
#
#   bench/compare_sort.sh [--10m] [BUILD_DIR] [RUNS]
#
# BUILD_DIR is an optimised build (default: build-release beside this folder) holding
# bin/pelvar-cli and bin/skin_generator. For every version 1.1 to 1.4 and for 100,000 and
# 1,000,000 lines (with --10m also 10,000,000 lines, some 450 MB a skin), the script generates one
# skin, runs "pelvar-cli save", sort and cp+sync on it RUNS times each (default 11; twice as many,
# 22, for the short runs at 100,000 lines, where a moment's load of the machine weighs most),
# in turn so that all three meet the same load of the machine, and prints the median wall times,
# the medians of the ratios of each save to the sort and the cp+sync run right after it, and the
# peak memory of one more run of save and sort. A ratio of runs a moment apart holds against the
# load of a shared machine, which moved either median by a quarter between two runs of the script.
# cp+sync is the floor of a program that reads a file and syncs what it writes. The goals: a
# ratio to sort of at most 0.45 at 100,000 lines, a ratio to cp+sync of at most 1.5 from
# 1,000,000 lines on, and there a peak of at most 2.5 times the file's size.
set -euo pipefail

sizes="100000 1000000"
if [ "${1:-}" = --10m ]; then
    sizes+=" 10000000"
    shift
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
runs=${2:-11}
# shellcheck source=bench/timing.sh
source "$root/bench/timing.sh"

save() { "$cli" save "$1" -o "$work/saved.skin"; }
sort_file() { LC_ALL=C sort -s -k1,1 "$1" -o "$work/sorted.skin"; }
copy_file() { cp "$1" "$work/copied.skin" && sync "$work/copied.skin"; }

printf '%-7s %9s %8s %10s %8s %8s %6s %5s %6s %5s %8s %8s %6s %5s\n' version lines "size MB" \
    "save ms" "sort ms" "cp ms" /sort goal /cp goal "peak MB" "sort MB" /size goal
failed=0
for lines in $sizes; do
    for version in 1.1 1.2 1.3 1.4; do
        skin=$work/generated-$version-$lines.skin
        "$generator" "$version" "$lines" "$skin"
        size=$(stat -c %s "$skin")
        save "$skin" # the file and the programs in the page cache, for all alike
        sort_file "$skin"
        copy_file "$skin"
        ours="" sorts="" copies="" toSort="" toCopy=""
        pairs=$([ "$lines" = 100000 ] && echo $((2 * runs)) || echo "$runs")
        for _ in $(seq "$pairs"); do
            one=$(run_time save "$skin")
            sorted=$(run_time sort_file "$skin")
            copied=$(run_time copy_file "$skin")
            ours+="$one " sorts+="$sorted " copies+="$copied "
            toSort+="$(ratio_of "$one" "$sorted") " toCopy+="$(ratio_of "$one" "$copied") "
        done
        peak=$(peak_kb "$cli" save "$skin" -o "$work/saved.skin")
        sortPeak=$(peak_kb env LC_ALL=C sort -s -k1,1 "$skin" -o "$work/sorted.skin")
        sortRatio=$(awk -v r="$(median "$toSort")" 'BEGIN {printf "%.2f", r}')
        copyRatio=$(awk -v r="$(median "$toCopy")" 'BEGIN {printf "%.2f", r}')
        perSize=$(awk -v p="$peak" -v s="$size" 'BEGIN {printf "%.2f", p * 1024 / s}')
        sortGoal=$([ "$lines" = 100000 ] && echo 0.45 || echo -)
        copyGoal=$([ "$lines" = 100000 ] && echo - || echo 1.5)
        memoryGoal=$([ "$lines" = 100000 ] && echo - || echo 2.5)
        if misses "$sortRatio" "$sortGoal" || misses "$copyRatio" "$copyGoal" ||
            misses "$perSize" "$memoryGoal"; then
            failed=1
        fi
        printf '%-7s %9d %8.1f %10.1f %8.1f %8.1f %6s %5s %6s %5s %8.1f %8.1f %6s %5s\n' \
            "$version" "$lines" "$(awk -v s="$size" 'BEGIN {print s / 1048576}')" \
            "$(awk -v t="$(median "$ours")" 'BEGIN {print t / 10}')" \
            "$(awk -v t="$(median "$sorts")" 'BEGIN {print t / 10}')" \
            "$(awk -v t="$(median "$copies")" 'BEGIN {print t / 10}')" \
            "$sortRatio" "$sortGoal" "$copyRatio" "$copyGoal" \
            "$(awk -v k="$peak" 'BEGIN {print k / 1024}')" \
            "$(awk -v k="$sortPeak" 'BEGIN {print k / 1024}')" "$perSize" "$memoryGoal"
        rm -f "$skin"
    done
done
if [ "$failed" = 1 ]; then
    echo "Some figures miss their goal."
else
    echo "All figures within their goals."
fi
