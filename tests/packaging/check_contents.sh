#!/usr/bin/env bash
# The package holds the two programs, their manual pages, the copyright file,
# the changelog, the desktop entry, the metainfo, the file types and the
# icons exactly as the build rendered them, and nothing else; the programs
# look for their libraries only where the system keeps them:
#   check_contents.sh PACKAGE_ROOT BUILD_ICON_DIR APP_ID
set -euo pipefail
root=$1
icons=$2
id=$3
expected=$({
  printf '%s\n' usr/bin/vorlik usr/bin/vorlik-solve "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" "usr/share/mime/packages/$id.xml" usr/share/man/man1/vorlik.1.gz usr/share/man/man1/vorlik-solve.1.gz \
    usr/share/doc/vorlik/copyright usr/share/doc/vorlik/changelog.gz
  (cd "$icons" && find hicolor -type f | sed 's#^#usr/share/icons/#')
} | sort)
actual=$(cd "$root" && find . -type f | sed 's#^\./##' | sort)
diff <(echo "$expected") <(echo "$actual")
diff -r "$icons/hicolor" "$root/usr/share/icons/hicolor"
status=0
for program in vorlik vorlik-solve; do
  if readelf --dynamic "$root/usr/bin/$program" | grep -E 'RPATH|RUNPATH'; then
    echo "$program carries a library search path"
    status=1
  fi
done
exit $status
