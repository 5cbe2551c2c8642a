#!/usr/bin/env bash
# Capturing a whole static site, then updating it after 5 % of its pages
# changed, side by side with wget, wget2 and httrack, against nginx on
# 127.0.0.1. Prints for each tool the wall time, CPU time, peak memory, the
# files stored and whether every address of the site was stored, then the
# ratios of quillop's wall time to the others' (below 1.0: quillop is faster).
#
#   bench/site_bench.sh [PAGES] [JOBS]     (default 2000 pages, 20 at once)
#   SITE=DIR bench/site_bench.sh - [JOBS]  (a real site: DIR/index.html and
#                                          what it reaches; 20 of its pages
#                                          change; bench/real_site_bench.sh)
#
# KEEP=1 keeps the work folder: the site (www), its addresses (urls.txt),
# nginx's logs, and each tool's copy, output and numbers.
# bench/make_site.py writes the site; its probe page (/probe/probe.html) uses
# every kind of reference a browser follows, and the misses of each tool are
# listed by kind under the tables. httrack is by far the slowest of the four:
# at 2000 pages its two passes take several minutes (NO_HTTRACK=1 leaves it
# out).
#
# Needs a built quillop-cli (build/src/quillop-cli, or $QUILLOP_CLI), nginx,
# wget, wget2, GNU time and python3; httrack and python3-dbfread are used when
# present (scripts/install-deps.sh installs all of them).
set -euo pipefail

pages=${1:-2000}
jobs=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${QUILLOP_CLI:-$root/build/src/quillop-cli}
command -v nginx >/dev/null || PATH=$PATH:/usr/sbin
for tool in nginx wget wget2 python3; do
    command -v "$tool" >/dev/null || { echo "site_bench: $tool is missing" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "site_bench: GNU time (/usr/bin/time) is missing" >&2; exit 2; }
[ -x "$cli" ] || { echo "site_bench: no quillop-cli at $cli" >&2; exit 2; }
tools=(quillop wget wget2)
notes=()
if [ -n "${NO_HTTRACK:-}" ]; then
    notes+=("httrack left out (NO_HTTRACK)")
elif command -v httrack >/dev/null; then
    tools+=(httrack)
else
    notes+=("httrack is not installed (scripts/install-deps.sh installs it): left out")
fi
# The Debian python reads the store tables (python3-dbfread); a python of
# one's own on the PATH may not have it.
dbfpy=/usr/bin/python3
"$dbfpy" -c 'import dbfread' 2>/dev/null || dbfpy=

work=$(mktemp -d)
trap 'nginx -p "$work" -c "$work/nginx.conf" -s stop 2>/dev/null || true; if [ -n "${KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi' EXIT
mkdir -p "$work/logs"
source "$root/bench/nginx.sh"
if [ -n "${SITE:-}" ]; then
    # A real site: its files as they are, every one an address to store
    # (files that no page reaches count as missed by every tool alike).
    mkdir -p "$work/www"
    cp -rL "$SITE"/. "$work/www/"
    (cd "$work/www" && find . -type f -printf '/%P\n') > "$work/manifest.txt"
    grep '\.html$' "$work/manifest.txt" > "$work/pages.txt" || true
    : > "$work/probe.txt"
    pages=$(wc -l < "$work/pages.txt")
else
    python3 "$root/bench/make_site.py" "$work" "$pages"
fi

# Every request is logged, to count each tool's requests.
start_nginx "$work/logs/access.log"
site=http://127.0.0.1:$port

# --- the tools -------------------------------------------------------------

export QUILLOP_DATA=$work/store
"$cli" init > /dev/null
# The generated site links to an unreachable server on purpose: a mask
# keeps it out (rules of one's own replace "this site only"). A real site
# is followed on its own server, as wget's -np does.
if [ -n "${SITE:-}" ]; then
    "$cli" add "$site/index.html" --depth 99 --images --scripts --videos --sounds > /dev/null
else
    "$cli" add "$site/index.html" --depth 99 --images --scripts --videos --sounds \
        --exclude-masks '*offsite.invalid*' > /dev/null
