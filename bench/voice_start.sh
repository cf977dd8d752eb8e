#!/usr/bin/env bash
# Start-up cost of the voice, off the window thread: bench/voice_start.cpp
# RUNS times, each with a runtime folder of its own, so that each run starts
# a fresh speech daemon, as a program's first request for speech does. The
# daemon is ended by the process id it leaves there. Target: the window
# thread's heartbeat gap stays near the one without the voice (under 50 ms),
# however long the voice takes.
#
# Usage: bench/voice_start.sh BUILD_DIR [RUNS]
set -euo pipefail
build="$(cd "$1" && pwd)"
runs="${2:-3}"
for ((run = 1; run <= runs; run++)); do
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  timeout 60 "$build/bin/lormika_bench_voice_start" || echo "run $run: the voice gave no report"
  pid_file="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  if [ -s "$pid_file" ]; then kill -9 "$(cat "$pid_file")" 2>/dev/null || true; fi
  rm -rf "$XDG_RUNTIME_DIR"
done
