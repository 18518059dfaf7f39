#!/usr/bin/env bash
# Every text that says what the program is for names the stipulations beyond
# mate in two, in each of its languages: the package's description, the
# manual pages' NAME lines, the desktop entry's GenericName and Comment, the
# metainfo's summary and description:
#   check_texts.sh PACKAGE_DIR PACKAGE_ROOT APP_ID
set -euo pipefail
packages=("$1"/vorlik_*.deb)
root=$2
entry="$root/usr/share/applications/$3.desktop"
metainfo="$root/usr/share/metainfo/$3.metainfo.xml"
status=0
# names TEXT WHERE WORD...: each word is in the text.
names() {
  local text=$1 where=$2
  shift 2
  for word in "$@"; do
    grep -qi -- "$word" <<<"$text" || { echo "$where does not name $word"; status=1; }
  done
}
names "$(dpkg-deb --field "${packages[0]}" Description)" "the package description" helpmate selfmate "mate in n"
for program in vorlik vorlik-solve; do
  names "$(gzip -dc "$root/usr/share/man/man1/$program.1.gz" | sed -n '/^\.SH NAME/{n;p}')" "$program.1's NAME" helpmate selfmate
done
names "$(grep '^Comment=' "$entry")" "Comment" helpmate selfmate
names "$(grep '^Comment\[sk\]=' "$entry")" "Comment[sk]" "pomocn" samomat
names "$(grep '^Comment\[hu\]=' "$entry")" "Comment[hu]" segítőmatt önmatt
names "$(grep '^GenericName=' "$entry")" "GenericName" "chess problem"
names "$(grep '<summary>' "$metainfo")" "the summary" helpmate selfmate
names "$(grep '<summary xml:lang="sk">' "$metainfo")" "the Slovak summary" "pomocn" samomat
names "$(grep '<summary xml:lang="hu">' "$metainfo")" "the Hungarian summary" segítőmatt önmatt
names "$(sed -n '/<description>/,/<\/p>/p' "$metainfo" | head -n 12)" "the description" helpmate selfmate
exit $status
