#!/usr/bin/env bash
# Offline API: first request of a run and later requests over a full store, in Node and Chromium.
set -euo pipefail
cd "$(dirname "$0")/../apps/web"
npx tsx bench/offline-api.ts
