#!/usr/bin/env bash
# Installs what is missing, builds Quillop twice (with the desktop program
# under AddressSanitizer, and the engine alone with -DQUILLOP_GUI=OFF) and
# runs every test of both builds with CTest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1

status=0
"$root/scripts/build.sh" "$root/build/test-gui" -DCMAKE_BUILD_TYPE=Release -DQUILLOP_GUI=ON -DQUILLOP_ASAN=ON
(cd "$root/build/test-gui" && ctest --output-on-failure -j 2) || status=1
"$root/scripts/build.sh" "$root/build/test-engine" -DCMAKE_BUILD_TYPE=Release -DQUILLOP_GUI=OFF
(cd "$root/build/test-engine" && ctest --output-on-failure -j 2) || status=1
exit $status