fi
wget_opts=(-r -l inf -np -p -q)
# wget's -N asks with If-Modified-Since; on a 304 for the start page it does
# not read its copy for links, and the update stops there. With
# --no-if-modified-since it asks with HEAD and walks the whole site.
# httrack's own limits (10 new connections a second, and in our runs one
# request a second on a kept-alive connection) would make it a test of its
# throttle: -%c0 and --disable-security-limits lift them, and -%N0 (no
# delayed type check) is the fastest of its settings here. Its files go to
# $work/httrack/127.0.0.1_PORT.
httrack_opts=("+127.0.0.1:$port/*" '-*offsite.invalid*' -c"$jobs" -%c0 --disable-security-limits -%N0 -q -%v0)

# command_of PASS TOOL: the command line of a pass (first or update) in cmd.
# For quillop only the downloads are timed: init and add take milliseconds.
command_of() {
    case $1_$2 in
    first_quillop) cmd=("$cli" check --jobs "$jobs") ;;
    update_quillop) cmd=("$cli" check --all --jobs "$jobs") ;;
    first_wget) cmd=(wget "${wget_opts[@]}" -P "$work/wget" "$site/index.html") ;;
    update_wget) cmd=(wget "${wget_opts[@]}" -N --no-if-modified-since -P "$work/wget" "$site/index.html") ;;
    first_wget2) cmd=(wget2 "${wget_opts[@]}" --max-threads="$jobs" -P "$work/wget2" "$site/index.html") ;;
    update_wget2) cmd=(wget2 "${wget_opts[@]}" -N --max-threads="$jobs" -P "$work/wget2" "$site/index.html") ;;
    first_httrack) cmd=(httrack "$site/index.html" -O "$work/httrack" "${httrack_opts[@]}") ;;
    update_httrack) cmd=(httrack "$site/index.html" -O "$work/httrack" "${httrack_opts[@]}" --update) ;;
    esac
}

# run PASS TOOL: runs the pass and writes "wall cpu peak_mb requests exit" to
# $work/PASS_TOOL.stats (the tool's output goes to PASS_TOOL.out). The wall
# time comes from $EPOCHREALTIME, CPU time (user + system) and peak resident
# memory from GNU time; the requests are the lines it added to nginx's log.
run() {
    local label=$1_$2 start end status=0 before after user sys rss
    command_of "$1" "$2"
    before=$(wc -l < "$work/logs/access.log")
    start=$EPOCHREALTIME
    /usr/bin/time -f '%U %S %M' -o "$work/$label.time" "${cmd[@]}" \
        < /dev/null > "$work/$label.out" 2>&1 || status=$?
    end=$EPOCHREALTIME
    after=$(wc -l < "$work/logs/access.log")
    read -r user sys rss < <(tail -n 1 "$work/$label.time")
    python3 -c "print(f'{$end - $start:.3f} {$user + $sys:.2f} {$rss / 1024:.1f} {$after - $before} $status')" \
        > "$work/$label.stats"
}

# --- what each tool stored -------------------------------------------------

# wget, wget2 and httrack keep the site's folders under one folder named after
# the host (127.0.0.1:PORT, 127.0.0.1 and 127.0.0.1_PORT): a copy is a file.
host_dir() { find "$work/$1" -mindepth 1 -maxdepth 1 -type d -name '127.0.0.1*' 2>/dev/null | head -n 1; }

# quillop names its files by record: documents are in Agents/*/Files,
# attached files (images, style sheets, scripts, media) in Agents/*/Img.
# quillop_table TABLE prints "address<TAB>file" for every record of Main or
# Img with status 200 whose file is there, read from the store's table with
# python3-dbfread (given a copy of the memo file under its FoxPro name).
quillop_table() {
    "$dbfpy" - "$work/store" "$1" <<'EOF'
import glob, os, shutil, sys, tempfile, dbfread
store, table = sys.argv[1], sys.argv[2]
folder = "Files" if table == "Main" else "Img"
files = {os.path.splitext(os.path.basename(f))[0]: f
         for f in glob.glob(os.path.join(store, "Agents", "*", folder, "*"))}
with tempfile.TemporaryDirectory() as tmp:
    shutil.copy(os.path.join(store, table + ".dbf"), tmp)
    shutil.copy(os.path.join(store, table + ".smt"), os.path.join(tmp, table + ".fpt"))
    for r in dbfread.DBF(os.path.join(tmp, table + ".dbf"), encoding="utf-8"):
        url = r["URL"] + (r["URL2"] or "")
        if url and r["StatNumber"] == 200 and r["SvFileName"] in files:
            print(f"{url}\t{files[r['SvFileName']]}")
EOF
}

