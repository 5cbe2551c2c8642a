#!/usr/bin/env bash
# Screenshots of the desktop program under Xvfb, for docs/screenshots/:
#   main-empty.png      a fresh store
#   main-capture.png    a local copy of the Python library documentation
#                       being captured, with its tree and the Downloads window
#   document-view.png   its start page read offline in the document view
#   page-context-menu.png  a right click on that page: the tree's menu for it
#   home.png            the home page, shown while the root is selected
#   information.png     the start page's information view (F8)
#   attached-files.png  its attached files (Ctrl+F7), one selected
#   properties.png      the start page's options dialog
#   domains.png         its domains dialog (Capture, Advanced...)
#   connection-assistant.png  the first run's connection assistant
#   site-assistant.png  the site capture assistant, at start-up
#   agent-assistant.png the new-agent assistant (File, New agent...)
#   preferences.png     the preferences (File, Preferences...)
#   proxy.png           the proxy dialog (Preferences, Configure)
#   choose-connection.png  File, Choose connection...
#   search.png          the search dialog (F3), a word typed
#   results.png         the Results panel of that search
#   black-list-add.png  Edit, Add to black list... on the start page
#   black-list.png      View, Black list, with the entry just added
#   exchange.png        File, Backup and restore...
#   html-export.png     File, Export...
#   import-agents.png   File, Import from Ferrix/Nettrapper...
#   recycle-bin.png     View, Recycle bin, once the start page is deleted
#
#   scripts/screenshots.sh [BUILD_DIR]     (default build)
#
# Needs xvfb, imagemagick, nginx and python3.11-doc (scripts/install-deps.sh).
set -euo pipefail
# The page engine starts as root only without its sandbox.
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
gui=$build/src/quillop
out=$root/docs/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'nginx -p "$work" -c "$work/nginx.conf" -s stop 2>/dev/null || true; rm -rf "$work"' EXIT

# shot DATA_DIR FILE SECONDS [XDOTOOL] [WINDOW]: starts the program on
# DATA_DIR, runs the xdotool commands XDOTOOL on the window named WINDOW (the
# main window by default; keys typed in the tree) and takes the screen after
# SECONDS.
shot() {
    xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
        "$1" --data "$2" & p=$!
        xdotool search --sync --name "^Quillop" > /dev/null
        sleep 4
        [ -n "$5" ] && xdotool search --sync --name "$6" windowfocus --sync $5
        sleep "$4"
        import -window root "$3"
        kill -TERM $p; wait $p || true' _ "$gui" "$1" "$2" "$3" "${4:-}" "${5:-^Quillop}"
}
cli=$build/src/quillop-cli
# A store made by quillop-cli, without the site capture assistant at start.
quiet_store() {
    QUILLOP_DATA=$1 "$cli" init > /dev/null
    printf '\n[Confirmations]\nStartWithAssistant=0\n' >> "$1/Quillop.ini"
}

# A first run: no settings yet, so the connection assistant asks first.
shot "$work/first" "$out/connection-assistant.png" 1
quiet_store "$work/empty"
shot "$work/empty" "$out/main-empty.png" 1

mkdir -p "$work/logs" "$work/www"
cp -rL /usr/share/doc/python3.11/html/library/. "$work/www/"
# Its style sheets and pictures, where its "../_static" links lead.
cp -rL /usr/share/doc/python3.11/html/_static "$work/www/"
source "$root/bench/nginx.sh"
# Slow enough to be seen at work.
NGINX_SERVER_EXTRA="limit_rate 40k;" start_nginx "$work/logs/access.log"
# The site is added with its links one level down, and the program
# downloads on opening.
quiet_store "$work/store"
QUILLOP_DATA=$work/store "$cli" add "http://127.0.0.1:$port/index.html" --depth 1 --images > /dev/null
sed -i 's/^DownLoadOnRun=.*/DownLoadOnRun=1/' "$work/store/Quillop.ini"
grep -q '^DownLoadOnRun=' "$work/store/Quillop.ini" || sed -i 's/^\[General\]$/[General]\nDownLoadOnRun=1/' "$work/store/Quillop.ini"
# The agent and the site's page opened in the tree while the capture runs.
shot "$work/store" "$out/main-capture.png" 1 "key --delay 150 Right Down sleep 2 key Right"
# The start page with its style sheets and images captured at full speed by
# quillop-cli, then read offline: the server stops and the page opens from
# the store (F6).
nginx -p "$work" -c "$work/nginx.conf" -s stop 2>/dev/null || true
sleep 1
NGINX_SERVER_EXTRA= start_nginx
quiet_store "$work/reader"
QUILLOP_DATA=$work/reader "$cli" add "http://127.0.0.1:$port/index.html" --images --scripts > /dev/null
QUILLOP_DATA=$work/reader "$cli" check > /dev/null || true
nginx -p "$work" -c "$work/nginx.conf" -s stop 2>/dev/null || true
shot "$work/reader" "$out/document-view.png" 6 "key --delay 300 Right Down F6"
# A right click on the page: the tree's menu for it (the click in a call
# of its own, once the page is shown).
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$1" --data "$2" & p=$!
    w=$(xdotool search --sync --name "^Quillop" | head -1)
    sleep 4
    xdotool windowfocus --sync "$w" key --delay 300 Right Down F6
    sleep 6
    xdotool mousemove 800 420 click 3
    sleep 2
    import -window root "$3"
    kill -TERM $p; wait $p || true' _ "$gui" "$work/reader" "$out/page-context-menu.png"
