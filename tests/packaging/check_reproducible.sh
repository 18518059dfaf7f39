#!/usr/bin/env bash
# The package built a second time from the same build is the same file, and
# its files carry the time of the last commit:
#   check_reproducible.sh CPACK_CONFIG PACKAGE_DIR SOURCE_DIR
set -euo pipefail
config=$1
first=("$2"/vorlik_*.deb)
source=$3
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
# The second build's files are installed later, so they are newer on disk.
sleep 1
cpack --config "$config" -B "$again" >"$again/cpack.log" 2>&1 || { cat "$again/cpack.log"; exit 1; }
second=("$again"/vorlik_*.deb)
cmp "${first[0]}" "${second[0]}"
commit=$(git -C "$source" log -1 --format=%ct)
times=$(dpkg-deb --fsys-tarfile "${first[0]}" | tar -t -v --full-time | awk '{print $4 " " $5}' | sort -u)
expected=$(date -u -d "@$commit" '+%Y-%m-%d %H:%M:%S')
[ "$times" = "$expected" ] || { echo "file times $times, the last commit's $expected"; exit 1; }
