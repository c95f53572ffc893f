#!/bin/bash
# pelvar-cli check, and check --all --json, against load+save (pelvar-cli save) on the same
# generated skins.
#
#   bench/check_bench.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR is an optimised build (default: build-release beside this folder) holding
# bin/pelvar-cli and bin/skin_generator. For every version 1.1 to 1.4 and for 100,000 and
# 1,000,000 lines, the script generates one skin and runs save, check and check --all --json on it
# in turn, RUNS times (default 11; twice as many at 100,000 lines, where a moment's load of the
# machine weighs most), the findings going to /dev/null. It prints the median wall times, the
# median of the ratios of each check run to the save run right before it ("ratio" for check,
# "json" for check --all --json), and the peak memory of one more run of each check as a multiple
# of the file's size ("peak", "json"). The goals: a ratio of at most 2 and, at 1,000,000 lines, a
# peak of at most 4 times the file's size; the script ends with 1 when a figure misses its goal. Pinned to one
# processor (taskset -c N bench/check_bench.sh ...), the pairs meet the same processor's load.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
runs=${2:-11}
# shellcheck source=bench/timing.sh
source "$root/bench/timing.sh"

save() { "$cli" save "$1" -o "$work/saved.skin"; }
check() { "$cli" check "$1" || [ $? = 1 ]; }
check_json() { "$cli" check --all --json "$1" || [ $? = 1 ]; }

printf '%-7s %9s %8s %8s %9s %8s %6s %6s %5s %7s %7s %5s\n' version lines "size MB" \
    "save ms" "check ms" "json ms" ratio "json" goal "peak" "json" goal
failed=0
for lines in 100000 1000000; do
    for version in 1.1 1.2 1.3 1.4; do
        skin=$work/generated-$version-$lines.skin
        "$generator" "$version" "$lines" "$skin"
        size=$(stat -c %s "$skin")
        save "$skin" # the file and the program in the page cache
        saves="" checks="" jsons="" checkRatios="" jsonRatios=""
        pairs=$([ "$lines" = 100000 ] && echo $((2 * runs)) || echo "$runs")
        for _ in $(seq "$pairs"); do
            saved=$(run_time save "$skin")
            checked=$(run_time check "$skin")
            json=$(run_time check_json "$skin")
            saves+="$saved " checks+="$checked " jsons+="$json "
            checkRatios+="$(ratio_of "$checked" "$saved") " jsonRatios+="$(ratio_of "$json" "$saved") "
        done
        checkRatio=$(awk -v r="$(median "$checkRatios")" 'BEGIN {printf "%.2f", r}')
        jsonRatio=$(awk -v r="$(median "$jsonRatios")" 'BEGIN {printf "%.2f", r}')
        checkPeak=$(peak_kb "$cli" check "$skin")
        jsonPeak=$(peak_kb "$cli" check --all --json "$skin")
        checkSize=$(awk -v p="$checkPeak" -v s="$size" 'BEGIN {printf "%.2f", p * 1024 / s}')
        jsonSize=$(awk -v p="$jsonPeak" -v s="$size" 'BEGIN {printf "%.2f", p * 1024 / s}')
        # At 100,000 lines the program's own few tens of megabytes outweigh a file of four: save
        # alone takes five times the file there, so the memory goal holds from a million lines.
        memoryGoal=$([ "$lines" = 1000000 ] && echo 4.0 || echo -)
        figures=("$checkRatio 2" "$jsonRatio 2")
        [ "$memoryGoal" != - ] && figures+=("$checkSize $memoryGoal" "$jsonSize $memoryGoal")
        for figure in "${figures[@]}"; do
            # shellcheck disable=SC2086 # the figure and its goal, two words
            misses $figure && failed=1
        done
        printf '%-7s %9d %8.1f %8.1f %9.1f %8.1f %6s %6s %5s %7s %7s %5s\n' "$version" \
            "$lines" "$(awk -v s="$size" 'BEGIN {print s / 1048576}')" \
            "$(awk -v t="$(median "$saves")" 'BEGIN {print t / 10}')" \
            "$(awk -v t="$(median "$checks")" 'BEGIN {print t / 10}')" \
            "$(awk -v t="$(median "$jsons")" 'BEGIN {print t / 10}')" \
            "$checkRatio" "$jsonRatio" 2.0 "$checkSize" "$jsonSize" "$memoryGoal"
        rm -f "$skin"
    done
done
echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg)"
if [ "$failed" = 1 ]; then
    echo "Some figures miss their goal."
    exit 1
fi
echo "All figures within their goals."
