#!/usr/bin/env bash
# The installed AppStream metainfo validates strictly (offline), launches the
# installed desktop entry, is translated, and its screenshot is one kept in
# the repository's docs/ folder; it has a home page and names this version
# as its latest release:
#   check_metainfo.sh PACKAGE_ROOT APP_ID DOCS_DIR VERSION
set -euo pipefail
root=$1
id=$2
docs=$3
version=$4
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net --strict "$metainfo"
status=0
launchable=$(sed -n 's#.*<launchable type="desktop-id">\(.*\)</launchable>.*#\1#p' "$metainfo")
[ -f "$root/usr/share/applications/$launchable" ] || { echo "launchable $launchable is not installed"; status=1; }
images=$(sed -n 's#.*<image>\(.*\)</image>.*#\1#p' "$metainfo")
[ -n "$images" ] || { echo "no screenshot"; status=1; }
for image in $images; do
  [ -f "$docs/${image##*/}" ] || { echo "screenshot $image is not in $docs"; status=1; }
done
for lang in sk hu; do
  for element in summary p; do
    grep -q "<$element xml:lang=\"$lang\">" "$metainfo" || { echo "no $element in $lang"; status=1; }
  done
done
grep -q '<url type="homepage">https://' "$metainfo" || { echo "no home page"; status=1; }
latest=$(sed -n 's#.*<release version="\([^"]*\)".*#\1#p' "$metainfo" | head -n 1)
[ "$latest" = "$version" ] || { echo "latest release '$latest', the program's version $version"; status=1; }
exit $status
