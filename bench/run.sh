#!/usr/bin/env bash
# Runs every benchmark: each bench/*.sh prints lines "bench <name>: <value> <unit>".
set -euo pipefail
cd "$(dirname "$0")"
status=0
for b in ./*.sh; do
  [ "$b" = ./run.sh ] && continue
  echo "== ${b#./}"
  bash "$b" || { echo "benchmark failed: ${b#./}"; status=1; }
done
exit $status
