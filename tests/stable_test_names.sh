#!/usr/bin/env bash
# No test is named by the raw bytes of its parameter (a type without a
# printer), which change from build to build:
#   stable_test_names.sh TEST_PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
  listed=$("$program" --gtest_list_tests) || { echo "$program cannot list its tests"; status=1; continue; }
  if unstable=$(grep -E 'GetParam\(\) = [0-9]+-byte object' <<<"$listed"); then
    echo "${program##*/}: parameters without a printer:"
    echo "$unstable"
    status=1
  fi
done
exit $status
