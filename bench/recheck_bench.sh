#!/usr/bin/env bash
# Re-checking a few thousand stored pages, side by side with wget2's
# time-stamping, against nginx on 127.0.0.1. Prints each pass's time and the
# ratio quillop / wget2 (below 1.0: quillop is faster).
#
#   bench/recheck_bench.sh [PAGES] [JOBS]     (default 2000 pages, 20 at once)
#
# Needs a built quillop-cli (build/src/quillop-cli, or $QUILLOP_CLI), nginx
# and wget2 (scripts/install-deps.sh installs both).
set -euo pipefail

pages=${1:-2000}
jobs=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${QUILLOP_CLI:-$root/build/src/quillop-cli}
for tool in nginx wget2; do
    command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin
    command -v "$tool" >/dev/null || { echo "recheck_bench: $tool is missing" >&2; exit 2; }
done
[ -x "$cli" ] || { echo "recheck_bench: no quillop-cli at $cli" >&2; exit 2; }

work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] && echo "kept $work" && exit; nginx -p "$work" -c "$work/nginx.conf" -s stop 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/www" "$work/logs" "$work/wget"
source "$root/bench/nginx.sh"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

page() {  # number, edition (words: a change of numbers alone is ignored)
    printf '<html><head><title>Page %s</title></head><body><h1>Page %s</h1>' "$1" "$1"
    for p in 1 2 3 4 5 6 7 8 9 10 11 12; do
        printf '<p>Paragraph %s of page %s, edition %s: some words that make a page of a usual size, ' "$p" "$1" "$2"
        printf 'with a link <a href="p%s.html">to a neighbour</a> and more text after it.</p>' "$(( ($1 + p) % pages ))"
    done
    printf '</body></html>\n'
}
for ((i = 0; i < pages; i++)); do page "$i" first > "$work/www/p$i.html"; done
for ((i = 0; i < pages; i++)); do echo "http://127.0.0.1:$port/p$i.html"; done > "$work/urls.txt"

start_nginx

run_timed() {  # label, command...
    local label=$1; shift
    local start end
    start=$EPOCHREALTIME
    "$@" > "$work/$label.out" 2>&1 || true
    end=$EPOCHREALTIME
    python3 -c "print(f'{$end - $start:.3f}')"
}

export QUILLOP_DATA=$work/store
"$cli" init > /dev/null
"$cli" add --from "$work/urls.txt" > /dev/null

wget_pass() { wget2 -q -N --max-threads="$jobs" -P "$work/wget" -i "$work/urls.txt"; }
quillop_pass() { "$cli" check --all --jobs "$jobs"; }

first_q=$(run_timed first_quillop quillop_pass)
first_w=$(run_timed first_wget wget_pass)
same_q=$(run_timed same_quillop quillop_pass)
same_w=$(run_timed same_wget wget_pass)

# 5 % of the pages change (their date moves past the last check).
changed=$(( pages / 20 ))
later=$(( $(date +%s) + 3600 ))
for ((i = 0; i < changed; i++)); do
    n=$(( i * 20 ))
    page "$n" revised > "$work/www/p$n.html"
    touch -d "@$later" "$work/www/p$n.html"
done
changed_q=$(run_timed changed_quillop quillop_pass)
changed_w=$(run_timed changed_wget wget_pass)

found=$(grep -c '^modified' "$work/changed_quillop.out" || true)
stored_first=$(grep -c '^new' "$work/first_quillop.out" || true)
ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }
echo "re-check of $pages pages on nginx, $jobs transfers at once"
printf '%-26s %9s %9s %7s\n' pass quillop wget2 ratio
printf '%-26s %8ss %8ss %7s\n' "first capture" "$first_q" "$first_w" "$(ratio "$first_q" "$first_w")"
printf '%-26s %8ss %8ss %7s\n' "nothing changed" "$same_q" "$same_w" "$(ratio "$same_q" "$same_w")"
printf '%-26s %8ss %8ss %7s\n' "5 % changed" "$changed_q" "$changed_w" "$(ratio "$changed_q" "$changed_w")"
echo "pages stored at first: $stored_first of $pages; changed pages found: $found of $changed"
