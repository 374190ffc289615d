#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual display of its own (Xvfb with a window manager),
# for Wine's windows, and ends it after SECONDS so that it never hangs a run.
#   scripts/with-virtual-display.sh SECONDS COMMAND [ARG...]
# Exit status: the command's, 124 when it ran out of time.
set -euo pipefail
limit=${1:?usage: $0 SECONDS COMMAND [ARG...]}
shift

# A display number no other X server holds.
display=90
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
manager=
stop() {
  # Wine's desktop process outlives the programs: end it before its display.
  if [[ -n ${WINEPREFIX:-} ]]; then /usr/lib/wine/wineserver -k 2>/dev/null || true; fi
  if [[ -n $manager ]]; then kill "$manager" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
}
trap stop EXIT
for _ in $(seq 100); do
  if [[ -e /tmp/.X11-unix/X$display ]]; then break; fi
  sleep 0.1
done
export DISPLAY=:$display
openbox >/dev/null 2>&1 &
manager=$!

status=0
timeout --kill-after=10 "$limit" "$@" || status=$?
exit $status
