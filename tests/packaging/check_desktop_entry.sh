#!/usr/bin/env bash
# The installed desktop entry validates without a remark, starts a program the
# package installs, shows an icon it installs, and is translated:
#   check_desktop_entry.sh PACKAGE_ROOT APP_ID
set -euo pipefail
root=$1
entry="$root/usr/share/applications/$2.desktop"
remarks=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$remarks" ] || { echo "$remarks"; exit 1; }
status=0
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$root/usr/bin/$program" ] || { echo "Exec names $program, which the package does not install"; status=1; }
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 32x32/apps/"$icon".png scalable/apps/"$icon".svg; do
  [ -f "$root/usr/share/icons/hicolor/$size" ] || { echo "Icon $icon has no hicolor/$size"; status=1; }
done
for key in 'GenericName\[sk\]' 'GenericName\[hu\]' 'Comment\[sk\]' 'Comment\[hu\]'; do
  grep -q "^$key=." "$entry" || { echo "no $key"; status=1; }
done
exit $status
