#!/usr/bin/env bash
# Runs every benchmark: bench/run.sh BUILD_DIR (not build.sh, which builds
# the whole tree again from scratch). One that fails does not stop the
# others; the run then ends with 1, naming each that failed.
# QUENROW_BENCH_DIVISOR divides their data (common.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
if [ "${QUENROW_BENCH_DIVISOR:-1}" != 1 ]; then
  echo "The benchmarks' data divided by $QUENROW_BENCH_DIVISOR: each must run to its figures, whose marks (ok, SLOW, LARGE) are no verdict here."
fi
failed=()
for bench in "$here"/*.sh; do
  case $(basename "$bench") in run.sh | common.sh | build.sh) continue ;; esac
  bash "$bench" "$build" || failed+=("bench/$(basename "$bench")")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Benchmarks that did not run to their figures: ${failed[*]}" >&2
  exit 1
fi
