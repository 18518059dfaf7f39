#!/usr/bin/env bash
# The package's changelog is where Debian looks for it, reads as a Debian
# changelog, and its latest entry is the package's version:
#   check_changelog.sh PACKAGE_DIR PACKAGE_ROOT
set -euo pipefail
packages=("$1"/vorlik_*.deb)
changelog="$2/usr/share/doc/vorlik/changelog.gz"
[ -f "$changelog" ] || { echo "no $changelog"; exit 1; }
plain=$(mktemp)
trap 'rm -f "$plain"' EXIT
gzip -dc "$changelog" >"$plain"
logged=$(dpkg-parsechangelog -l "$plain" -S Version)
packaged=$(dpkg-deb --field "${packages[0]}" Version)
[ "$logged" = "$packaged" ] || { echo "changelog version $logged, package version $packaged"; exit 1; }
