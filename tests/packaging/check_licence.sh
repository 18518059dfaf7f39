#!/usr/bin/env bash
# The licence is GPL-3.0-or-later everywhere it is stated: the whole text in
# COPYING at the root of the sources, the package's machine-readable
# copyright file, and the AppStream metainfo:
#   check_licence.sh PACKAGE_ROOT SOURCE_DIR APP_ID
set -euo pipefail
root=$1
sources=$2
id=$3
status=0
licence="GPL-3.0-or-later"
head -n 2 "$sources/COPYING" | grep -q 'GNU GENERAL PUBLIC LICENSE' &&
  head -n 2 "$sources/COPYING" | grep -q 'Version 3, 29 June 2007' || { echo "COPYING is not the GPL version 3"; status=1; }
if [ -f /usr/share/common-licenses/GPL-3 ]; then
  cmp -s /usr/share/common-licenses/GPL-3 "$sources/COPYING" || { echo "COPYING differs from the standard text"; status=1; }
fi
copyright="$root/usr/share/doc/vorlik/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  { echo "the copyright file is not in the machine-readable format"; status=1; }
[ "$(grep -c "^License: $licence\$" "$copyright")" -eq 2 ] ||
  { echo "the copyright file does not give and state $licence"; status=1; }
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || { echo "the copyright file does not point to the text"; status=1; }
grep -q "<project_license>$licence</project_license>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  { echo "the metainfo does not give $licence"; status=1; }
exit $status
