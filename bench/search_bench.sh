#!/usr/bin/env bash
# Searching a store, side by side with GNU grep and ripgrep over the same
# stored files: a store of PAGES generated pages (bench/search_store.cpp,
# about 120 MB by default), queries of one to three words in text and code
# mode, each command run RUNS times with the median kept. quillop-cli search
# is timed as a user runs it (start-up and store opening included) and
# counts every occurrence in each page; grep -c -w -i and rg -c -w -i count
# the matching lines of each file. Prints the times, the results each found
# and the ratios (below 1.0: quillop is faster). Aims: code mode within
# 2 x GNU grep's time, text mode within 4 x.
#
#   bench/search_bench.sh [PAGES] [KB] [RUNS]      (default 3000 40 5)
#
# Needs a build with -DQUILLOP_BENCH=ON (build/src/quillop-cli and
# build/bench/search_store, or $QUILLOP_CLI and $SEARCH_STORE), grep and
# ripgrep (scripts/install-deps.sh installs them; $RG names another rg).
set -euo pipefail

pages=${1:-3000}
kb=${2:-40}
runs=${3:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${QUILLOP_CLI:-$root/build/src/quillop-cli}
maker=${SEARCH_STORE:-$root/build/bench/search_store}
rg=${RG:-rg}
[ -x "$cli" ] || { echo "search_bench: no quillop-cli at $cli" >&2; exit 2; }
[ -x "$maker" ] || { echo "search_bench: no search_store at $maker (-DQUILLOP_BENCH=ON)" >&2; exit 2; }
command -v "$rg" >/dev/null || { echo "search_bench: ripgrep is missing" >&2; exit 2; }

work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] && echo "kept $work" && exit; rm -rf "$work"' EXIT
"$maker" "$work/store" "$pages" "$kb"
files=$(find "$work/store" -name '*.htm*' -path '*Pages*' -printf '%h\n' | sort -u | head -1)
[ -n "$files" ] || { echo "search_bench: no stored pages found" >&2; exit 1; }
export QUILLOP_DATA=$work/store

# The median wall time of RUNS runs of a command, in seconds.
median() {
    local times=() start end
    for ((i = 0; i < runs; i++)); do
        start=$EPOCHREALTIME
        "$@" > "$work/last.out" 2>/dev/null || true
        end=$EPOCHREALTIME
        times+=("$(python3 -c "print($end - $start)")")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {printf "%.3f", a[int((NR+1)/2)]}'
}
# The files with a match (grep and rg print FILE:COUNT; quillop a line per
# element found, then its word lines indented).
found_tool() { awk -F: '$NF > 0' "$work/last.out" | wc -l; }
found_quillop() { grep -c '^[0-9]' "$work/last.out" || true; }

queries=("river" "zanzibar" "river stone garden" "été")
printf '%-22s %-5s %9s %9s %9s %8s %8s %9s\n' query mode quillop grep rg q/grep q/rg "found q/g/r"
for q in "${queries[@]}"; do
    read -r -a words <<< "$q"
    args=()
    for w in "${words[@]}"; do args+=(-e "$w"); done
    # The tools first, then each mode.
    tg=$(median grep -r -c -w -i "${args[@]}" "$files"); fg=$(found_tool)
    tr=$(median "$rg" -c -w -i "${args[@]}" "$files"); fr=$(found_tool)
    for mode in text code; do
        flag=(); [ "$mode" = code ] && flag=(--code)
        tq=$(median "$cli" search "$q" --in pages "${flag[@]}"); fq=$(found_quillop)
        printf '%-22s %-5s %8ss %8ss %8ss %8s %8s %4s/%s/%s\n' "\"$q\"" "$mode" "$tq" "$tg" "$tr" \
            "$(python3 -c "print(f'{$tq / $tg:.2f}')")" "$(python3 -c "print(f'{$tq / $tr:.2f}')")" "$fq" "$fg" "$fr"
    done
done
echo "$pages pages of about $kb KB ($(du -sh "$files" | cut -f1) of stored files), median of $runs runs"
