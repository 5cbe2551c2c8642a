#!/usr/bin/env bash
# Capturing and updating a real documentation site nobody here wrote: the
# Python 3.11 documentation of Debian's python3.11-doc package (about 530
# pages and 67 MB with its style sheets, scripts and images), served by
# nginx, side by side with wget, wget2 and httrack as bench/site_bench.sh
# does for its generated site; 20 pages change for the update pass.
#
#   bench/real_site_bench.sh [JOBS]     (default 20 at once)
#
# scripts/install-deps.sh installs the package.
set -euo pipefail
site=/usr/share/doc/python3.11/html
[ -f "$site/index.html" ] || { echo "real_site_bench: $site is missing (package python3.11-doc)" >&2; exit 2; }
SITE=$site exec "$(dirname "$0")/site_bench.sh" - "${1:-20}"
