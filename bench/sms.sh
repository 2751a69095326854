#!/usr/bin/env bash
# The messages scan against sqlite3 running the same three statements, and
# the scan's peak memory as the message count grows: bench/sms.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
build=$1
work=$(mktemp -d)
clean_up "$work"

# The statements of the newer-iOS variant.
statements="$(statement SmsTextA) $(statement SmsAttachmentA) $(statement SmsMembers)"

mkdir -p "$work/small" "$work/large" "$work/out"
small=$(scaled 100000)
large=$(scaled 1000000)
make_sms_backup "$work/small" "$small" > /dev/null
large_db=$(make_sms_backup "$work/large" "$large")

ours=$(best_of 3 "$build/bin/vardex-scan" --count --mask 0x4 --backup "$work/large" --out "$work/out")
reference=$(best_of 3 sqlite3 "$large_db" "$statements")
report "sms $(grouped "$large") messages" "$ours" "$reference" 1.5

memory_growth "sms" "$(grouped "$small") messages" "$(grouped "$large") messages" 0x4 "$work/small" "$work/large" "$work/out"