# stored_paths TOOL: the paths of the site (query strings dropped) of which
# TOOL holds a copy, one a line, sorted.
# For quillop the documents come from `quillop-cli ls`, which lists every
# stored address with its status. The command line lists no attached files:
# they come from the store's table of them (Img), a record counting when its
# status is 200 and its file is in Agents/*/Img. Without python3-dbfread
# only the number of quillop's attached files is known (see file_count).
stored_paths() {
    case $1 in
    quillop)
        "$cli" ls | grep ' 200 : Ok' | grep -o "$site/[^ ]*" || true
        [ -z "$dbfpy" ] || quillop_table Img | cut -f1
        ;;
    *)
        local dir
        dir=$(host_dir "$1")
        [ -z "$dir" ] || (cd "$dir" && find . -type f | sed "s|^\.|$site|")
        ;;
    esac | sed "s|^$site||; s/[?#].*//" | sort -u
}

file_count() {
    case $1 in
    quillop) find "$work/store/Agents" -type f \( -path '*/Files/*' -o -path '*/Img/*' \) | wc -l ;;
    *) find "$(host_dir "$1")" -type f | wc -l ;;
    esac
}

# copies TOOL: "path<TAB>file" for each page of the site TOOL holds a copy of
# under its plain address (no query string).
copies() {
    case $1 in
    quillop) [ -z "$dbfpy" ] || quillop_table Main | sed "s|^$site||" ;;
    *)
        local dir
        dir=$(host_dir "$1")
        [ -z "$dir" ] || (cd "$dir" && find . -type f -name '*.html' -printf "/%P\t$dir/%P\n")
        ;;
    esac
}

# --- first capture ---------------------------------------------------------

for t in "${tools[@]}"; do run first "$t"; done
sort -u "$work/manifest.txt" > "$work/manifest.sorted"
sed "s|^|$site|" "$work/manifest.txt" > "$work/urls.txt"  # every address of the site
for t in "${tools[@]}"; do
    stored_paths "$t" > "$work/$t.stored"
    comm -23 "$work/manifest.sorted" "$work/$t.stored" > "$work/$t.missing"
    file_count "$t" > "$work/$t.files"  # before updates add versions
done
if [ -z "$dbfpy" ]; then
    # Only quillop's pages are known by address then: its attached files are
    # compared by number with the site's other files.
    grep '\.html$' "$work/quillop.missing" > "$work/quillop.pages-missing" || true
    mv "$work/quillop.pages-missing" "$work/quillop.missing"
    attached=$(find "$work/store/Agents" -type f -path '*/Img/*' | wc -l)
    others=$(grep -vc '\.html$' "$work/manifest.sorted" || true)
    notes+=("python3-dbfread is missing and quillop-cli lists no attached files, so quillop's are only counted: $attached stored for $others files of the site; its 'missing' counts pages only")
fi

# --- 5 % of the pages change -----------------------------------------------

later=$(( $(date +%s) + 3600 ))
if [ -n "${SITE:-}" ]; then
    # 20 pages spread over the site get a new paragraph.
    revised_words="A paragraph added for the update benchmark."
    step=$(( pages / 20 > 0 ? pages / 20 : 1 ))
    awk -v s="$step" 'NR % s == 1' "$work/pages.txt" | head -n 20 > "$work/changed.txt"
    while read -r path; do
        sed -i "s|</body>|<p>$revised_words</p></body>|" "$work/www$path"
        touch -d "@$later" "$work/www$path"
    done < "$work/changed.txt"
else
    first_words=$(python3 -B -c "import sys; sys.path.insert(0, '$root/bench'); import make_site; print(make_site.EDITION_FIRST)")
    revised_words=$(python3 -B -c "import sys; sys.path.insert(0, '$root/bench'); import make_site; print(make_site.EDITION_REVISED)")
    awk 'NR % 20 == 1' "$work/pages.txt" > "$work/changed.txt"
    while read -r path; do
        sed -i "s/$first_words/$revised_words/" "$work/www$path"
        touch -d "@$later" "$work/www$path"
    done < "$work/changed.txt"
