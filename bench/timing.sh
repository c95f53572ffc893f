# What the shell benches share; sourced by them once root, build and runs are set. Ends the
# bench (2) when the build lacks pelvar-cli or skin_generator or GNU time is missing, and makes
# $work, a folder removed when the bench ends.

cli=$build/bin/pelvar-cli
generator=$build/bin/skin_generator
for program in "$cli" "$generator"; do
    if [ ! -x "$program" ]; then
        echo "$(basename "$0"): $program is missing; build first:" >&2
        echo "  cmake -S $root -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build" >&2
        exit 2
    fi
done
if ! /usr/bin/time -f %M true 2> /dev/null; then
    echo "$(basename "$0"): GNU time (/usr/bin/time, Debian package \"time\") measures the peak memory" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall time of one run of the command, in tenths of a millisecond. Whatever the run before it left
# to write goes to the disk first, untimed: pelvar-cli and cp+sync sync what they write, and would
# otherwise wait behind the tens of megabytes that a run a moment before wrote.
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

ratio_of() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.4f", a / b}'; }

# Whether the figure misses its goal; "-" is no goal.
misses() { [ "$2" != - ] && awk -v r="$1" -v g="$2" 'BEGIN {exit !(r > g)}'; }

# Peak resident memory of one run of the command, in kilobytes; exit status 1 is a check that
# found errors, which the generated skins have.
peak_kb() {
    /usr/bin/time -f %M -o "$work/peak" "$@" > /dev/null || [ $? = 1 ]
    tail -n 1 "$work/peak"
}
