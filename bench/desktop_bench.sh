#!/usr/bin/env bash
# The desktop program on a store of 100,000 elements (10,000 in one folder),
# under the offscreen platform: time to the first shown tree, to expand the
# big folder and to scroll it end to end, the longest stall of the event
# loop while a generated site of 2,000 pages is captured (20 transfers, the
# big folder open, the Downloads window shown), and the peak memory, each
# against its aim.
#
#   bench/desktop_bench.sh [PAGES]     (default 2000)
#
# Needs a built desktop_bench (build/bench, or $DESKTOP_BENCH) and nginx.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${DESKTOP_BENCH:-$root/build/bench/desktop_bench}
pages=${1:-2000}
[ -x "$bench" ] || { echo "desktop_bench: no program at $bench" >&2; exit 2; }
work=$(mktemp -d)
trap 'nginx -p "$work" -c "$work/nginx.conf" -s stop 2>/dev/null || true; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
"$bench" make "$work/store" 100000 10000 2>/dev/null
python3 "$root/bench/make_site.py" "$work" "$pages"
source "$root/bench/nginx.sh"
start_nginx
"$bench" measure "$work/store" "http://127.0.0.1:$port/index.html" 2>/dev/null