fi
changed=$(wc -l < "$work/changed.txt")

for t in "${tools[@]}"; do run update "$t"; done

# updated TOOL: how many changed pages TOOL's copy now shows with their new
# words.
updated() {
    local n=0 path copy
    copies "$1" > "$work/$1.copies"
    while IFS=$'\t' read -r path copy; do
        if grep -qF "$revised_words" "$copy"; then n=$((n + 1)); fi
    done < <(awk -F '\t' 'FILENAME == ARGV[1] { changed[$1] = 1; next } ($1 in changed)' \
        "$work/changed.txt" "$work/$1.copies")
    echo "$n"
}

# --- report ----------------------------------------------------------------

field() { cut -d' ' -f"$3" "$work/$1_$2.stats"; }  # pass tool number
ratio() { python3 -c "print(f'{$1 / $2:.2f}' if $2 > 0 else '-')"; }
manifest_count=$(wc -l < "$work/manifest.sorted")

echo "site of $pages pages, $manifest_count addresses (pages and files), on nginx; $jobs transfers at once"
echo
echo "first capture"
printf '%-8s %9s %8s %8s %8s %7s %5s  %s\n' tool "wall s" "CPU s" "peak MB" requests files exit complete
for t in "${tools[@]}"; do
    missing=$(wc -l < "$work/$t.missing")
    complete=yes
    [ "$missing" -gt 0 ] && complete="no, $missing of $manifest_count missing"
    if [ "$t" = quillop ] && [ -z "$dbfpy" ]; then complete="pages: $complete (files: see the note)"; fi
    printf '%-8s %9s %8s %8s %8s %7s %5s  %s\n' "$t" "$(field first "$t" 1)" "$(field first "$t" 2)" \
        "$(field first "$t" 3)" "$(field first "$t" 4)" "$(cat "$work/$t.files")" "$(field first "$t" 5)" "$complete"
done
echo
echo "update after $changed of $pages pages changed"
printf '%-8s %9s %8s %8s %8s %5s  %s\n' tool "wall s" "CPU s" "peak MB" requests exit "changed pages updated"
for t in "${tools[@]}"; do
    found=$(updated "$t")
    extra=""
    if [ "$t" = quillop ]; then
        # a page reached under several query strings is several documents
        modified=$(grep -c '^modified' "$work/update_quillop.out" || true)
        distinct=$(grep '^modified' "$work/update_quillop.out" | grep -o "$site/[^ ]*" | sed "s|^$site||; s/[?#].*//" \
            | sort -u | comm -12 - <(sort "$work/changed.txt") | wc -l)
        extra=" ('modified' lines: $modified, for $distinct of the changed pages)"
        if [ -z "$dbfpy" ]; then found=$distinct; fi
    fi
    printf '%-8s %9s %8s %8s %8s %5s  %s\n' "$t" "$(field update "$t" 1)" "$(field update "$t" 2)" \
        "$(field update "$t" 3)" "$(field update "$t" 4)" "$(field update "$t" 5)" "$found of $changed$extra"
done
echo
echo "wall time ratios (below 1.0: quillop is faster)"
printf '%-18s %8s %8s\n' "" first update
for t in "${tools[@]}"; do
    [ "$t" = quillop ] && continue
    printf '%-18s %8s %8s\n' "quillop / $t" "$(ratio "$(field first quillop 1)" "$(field first "$t" 1)")" \
        "$(ratio "$(field update quillop 1)" "$(field update "$t" 1)")"
done
echo
echo "missed by each tool (first capture; query strings dropped):"
for t in "${tools[@]}"; do
    probe_missed=$(awk 'FILENAME == ARGV[1] { miss[$1] = 1; next } ($2 in miss) { printf "%s%s (%s)", sep, $1, $2; sep = ", " }' \
        "$work/$t.missing" "$work/probe.txt")
    other=$(grep -vc '^/probe/' "$work/$t.missing" || true)
    printf '  %-8s probe: %s\n' "$t" "${probe_missed:-nothing}"
    if [ "$other" -gt 0 ]; then
        printf '  %-8s elsewhere: %s, e.g. %s\n' "" "$other" "$(grep -v '^/probe/' "$work/$t.missing" | head -n 5 | paste -sd' ')"
    fi
done
for n in "${notes[@]}"; do echo "note: $n"; done
