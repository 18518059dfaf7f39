#!/usr/bin/env bash
# Each program of the package has its manual page, which man renders without
# a single warning and which has the usual sections:
#   check_manuals.sh PACKAGE_ROOT
set -euo pipefail
root=$1
status=0
for program in vorlik vorlik-solve; do
  page="$root/usr/share/man/man1/$program.1.gz"
  [ -f "$page" ] || { echo "no manual page $page"; status=1; continue; }
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >/dev/null) || true
  [ -z "$warnings" ] || { echo "$program.1: $warnings"; status=1; }
  shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES EXAMPLES 'SEE ALSO'; do
    grep -qx "$section" <<<"$shown" || { echo "$program.1 has no section $section"; status=1; }
  done
  grep -Eq "^ +$program +- " <<<"$shown" || { echo "$program.1 does not name $program"; status=1; }
done
exit $status
