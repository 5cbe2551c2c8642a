#!/usr/bin/env bash
# Re-checking an FTP tree, side by side with wget's time-stamping mirror
# (wget -r -N), against pyftpdlib on 127.0.0.1: about 1,000 files in 50
# folders; the first capture, a pass with nothing changed and one after 5 %
# of the files changed. Prints each pass's time, the ratio quillop / wget
# (below 1.0: quillop is faster) and how many changed files each found.
#
#   bench/ftp_bench.sh [FOLDERS] [FILES_PER_FOLDER]     (default 50 20)
#
# Needs a built quillop-cli (build/src/quillop-cli, or $QUILLOP_CLI), wget
# and python3-pyftpdlib (scripts/install-deps.sh installs them).
set -euo pipefail

folders=${1:-50}
per=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${QUILLOP_CLI:-$root/build/src/quillop-cli}
[ -x "$cli" ] || { echo "ftp_bench: no quillop-cli at $cli" >&2; exit 2; }
command -v wget >/dev/null || { echo "ftp_bench: wget is missing" >&2; exit 2; }
/usr/bin/python3 -c 'import pyftpdlib' 2>/dev/null || { echo "ftp_bench: python3-pyftpdlib is missing" >&2; exit 2; }

work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; [ -n "${KEEP:-}" ] && echo "kept $work" && exit; rm -rf "$work"' EXIT
mkdir -p "$work/tree" "$work/wget"
for ((f = 0; f < folders; f++)); do
    mkdir -p "$work/tree/d$f"
    for ((i = 0; i < per; i++)); do
        head -c $(( 2000 + (f * per + i) % 5000 )) /dev/urandom | base64 > "$work/tree/d$f/f$i.txt"
    done
done
# Everything dated a while ago; the changes get a later date.
find "$work/tree" -exec touch -d "2024-01-01 12:00" {} +
/usr/bin/python3 "$root/tests/capture/fixtures/ftp_server.py" "$work/tree" > "$work/port" 2>"$work/server.log" &
server=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(head -1 "$work/port")
url="ftp://127.0.0.1:$port/"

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
"$cli" add "$url" --depth 2 > /dev/null
quillop_pass() { "$cli" check --all; }
# -nv prints a line for each file it fetched.
wget_pass() { wget -r -N -nv -nH -l 3 -P "$work/wget" "$url"; }

first_q=$(run_timed first_quillop quillop_pass)
first_w=$(run_timed first_wget wget_pass)
same_q=$(run_timed same_quillop quillop_pass)
same_w=$(run_timed same_wget wget_pass)

changed=$(( folders * per / 20 ))
for ((n = 0; n < changed; n++)); do
    file="$work/tree/d$(( n % folders ))/f$(( n / folders )).txt"
    echo "changed $n" >> "$file"
    touch -d "2025-01-01 12:00" "$file"
done
changed_q=$(run_timed changed_quillop quillop_pass)
changed_w=$(run_timed changed_wget wget_pass)

files=$(( folders * per ))
stored=$(grep -c '^new .*\.txt$' "$work/first_quillop.out" || true)
found_q=$(grep -c '^modified .*\.txt$' "$work/changed_quillop.out" || true)
found_w=$(grep -c '\.txt" \[' "$work/changed_wget.out" || true)
ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }
echo "FTP tree of $files files in $folders folders, pyftpdlib on 127.0.0.1"
printf '%-26s %9s %9s %7s\n' pass quillop wget ratio
printf '%-26s %8ss %8ss %7s\n' "first capture" "$first_q" "$first_w" "$(ratio "$first_q" "$first_w")"
printf '%-26s %8ss %8ss %7s\n' "nothing changed" "$same_q" "$same_w" "$(ratio "$same_q" "$same_w")"
printf '%-26s %8ss %8ss %7s\n' "5 % changed" "$changed_q" "$changed_w" "$(ratio "$changed_q" "$changed_w")"
echo "files stored at first: $stored of $files; changed files found: quillop $found_q, wget $found_w, of $changed"
