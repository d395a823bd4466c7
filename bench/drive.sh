#!/usr/bin/env bash
# Drive session: the cost of one fixed step during a full autopilot
# examination, and the time of a whole simulated examination run, in Node.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/apps/web"
npx tsx "$root/bench/drive/run.ts"
