#!/bin/bash
# Peak memory of every pelvar-cli command on inputs that amplify: code ranges that expand to many
# lines, many repeats of one line, a skin followed by a long run of NUL bytes.
#
#   bench/memory_bench.sh [BUILD_DIR] [NUL_MB]
#
# BUILD_DIR holds bin/pelvar-cli (default: build-release beside this folder; an optimised build
# measures what users get). NUL_MB is the size of the skin followed by NULs (default 512). For
# every input the script runs dump, info, save, convert (to 1.2), check and render (the map page)
# and prints each one's peak resident memory (GNU time's %M) against the goal, 4 times the file's
# size plus 64 MB; it fails when a run misses the goal or ends otherwise than with exit 0 or 1.
# With bin/skin_generator in the build, an ordinary skin of a million lines is measured too.
# Every run has a limit of its address space (ulimit -v) of twice the goal and the address space
# that the programs reserve without using it, so a regression ends with a refusal instead of
# taking the machine's memory. A file beyond the size pelvar-cli
# reads (4 GB of NULs, a sparse file that costs no disk) is refused at once.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
nulMb=${2:-512}
cli=$build/bin/pelvar-cli
if [ ! -x "$cli" ]; then
    echo "memory_bench.sh: $cli is missing; build first:" >&2
    echo "  cmake -S $root -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build" >&2
    exit 2
fi
if ! /usr/bin/time -f %M true 2> /dev/null; then
    echo "memory_bench.sh: GNU time (/usr/bin/time, Debian package \"time\") measures the peak memory" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints line "$2" "$1" times.
repeat() {
    awk -v n="$1" -v line="$2" 'BEGIN { for (i = 0; i < n; ++i) print line }'
}

# A small version-1.3 skin whose general part, polygons and points end in the lines of the files
# "$1", "$2" and "$3" (none for an empty name).
skin_with() {
    printf 'NAVITEL Skin Version 1.3\nNAVITELSKINVERSION 1.3\nBackgroundColor FFFFFF\n'
    [ -n "$1" ] && cat "$1"
    printf 'POLYGONS\n01 0 -1 EDE6D6 000000 FFFFFF\n'
    [ -n "$2" ] && cat "$2"
    printf 'POLYLINES\n1 0 solid 10/30m FFA040 1 A05000 medium 000000 FFFFFF false none 0\n'
    printf 'POINTS\n'
    [ -n "$3" ] && cat "$3"
    return 0
}

repeat 50 '0 ffff x' > "$work/points.part"
skin_with "" "" "$work/points.part" > "$work/points-ranges.skin"
repeat 14000 '0 ff x' > "$work/polygons.part"
skin_with "" "$work/polygons.part" "" > "$work/polygon-ranges.skin"
# The most that the ranges may add (the two above are refused): 4 x 65,536 and 1,200 x 256 codes.
repeat 4 '0 ffff x' > "$work/points.part"
skin_with "" "" "$work/points.part" > "$work/points-at-limit.skin"
repeat 1200 '0 ff x' > "$work/polygons.part"
skin_with "" "$work/polygons.part" "" > "$work/polygons-at-limit.skin"
repeat 10000000 'BackgroundColor FFFFFF' > "$work/repeated.part"
skin_with "$work/repeated.part" "" "" > "$work/repeated-lines.skin"
rm "$work/repeated.part"
skin_with "" "" "" > "$work/nul-bytes.skin"
truncate -s "${nulMb}M" "$work/nul-bytes.skin"
skin_with "" "" "" > "$work/too-large.skin"
truncate -s 4G "$work/too-large.skin"
inputs="points-ranges polygon-ranges points-at-limit polygons-at-limit repeated-lines nul-bytes"
inputs+=" too-large"
# And an ordinary skin of a million lines, when the build has the generator.
if [ -x "$build/bin/skin_generator" ]; then
    "$build/bin/skin_generator" 1.3 1000000 "$work/million-lines.skin"
    inputs+=" million-lines"
fi

# Runs one command with its address space limited; prints its peak in kilobytes and its status.
measure() {
    local limitKb=$1
    shift
    local status=0
    (ulimit -v "$limitKb" && exec /usr/bin/time -f %M -o "$work/peak" "$cli" "$@") \
        > /dev/null 2> "$work/err" || status=$?
    echo "$(tail -n 1 "$work/peak" | grep -Eo '[0-9]+$' || echo 0) $status"
}

printf '%-20s %8s %-8s %10s %10s %6s  %s\n' input "size MB" command "peak MB" "goal MB" exit \
    message
failed=0
for input in $inputs; do
    skin=$work/$input.skin
    size=$(stat -c %s "$skin")
    goalKb=$((size * 4 / 1024 + 64 * 1024))
    # A file beyond the size limit is refused before it is read: it may cost no more than nothing.
    [ "$input" = too-large ] && goalKb=$((64 * 1024))
    for command in dump info save convert check render; do
        case $command in
        save) args=(save "$skin" -o "$work/out.skin") ;;
        convert) args=(convert "$skin" --to 1.2 -o "$work/out.skin") ;;
        render) args=(render "$skin" -o "$work/out.png") ;;
        *) args=("$command" "$skin") ;;
        esac
        # Room for the address space that the programs reserve beyond what they use: pelvar-cli's
        # region of small allocations (1 GB, which it would otherwise go without) and Qt's.
        read -r peakKb status < <(measure $((2 * goalKb + 3 * 1024 * 1024)) "${args[@]}")
        message=$(head -n 1 "$work/err" | LC_ALL=C.UTF-8 sed -E "s/^(.{60}).*/\1…/")
        mark=""
        if [ "$peakKb" -gt "$goalKb" ] || [ "$status" -gt 1 ] ||
            { [ "$input" = too-large ] && [ "$status" != 1 ]; }; then
            mark=" <- missed"
            failed=1
        fi
        printf '%-20s %8.1f %-8s %10.1f %10.1f %6s  %s%s\n' "$input" \
            "$(awk -v s="$size" 'BEGIN {print s / 1048576}')" "$command" \
            "$(awk -v k="$peakKb" 'BEGIN {print k / 1024}')" \
            "$(awk -v k="$goalKb" 'BEGIN {print k / 1024}')" "$status" "$message" "$mark"
        rm -f "$work/out.skin" "$work/out.png"
    done
done
if [ "$failed" = 1 ]; then
    echo "Some runs miss their goal."
    exit 1
fi
echo "All runs within their goals."
