#!/usr/bin/env bash
# Starts the program; with no display it starts a virtual one, saves a
# screenshot of the window once the page has painted and says where.
set -euo pipefail
exe=$1 shot=$2
if [ -n "${DISPLAY:-}" ]; then exec "$exe"; fi

display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 1400x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$exe" &
app=$!
( sleep 4; import -window root "$shot" 2>/dev/null && echo "screenshot of the window: $shot" ) &
echo "Velorin is running on the virtual display $display (Ctrl-C ends it)"
wait $app
