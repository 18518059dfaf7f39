#!/usr/bin/env bash
# The package depends on the Qt 6 runtime libraries and the platform plugins,
# never on a development package or anything only the build needs:
#   check_depends.sh PACKAGE_DIR BUILD_PACKAGES_LIST
set -euo pipefail
packages=("$1"/vorlik_*.deb)
depends=$(dpkg-deb --field "${packages[0]}" Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g; /^$/d')
status=0
for wanted in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libstdc++6 libc6; do
  grep -qx "$wanted" <<<"$names" || { echo "missing dependency: $wanted"; status=1; }
done
build_only=$(grep -v '^#' "$2" | sed '/^$/d')
while read -r name; do
  if [[ $name == *-dev || $name == *-dev-* ]] || grep -qxF "$name" <<<"$build_only"; then
    echo "build package among the dependencies: $name"
    status=1
  fi
done <<<"$names"
exit $status
