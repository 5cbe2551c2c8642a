#!/usr/bin/env bash
# Installs what is missing, builds the desktop program (Release) and starts
# it with the arguments given.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DQUILLOP_TESTS=OFF
exec "$root/build/release/src/quillop" "$@"
