#!/usr/bin/env bash
# Fuzzes the settings reader for SECONDS (default 60) with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, starting from the committed corpus in fuzz/corpus. The
# fuzzer is built here with clang++, outside the CMake build. New inputs go to
# build/fuzz/corpus; an input that breaks a rule is kept in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build/fuzz
mkdir -p "$out/corpus" "$out/artifacts"

clang++ -std=c++20 -g -O1 -I. \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  fuzz/SettingsFuzzer.cpp settings/SettingsFile.cpp settings/SettingsFormat.cpp \
  settings/SettingsScanner.cpp settings/FileErrors.cpp -o "$out/settings_fuzzer"

status=0
"$out/settings_fuzzer" "$out/corpus" fuzz/corpus \
  -max_total_time="$seconds" -timeout=2 -max_len=12000 -print_final_stats=1 \
  -artifact_prefix="$out/artifacts/" 2>"$out/fuzz.log" || status=$?

grep -E '^(stat::|#[0-9]+ +DONE|Done )' "$out/fuzz.log" || true
echo "corpus: $(find "$out/corpus" -type f | wc -l) inputs in $out/corpus"
artifacts=$(find "$out/artifacts" -type f | wc -l)
if [ "$status" -ne 0 ] || [ "$artifacts" -ne 0 ]; then
  echo "FAILED (exit $status): $artifacts input(s) in $out/artifacts; log in $out/fuzz.log"
  tail -n 30 "$out/fuzz.log"
  exit 1
fi
echo "no failures in ${seconds} s"
