#!/usr/bin/env bash
# Quiz screen in Chromium: answer to painted verdict, next question with its picture.
set -euo pipefail
cd "$(dirname "$0")/../apps/web"
npx tsx bench/quiz-screen.ts
