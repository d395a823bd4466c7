#!/usr/bin/env bash
# Course model and route: load time of the modules (route build, paved grid,
# course edges) and the cost of the point queries, in Node and in Chromium.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web="$root/apps/web"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$web/node_modules/.bin/esbuild" "$root/bench/course/modules.ts" --bundle --format=esm --platform=neutral \
  --outfile="$out/course.js" --log-level=warning
cd "$web"
npx tsx "$root/bench/course/run.ts" "$out/course.js"
