#!/usr/bin/env bash
# lintian finds neither an error nor a warning in the package, nor any of the
# remarks on how its programs were built (hardening flags, the compiler's
# .comment section):
#   check_lintian.sh PACKAGE_DIR
set -euo pipefail
packages=("$1"/vorlik_*.deb)
tags=$(lintian --display-info --tag-display-limit 0 "${packages[0]}" 2>/dev/null) || true
echo "$tags"
! grep -E '^[EW]: |^I: [^ ]+ (hardening-|binary-has-unneeded-section)' <<<"$tags" >/dev/null
