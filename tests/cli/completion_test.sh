#!/usr/bin/env bash
# Runs pelvar-cli's bash completion for a table of command lines in a folder of a few files and
# compares what it offers with what each case expects.
set -uo pipefail
script=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir maps
touch -- day.skin NIGHT.SKIN strip.png sheet.PNG notes.txt maps/inner.skin -x.skin
# shellcheck source=/dev/null
source "$script"

failures=0
# The words of the command line up to the cursor's word, the last one being the word completed;
# then what the completion offers, sorted.
check() {
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _pelvar_cli
    local offered
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ')
    offered=${offered% }
    if [ "$offered" != "$expected" ]; then
        echo "FAIL: ${COMP_WORDS[*]}|: offered \"$offered\", expected \"$expected\"" >&2
        failures=$((failures + 1))
    fi
}

[ "$(complete -p pelvar-cli)" = "complete -F _pelvar_cli pelvar-cli" ] ||
    { echo "FAIL: pelvar-cli has no completion" >&2; failures=$((failures + 1)); }

check "check convert" pelvar-cli c
check "check convert diff dump info render save" pelvar-cli ''
check "diff dump" pelvar-cli --qvga --data maps d
check "--data" pelvar-cli --d
check "--json" pelvar-cli diff a.skin --j
check "--all --data --help --json --qvga --tab --version --vga" pelvar-cli check --
check "--all-scales" pelvar-cli render day.skin --all
check "--tab --to" pelvar-cli convert day.skin --t
check "" pelvar-cli dump day.skin --j
check "map route satellites" pelvar-cli render day.skin --page ''
check "route" pelvar-cli render day.skin --page r
check "1.1 1.2 1.3" pelvar-cli convert day.skin --to ''
check "2 20 21 22 23 24 25 26 27 28 29" pelvar-cli render day.skin --scale 2
check "-x.skin NIGHT.SKIN day.skin maps" pelvar-cli check ''
check "day.skin" pelvar-cli diff NIGHT.SKIN d
check "maps/inner.skin" pelvar-cli info maps/
check "maps sheet.PNG strip.png" pelvar-cli render day.skin -o ''
check "-x.skin NIGHT.SKIN day.skin maps" pelvar-cli save day.skin -o ''
check "strip.png" pelvar-cli render day.skin --brushes st
check "maps" pelvar-cli --data m
check "" pelvar-cli save day.skin --set ''
check "" pelvar-cli save day.skin --set BackgroundColor = ''
# A command word after an option that takes a value is that value, not the command.
check "render" pelvar-cli -o render r
# After "--" a word is the command or a file, even one that looks like an option.
check "-x.skin" pelvar-cli check -- -
check "check convert" pelvar-cli --qvga -- c
check "-x.skin NIGHT.SKIN day.skin maps" pelvar-cli render -- -o ''
check "-x.skin" pelvar-cli -- info --page -
# The first word that is no option is the command, as the program takes it: a later command
# name is a file.
check "-x.skin NIGHT.SKIN day.skin maps" pelvar-cli check info ''
check "--comment" pelvar-cli --set BackgroundColor = 000000 save day.skin --c
# A name is offered as it is: not split at its spaces, nor matched as a pattern (a folder of its
# own, which the cases above do not list).
mkdir odd
touch 'odd/[d]ay.skin' odd/day.skin 'odd/my day.skin' 'odd/[s]trip.png' odd/strip.png
check "odd/[d]ay.skin odd/day.skin odd/my day.skin" pelvar-cli check odd/
check "odd/[s]trip.png odd/strip.png" pelvar-cli render day.skin --brushes odd/

[ "$failures" -eq 0 ] && echo "completion: all cases pass"
exit $((failures > 0))
