#!/usr/bin/env bash
# The CPU time (user + system of `cmake --build`) and the wall time of a
# clean build of the tree this script is in:
#
#   bench/build.sh [-j N] [--target T]... [COMMIT]
#
# With COMMIT (say the commit before a change), that commit's tree (taken
# with git archive) is built the same way first and the ratios of this tree
# to it are printed. Both builds run without a compiler cache
# (CCACHE_DISABLE=1, no launcher) in temporary folders, one after the other:
# compare them on an otherwise quiet machine, or on the same load.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
targets=()
commit=
while [ $# -gt 0 ]; do
  case $1 in
    -j) jobs=$2; shift 2 ;;
    --target) targets+=(--target "$2"); shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) commit=$1; shift ;;
  esac
done

export CCACHE_DISABLE=1
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
work=$(mktemp -d "${TMPDIR:-/tmp}/quenrow-build-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# build NAME SOURCE: writes "CPU WALL" in seconds to $work/NAME-result.
build() {
  local folder=$work/$1-build
  cmake -S "$2" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$work/$1-configure.log" 2>&1 ||
    { tail -n 20 "$work/$1-configure.log" >&2; return 1; }
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f "%U %S" -o "$work/$1-time" cmake --build "$folder" -j "$jobs" "${targets[@]}" \
    > "$work/$1-build.log" 2>&1 || { tail -n 30 "$work/$1-build.log" >&2; return 1; }
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" '{ printf "%.1f %.1f\n", $1 + $2, e - s }' "$work/$1-time" > "$work/$1-result"
  rm -rf "$folder"
}

if [ -n "$commit" ]; then
  mkdir "$work/reference"
  git -C "$root" archive "$commit" | tar -x -C "$work/reference"
  build reference "$work/reference"
  read -r ref_cpu ref_wall < "$work/reference-result"
  rm -rf "$work/reference"
  echo "build of $commit: CPU $ref_cpu s, wall $ref_wall s"
fi
build tree "$root"
read -r cpu wall < "$work/tree-result"
echo "build of this tree: CPU $cpu s, wall $wall s (-j $jobs${targets:+, ${targets[*]}})"
if [ -n "$commit" ]; then
  awk -v a="$cpu" -v b="$ref_cpu" -v c="$wall" -v d="$ref_wall" \
    'BEGIN { printf "ratio to %s: CPU %.2f, wall %.2f (target CPU <= 0.50)\n", "the commit", a / b, c / d }'
fi
