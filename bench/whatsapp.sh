#!/usr/bin/env bash
# The WhatsApp scan against sqlite3 running the same four statements and the
# join of the messages with their media items, and the scan's peak memory as
# the message count grows: bench/whatsapp.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
build=$1
work=$(mktemp -d)
clean_up "$work"

statements="$(statement WhatsAppPushNames); $(statement WhatsAppGroupMembers); $(statement WhatsAppSessions);
$(statement WhatsAppMessages); SELECT * FROM ZWAMESSAGE AS M JOIN ZWAMEDIAITEM AS I ON M.ZMEDIAITEM = I.Z_PK;"

mkdir -p "$work/small" "$work/large" "$work/out"
small=$(scaled 20000)
large=$(scaled 200000)
make_whatsapp_backup "$work/small" "$small" 200 > /dev/null
large_db=$(make_whatsapp_backup "$work/large" "$large" 200)

ours_run() { "$build/bin/vardex-scan" --count --mask 0x80000 --backup "$work/large" --out "$work/out"; }
reference_run() { sqlite3 "$large_db" "$statements"; }
read -r ours reference < <(take_turns 5)
report "whatsapp $(grouped "$large") messages" "$ours" "$reference" 1.5

memory_growth "whatsapp" "$(grouped "$small") messages" "$(grouped "$large") messages" 0x80000 "$work/small" "$work/large" "$work/out"
