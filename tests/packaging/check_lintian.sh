#!/usr/bin/env bash
# lintian finds neither an error nor a warning in the package, nor any of the
# remarks on how its programs were built (hardening flags, the compiler's
# .comment section), the last only where the build was hardened (not in the
# sanitizer and unoptimised builds):
#   check_lintian.sh PACKAGE_DIR HARDENED
set -euo pipefail
packages=("$1"/vorlik_*.deb)
tags=$(lintian --display-info --tag-display-limit 0 "${packages[0]}" 2>/dev/null) || true
echo "$tags"
faults='^[EW]: '
[ "$2" = ON ] && faults+='|^I: [^ ]+ (hardening-|binary-has-unneeded-section)'
! grep -E "$faults" <<<"$tags" >/dev/null
