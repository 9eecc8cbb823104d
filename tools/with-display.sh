#!/usr/bin/env bash
# Runs a command on a virtual X display with a window manager, as a desktop would have
# (JUCE windows expect the window manager's atoms to exist).
set -euo pipefail
if [ "${1:-}" != "--inner" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" --inner "$@"
fi
shift
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
set +e
"$@"
status=$?
kill "$wm" 2>/dev/null
exit $status
