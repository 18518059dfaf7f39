#!/usr/bin/env bash
# The unpacked vorlik-solve answers a position in both languages:
#   run_installed_solver.sh PACKAGE_ROOT
set -euo pipefail
solver="$1/usr/bin/vorlik-solve"
position=8/8/8/2P5/p3N3/4p3/P3p1pp/4Kbrk
status=0
while IFS='|' read -r lang expected; do
  answer=$(env -u LD_LIBRARY_PATH "$solver" --lang "$lang" --fen "$position")
  [ "$answer" = "$expected" ] || { echo "--lang $lang: got '$answer', expected '$expected'"; status=1; }
done <<'ANSWERS'
sk|Riešenie úlohy je:  1.  Pc6  (z pozície c5)
hu|A feladat megoldása:  1.  Pc6  (c5 helyről)
ANSWERS
exit $status
