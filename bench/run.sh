#!/usr/bin/env bash
# Runs every benchmark: bench/run.sh BUILD_DIR (not build.sh, which builds
# the whole tree again from scratch).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
for bench in "$here"/*.sh; do
  case $(basename "$bench") in run.sh | common.sh | build.sh) continue ;; esac
  bash "$bench" "$build"
done
