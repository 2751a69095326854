#!/bin/sh
# privatetmp.sh COMMAND [ARGUMENT]...: runs COMMAND with TMPDIR and
# XDG_RUNTIME_DIR in a folder of its own under /tmp (mode 0700), which goes
# once COMMAND has ended, however it ended; with QUENROW_SHORT_CONFIG_HOME=1
# XDG_CONFIG_HOME is reached through a link there as well.
#
# The sockets a test makes lie there: the buses', the single instance's,
# Chromium's. A Unix socket's path holds at most 107 bytes, which a folder
# below the build tree of a clone in an everyday place can take up alone.
set -eu
[ $# -gt 0 ] || { echo "usage: privatetmp.sh COMMAND [ARGUMENT]..." >&2; exit 2; }
dir=$(mktemp -d /tmp/quenrow.XXXXXXXX)
mkdir -m 700 "$dir/tmp" "$dir/runtime"
# The folder is removed by a process outside COMMAND's tree: CTest ends a
# test that runs too long by killing its whole tree, this shell's process
# (COMMAND, after the exec below) among it. tail --pid follows that process
# to its end.
(setsid sh -c 'tail --pid="$1" -s 0.2 -f /dev/null; rm -rf "$2"' privatetmp "$$" "$dir" \
  </dev/null >/dev/null 2>&1 &)
export TMPDIR="$dir/tmp" XDG_RUNTIME_DIR="$dir/runtime"
# AddressSanitizer runs: the test's config folder under a short name too.
# Fontconfig loses two buffers when $XDG_CONFIG_HOME is longer than 92
# bytes, as a folder below the build tree of a clone at an everyday depth
# is (tests/lsan.supp).
if [ "${QUENROW_SHORT_CONFIG_HOME:-}" = 1 ] && [ -n "${XDG_CONFIG_HOME:-}" ]; then
  ln -s "$XDG_CONFIG_HOME" "$dir/config"
  export XDG_CONFIG_HOME="$dir/config"
fi
exec "$@"
