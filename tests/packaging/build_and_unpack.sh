#!/usr/bin/env bash
# Builds the .deb into OUTPUT_DIR and unpacks it into OUTPUT_DIR/root:
#   build_and_unpack.sh CPACK_CONFIG OUTPUT_DIR
set -euo pipefail
config=$1
output=$2
rm -rf "$output"
mkdir -p "$output"
if ! cpack --config "$config" -B "$output" >"$output/cpack.log" 2>&1; then
  cat "$output/cpack.log"
  exit 1
fi
shopt -s nullglob
packages=("$output"/vorlik_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "expected one vorlik_*.deb in $output, found ${#packages[@]}"; exit 1; }
dpkg -x "${packages[0]}" "$output/root"