shot "$work/reader" "$out/home.png" 4 "key --delay 300 Home"
shot "$work/reader" "$out/information.png" 5 "key --delay 300 Right Down F8"
# The site's files ("From the site"), a picture selected, thumbnails on.
shot "$work/reader" "$out/attached-files.png" 5 \
    "key --delay 300 Right Down ctrl+F7 sleep 2 key Down sleep 2 mousemove 400 265 click 1 sleep 1 mousemove 1062 110 click 1"
# The options of the start page (Alt+Return).
shot "$work/reader" "$out/properties.png" 2 "key --delay 300 Right Down alt+Return"
# Its domains: the Capture page, "Advanced...".
shot "$work/reader" "$out/domains.png" 2 \
    "key --delay 300 Right Down alt+Return sleep 1.5 getwindowfocus mousemove --window %1 306 86 click 1 sleep 1 getwindowfocus mousemove --window %1 42 293 click 1"
# The File menu's dialogs.
shot "$work/reader" "$out/agent-assistant.png" 2 "mousemove 20 8 click 1 sleep 1 mousemove 70 95 click 1"
shot "$work/reader" "$out/preferences.png" 2 "mousemove 20 8 click 1 sleep 1 mousemove 75 411 click 1"
shot "$work/reader" "$out/proxy.png" 2 \
    "mousemove 20 8 click 1 sleep 1 mousemove 75 411 click 1 sleep 1.5 getwindowfocus mousemove --window %1 29 222 click 1 sleep 0.5 getwindowfocus mousemove --window %1 450 223 click 1"
shot "$work/reader" "$out/choose-connection.png" 2 "mousemove 20 8 click 1 sleep 1 mousemove 95 433 click 1"
# Search: the dialog with its advanced options, then its results.
ini=$work/reader/Quillop.ini
if grep -q '^\[Search\]' "$ini"; then sed -i '/^\[Search\]/a Advanced=1' "$ini"; else printf '\n[Search]\nAdvanced=1\n' >> "$ini"; fi
typed="key --delay 30 l i b r a r y"
shot "$work/reader" "$out/search.png" 1 \
    "key --delay 300 Right Down F3 sleep 1 search --sync --name element windowfocus --sync $typed"
shot "$work/reader" "$out/results.png" 4 \
    "key --delay 300 Right Down F3 sleep 1 search --sync --name element windowfocus --sync $typed Return"
# The black list: an entry added for the start page, then the list.
shot "$work/reader" "$out/black-list-add.png" 1 \
    "key --delay 300 Right Down mousemove 56 8 click 1 sleep 1 mousemove 110 96 click 1"
shot "$work/reader" "$out/black-list.png" 1 \
    "key --delay 300 Right Down mousemove 56 8 click 1 sleep 1 mousemove 110 96 click 1 sleep 1 key Return sleep 1 mousemove 179 8 click 1 sleep 1 mousemove 210 74 click 1"
shot "$work/reader" "$out/exchange.png" 2 "key --delay 300 Right Down mousemove 20 8 click 1 sleep 1 mousemove 90 477 click 1"
shot "$work/reader" "$out/html-export.png" 2 "key --delay 300 Right Down mousemove 20 8 click 1 sleep 1 mousemove 60 251 click 1"
shot "$work/reader" "$out/import-agents.png" 2 "mousemove 20 8 click 1 sleep 1 mousemove 120 387 click 1"
# Last, as it deletes the start page.
shot "$work/reader" "$out/recycle-bin.png" 1 "key --delay 300 Right Down Delete sleep 1 key Return"
shot "$work/reader" "$out/recycle-bin.png" 2 "mousemove 179 8 click 1 sleep 1 mousemove 210 96 click 1"
# The site capture assistant as it greets a start, an address typed in.
sed -i 's/^StartWithAssistant=0$/StartWithAssistant=1/' "$work/reader/Quillop.ini"
shot "$work/reader" "$out/site-assistant.png" 1 "type --delay 30 docs.example.org/library/" "Site capture assistant"
echo "screenshots in $out"
