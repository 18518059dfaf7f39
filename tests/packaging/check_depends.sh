#!/usr/bin/env bash
# The package depends on the Qt 6 runtime libraries, the platform plugins and
# Qt's translations, never on a development package or anything only the
# build needs:
#   check_depends.sh PACKAGE_DIR BUILD_PACKAGES_LIST
set -euo pipefail
packages=("$1"/vorlik_*.deb)
depends=$(dpkg-deb --field "${packages[0]}" Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g; /^$/d')
status=0
# Qt's translations are installed for the build's tests and needed at run time too.
runtime=(libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n libstdc++6 libc6)
for wanted in "${runtime[@]}"; do
  grep -qx "$wanted" <<<"$names" || { echo "missing dependency: $wanted"; status=1; }
done
build_only=$(grep -v '^#' "$2" | sed '/^$/d' | grep -vxF -f <(printf '%s\n' "${runtime[@]}"))
while read -r name; do
  if [[ $name == *-dev || $name == *-dev-* ]] || grep -qxF "$name" <<<"$build_only"; then
    echo "build package among the dependencies: $name"
    status=1
  fi
done <<<"$names"
exit $status
