#!/usr/bin/env bash
# Serving stored pages, side by side with nginx serving the same files
# directly: wrk on 127.0.0.1 for a fixed time against `quillop-cli serve`
# (pages as stored, then highlighted against their previous version) and
# against nginx (one worker, as the proxy has one loop). Prints requests per
# second, latency percentiles, failed requests and the ratios quillop / nginx
# (for requests per second, above 0.5 meets the aim).
#
#   bench/serve_bench.sh [PAGES] [SECONDS] [CONNECTIONS]   (default 300, 10, 20)
#
# Needs a built quillop-cli (build/src/quillop-cli, or $QUILLOP_CLI), nginx
# and wrk (scripts/install-deps.sh installs them).
set -euo pipefail

pages=${1:-300}
seconds=${2:-10}
connections=${3:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${QUILLOP_CLI:-$root/build/src/quillop-cli}
for tool in nginx wrk; do
    command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin
    command -v "$tool" >/dev/null || { echo "serve_bench: $tool is missing" >&2; exit 2; }
done
[ -x "$cli" ] || { echo "serve_bench: no quillop-cli at $cli" >&2; exit 2; }

work=$(mktemp -d)
serve_pid=
cleanup() {
    [ -n "$serve_pid" ] && kill -INT "$serve_pid" 2>/dev/null && wait "$serve_pid" 2>/dev/null || true
    nginx -p "$work" -c "$work/nginx.conf" -s stop 2>/dev/null || true
    [ -n "${KEEP:-}" ] && echo "kept $work" && return
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/www"
source "$root/bench/nginx.sh"
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
port=$(free_port)

page() {  # number, edition
    printf '<html><head><title>Page %s</title></head><body><h1>Page %s</h1>' "$1" "$1"
    for p in $(seq 1 40); do
        printf '<p>Paragraph %s of page %s: some words that make a page of a usual size, ' "$p" "$1"
        if [ "$2" = revised ] && [ $((p % 10)) -eq 0 ]; then printf 'with a sentence that was rewritten since the last visit, '; fi
        printf 'with a link <a href="p%s.html">to a neighbour</a> and more text after it.</p>' "$(( ($1 + p) % pages ))"
    done
    printf '</body></html>\n'
}
for ((i = 0; i < pages; i++)); do page "$i" first > "$work/www/p$i.html"; done
for ((i = 0; i < pages; i++)); do echo "http://127.0.0.1:$port/p$i.html"; done > "$work/urls.txt"
start_nginx

# The store: every page captured, then captured again after an edit, so
# that each has a previous version to highlight against.
export QUILLOP_DATA=$work/store
"$cli" init > /dev/null
"$cli" add --from "$work/urls.txt" > /dev/null
"$cli" check --all > /dev/null
later=$(( $(date +%s) + 3600 ))
for ((i = 0; i < pages; i++)); do page "$i" revised > "$work/www/p$i.html"; touch -d "@$later" "$work/www/p$i.html"; done
"$cli" check --all > "$work/second.out"
modified=$(grep -c '^modified' "$work/second.out" || true)
[ "$modified" -eq "$pages" ] || { echo "serve_bench: only $modified of $pages pages have two versions" >&2; exit 1; }

# wrk asks for the pages in turn: through the proxy in absolute form, from
# nginx in origin form.
cat > "$work/pages.lua" <<LUA
local n, i, prefix = $pages, 0, os.getenv("PREFIX") or ""
request = function()
  i = (i + 1) % n
  return wrk.format("GET", prefix .. "/p" .. i .. ".html")
end
LUA

run_wrk() {  # label, target, prefix
    PREFIX=$3 wrk -t2 -c"$connections" -d"${seconds}s" --latency -s "$work/pages.lua" "$2" > "$work/$1.wrk" 2>&1
}
start_serve() {  # extra options
    local p
    p=$(free_port)
    "$cli" serve --port "$p" "$@" > "$work/serve.out" 2> "$work/serve.err" &
    serve_pid=$!
    for _ in $(seq 100); do grep -q Serving "$work/serve.out" 2>/dev/null && break; sleep 0.1; done
    serve_port=$(sed -n 's/.*http:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$work/serve.out")
}
stop_serve() { kill -INT "$serve_pid"; wait "$serve_pid" 2>/dev/null || true; serve_pid=; }

run_wrk nginx "http://127.0.0.1:$port" ""
start_serve --offline --no-highlight
run_wrk plain "http://127.0.0.1:$serve_port" "http://127.0.0.1:$port"
stop_serve
start_serve --offline
run_wrk highlighted "http://127.0.0.1:$serve_port" "http://127.0.0.1:$port"
stop_serve

# Figures from wrk's report: requests/s, p50, p99 (ms), failed requests.
figures() {
    python3 - "$work/$1.wrk" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
def ms(label):
    m = re.search(r'^\s*' + label + r'\s+([\d.]+)(us|ms|s)\s*$', text, re.M)
    if not m: return float('nan')
    v = float(m.group(1)); return v / 1000 if m.group(2) == 'us' else v * 1000 if m.group(2) == 's' else v
rps = float(re.search(r'Requests/sec:\s+([\d.]+)', text).group(1))
failed = sum(int(x) for x in re.findall(r'(?:connect|read|write|timeout) (\d+)', text))
m = re.search(r'Non-2xx or 3xx responses: (\d+)', text)
failed += int(m.group(1)) if m else 0
print(f"{rps:.0f} {ms('50%'):.2f} {ms('99%'):.2f} {failed}")
PY
}
read -r n_rps n_p50 n_p99 n_fail <<< "$(figures nginx)"
read -r p_rps p_p50 p_p99 p_fail <<< "$(figures plain)"
read -r h_rps h_p50 h_p99 h_fail <<< "$(figures highlighted)"
ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }

echo "serving $pages stored pages ($(stat -c %s "$work/www/p1.html") bytes each), wrk ${seconds}s, $connections connections, 127.0.0.1"
printf '%-28s %10s %9s %9s %7s %14s\n' server "requests/s" "p50 ms" "p99 ms" failed "rate vs nginx"
printf '%-28s %10s %9s %9s %7s %14s\n' "nginx (files)" "$n_rps" "$n_p50" "$n_p99" "$n_fail" "1.00"
printf '%-28s %10s %9s %9s %7s %14s\n' "quillop serve (as stored)" "$p_rps" "$p_p50" "$p_p99" "$p_fail" "$(ratio "$p_rps" "$n_rps")"
printf '%-28s %10s %9s %9s %7s %14s\n' "quillop serve (highlighted)" "$h_rps" "$h_p50" "$h_p99" "$h_fail" "$(ratio "$h_rps" "$n_rps")"
