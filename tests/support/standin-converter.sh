#!/bin/sh
# Stand-in for the video converter in tests. Takes the converter's arguments
# (... -i VIDEO ... PICTURE), appends "start PID VIDEO" to $STANDIN_CONVERTER_LOG,
# writes its arguments one per line to PICTURE.args, waits as the video file
# says (seconds, or "forever"), writes PICTURE and appends "end PID VIDEO".
# A video that says "half" writes the first half of PICTURE, appends
# "half PID VIDEO" and waits forever; one that says "fail" writes that half
# and ends with 1.
log=${STANDIN_CONVERTER_LOG:-/dev/null}
video=
picture=
previous=
for argument in "$@"; do
    [ "$previous" = "-i" ] && video=$argument
    previous=$argument
    picture=$argument
done
printf 'start %s %s\n' "$$" "$video" >> "$log"
for argument in "$@"; do printf '%s\n' "$argument"; done > "$picture.args"
wait=$(cat "$video" 2>/dev/null)
case "$wait" in
forever)
    exec sleep 3600 ;;
half|fail)
    printf 'picture' > "$picture"
    if [ "$wait" = fail ]; then
        printf 'end %s %s\n' "$$" "$video" >> "$log"
        exit 1
    fi
    printf 'half %s %s\n' "$$" "$video" >> "$log"
    exec sleep 3600 ;;
esac
[ -n "$wait" ] && sleep "$wait"
printf 'picture of %s\n' "$video" > "$picture"
printf 'end %s %s\n' "$$" "$video" >> "$log"
