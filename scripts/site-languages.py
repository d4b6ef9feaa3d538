#!/usr/bin/env python3
"""Writes the browser edition's list of languages from the translators' catalogues.

  site-languages.py HELP_DIR PAGE_IN PAGE_OUT INDEX_JSON po/de.po po/fr.po ...

INDEX_JSON: [{"code": "de", "name": "Deutsch", "dir": "ltr"}, ...], each language named in
itself (its translation of msgctxt "language" "English") and written in the direction of
its msgctxt "layout" "ltr". PAGE_OUT is PAGE_IN with the same languages added to the
language chooser after English, so that the page knows them without asking the server:
an English page loads nothing it did not load before there were translations. Each of
the chooser's languages also says which help books HELP_DIR/<code>/ holds (data-help).
"""
import html
import json
import os
import re
import sys

FIELD = re.compile(r'^(msgctxt|msgid|msgstr)\s+"(.*)"\s*$')
CONTINUED = re.compile(r'^"(.*)"\s*$')
MARKER = '<option value="en" lang="en" data-short="EN">English</option>'
# The chooser's face shows a language by its code, as a reader of it knows it; a script
# other than Latin by a word or letter of its own, not by Latin letters.
SHORT = {'zh': '中文', 'ar': 'ع'}


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def entries(path):
    """(context, english, translation) for each entry of a .po file; fuzzy ones are left
    out, as msgfmt leaves them out of the compiled catalogue. Entries are separated by blank
    lines."""
    found = []
    for block in re.split(r'\n\s*\n', open(path, encoding='utf-8').read()):
        lines = block.splitlines()
        if any(line.startswith('#,') and 'fuzzy' in line for line in lines):
            continue
        entry, field = {}, None
        for line in lines:
            match = FIELD.match(line)
            if match:
                field = match.group(1)
                entry[field] = unescape(match.group(2))
            elif field and CONTINUED.match(line):
                entry[field] += unescape(CONTINUED.match(line).group(1))
        if 'msgid' in entry:
            found.append((entry.get('msgctxt'), entry['msgid'], entry.get('msgstr', '')))
    return found


def language(path):
    code = os.path.splitext(os.path.basename(path))[0]
    name, direction = code, 'ltr'
    for context, english, translation in entries(path):
        if context == 'language' and english == 'English' and translation:
            name = translation
        if context == 'layout' and english == 'ltr' and translation in ('ltr', 'rtl'):
            direction = translation
    return {'code': code, 'name': name, 'dir': direction}


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    help_dir, page_in, page_out, index_json = sys.argv[1:5]
    languages = sorted((language(path) for path in sys.argv[5:]), key=lambda l: l['code'])
    with open(index_json, 'w', encoding='utf-8') as out:
        json.dump(languages, out, ensure_ascii=False)
        out.write('\n')
    page = open(page_in, encoding='utf-8').read()
    if MARKER not in page:
        sys.exit(f'{page_in} has no chooser option {MARKER}')
    def books(code):
        return ' '.join(book for book in ('molvap', 'winhelp')
                        if os.path.isfile(os.path.join(help_dir, code, book + '.html')))

    def short(code):
        language = code.split('_')[0]
        return SHORT.get(language, language.upper())

    options = ''.join(
        f'\n<option value="{l["code"]}" lang="{l["code"].replace("_", "-")}" dir="{l["dir"]}"'
        f' data-help="{books(l["code"])}" data-short="{html.escape(short(l["code"]))}">'
        f'{html.escape(l["name"])}</option>' for l in languages)
    with open(page_out, 'w', encoding='utf-8') as out:
        out.write(page.replace(MARKER, MARKER + options, 1))


main()
