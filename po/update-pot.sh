#!/bin/sh
# Collects every text marked for translation into po/molvap.pot:
#   C++:        Tr("context", "English"), Marked("context", "English") and
#               TrPlural("context", "English singular", "English plural", n)
#   JavaScript: tr('context', 'English') and trPlural('context', 'singular', 'plural', n)
#   the desktop entry's Name, GenericName, Comment and Keywords, and the AppStream file.
# With --check it writes nothing and fails when po/molvap.pot is not what the code says.
# Needs xgettext (Debian's gettext) and, for the AppStream file's rules, appstream.
set -eu
cd "$(dirname "$0")/.."
pot=po/molvap.pot
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

find animation data gas lab platform resources scene settings shell tour -name '*.cpp' -o -name '*.h' |
  LC_ALL=C sort >"$out/cpp"
find web -maxdepth 1 -name '*.js' | LC_ALL=C sort >"$out/js"

common="--from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file --sort-by-file
  --package-name=Molvap --msgid-bugs-address=https://molvap.org/translate"
# shellcheck disable=SC2086
xgettext $common --language=C++ --keyword= --keyword=Tr:1c,2 --keyword=Marked:1c,2 \
  --keyword=TrPlural:1c,2,3 \
  --files-from="$out/cpp" -o "$out/cpp.pot"
# shellcheck disable=SC2086
xgettext $common --language=JavaScript --keyword= --keyword=tr:1c,2 \
  --keyword=trPlural:1c,2,3 \
  --files-from="$out/js" -o "$out/js.pot"
# shellcheck disable=SC2086
xgettext $common --language=Desktop -o "$out/desktop.pot" packaging/org.molvap.Molvap.desktop
# shellcheck disable=SC2086
xgettext $common --its=/usr/share/gettext/its/metainfo.its -o "$out/metainfo.pot" \
  packaging/org.molvap.Molvap.metainfo.xml
msgcat --use-first --add-location=file --sort-by-file -o "$out/all.pot" \
  $(for p in cpp js desktop metainfo; do [ -s "$out/$p.pot" ] && echo "$out/$p.pot"; done)

# The date changes on every run; it is not part of what the check compares.
strip_date() { grep -v '^"POT-Creation-Date:' "$1"; }
if [ "${1:-}" = "--check" ]; then
  if ! strip_date "$out/all.pot" | diff -u --label "$pot" --label "texts in the code" \
    "$(strip_date "$pot" >"$out/old"; echo "$out/old")" -; then
    echo "po/molvap.pot is out of date: run po/update-pot.sh" >&2
    exit 1
  fi
  exit 0
fi
cp "$out/all.pot" "$pot"
echo "wrote $pot ($(grep -c '^msgid ' "$pot") entries with the header)"
