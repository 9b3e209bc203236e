#!/usr/bin/env bash
# The final application in /work/wt-15: the script on the newest main, the build,
# the everyday suite and the format check. Lands nothing (that is done by hand).
set -euo pipefail
cd /work/wt-15
git checkout -q -B issue-19-rename main
git clean -fdq
echo "== on main $(git rev-parse --short main) at $(date -u +%H:%M:%S)"
bash /work/rename/apply.sh
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
echo "== build at $(date -u +%H:%M:%S)"
nice cmake --build build -j2
echo "== everyday suite at $(date -u +%H:%M:%S)"
(cd build && ctest -j2 --output-on-failure)
echo "== format check at $(date -u +%H:%M:%S)"
bash scripts/check-format
echo "== green at $(date -u +%H:%M:%S) on main $(git rev-parse --short main)"
