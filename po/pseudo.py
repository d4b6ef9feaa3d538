#!/usr/bin/env python3
"""Writes the two pseudo-locales from po/molvap.pot, for testing layouts, not for users.

en_XA: every text accented and made 40 % longer, in brackets, with a decimal comma, so
that a cut-off end, a text that is not translated and a width that only fits English all
show. ar_XB: every text written right to left, and the layout right to left, so that a
place that ignores the direction shows.

Placeholders (%1) and the mnemonic's "&" with its letter stay as they are. A text with plural
forms gets both, with English's rule for choosing them.
Usage: pseudo.py TEMPLATE.pot en_XA|ar_XB OUTPUT.po
"""
import re
import sys

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥîĵķĺɱñöþǫŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
FILLER = " one two three four five six seven eight nine ten"
RLE, PDF = "\u202b", "\u202c"
# Kept whole: placeholders, and a mnemonic with its letter.
KEEP = re.compile(r"%\d|&.")


def unquote(line):
    return bytes(line.strip()[1:-1], "utf-8").decode("unicode_escape").encode(
        "latin-1").decode("utf-8")


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def entries(path):
    entry, field = {}, None
    for line in open(path, encoding="utf-8"):
        if line.startswith("#,") and "fuzzy" in line and not entry:
            continue
        if line.startswith(("msgctxt ", "msgid ", "msgid_plural ", "msgstr ", "msgstr[")):
            field, rest = line.split(" ", 1)
            if field == "msgctxt" and "msgid" in entry:
                yield entry
                entry = {}
            if field == "msgid" and "msgid" in entry:
                yield entry
                entry = {}
            entry[field] = unquote(rest)
        elif line.startswith('"') and field:
            entry[field] += unquote(line)
    if "msgid" in entry:
        yield entry


def accented(text):
    out, i = [], 0
    for match in KEEP.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[i:match.start()]))
        out.append(match.group())
        i = match.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[i:]))
    return "".join(out)


def longer(text):
    core = text.strip(" ")
    lead = text[:len(text) - len(text.lstrip(" "))]
    trail = text[len(text.rstrip(" ")):]
    want = max(1, round(len(core) * 0.4))
    filler = "".join(ACCENTED.get(c, c) for c in (FILLER * 8)[1:want + 1]).rstrip()
    return lead + "[" + accented(core) + " " + filler + "]" + trail


def pseudo(context, english, locale):
    if context == "number":
        return "," if locale == "en_XA" else english
    if context == "layout":
        return "rtl" if locale == "ar_XB" else english
    if locale == "en_XA":
        return longer(english)
    return RLE + english + PDF


def main():
    template, locale, output = sys.argv[1:]
    with open(output, "w", encoding="utf-8") as out:
        out.write('msgid ""\nmsgstr ""\n"Project-Id-Version: Molvap\\n"\n'
                  '"PO-Revision-Date: 2026-01-01 00:00+0000\\n"\n'
                  '"Last-Translator: po/pseudo.py\\n"\n"Language-Team: none\\n"\n'
                  f'"Language: {locale}\\n"\n"MIME-Version: 1.0\\n"\n'
                  '"Content-Type: text/plain; charset=UTF-8\\n"\n'
                  '"Content-Transfer-Encoding: 8bit\\n"\n'
                  '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n\n')
        for entry in entries(template):
            if not entry["msgid"]:
                continue
            context = entry.get("msgctxt")
            if context is None:
                continue  # the desktop entry's and AppStream's texts: not the program's
            out.write(f"msgctxt {quote(context)}\nmsgid {quote(entry['msgid'])}\n")
            if "msgid_plural" in entry:
                out.write(f"msgid_plural {quote(entry['msgid_plural'])}\n"
                          f"msgstr[0] {quote(pseudo(context, entry['msgid'], locale))}\n"
                          f"msgstr[1] {quote(pseudo(context, entry['msgid_plural'], locale))}\n\n")
            else:
                out.write(f"msgstr {quote(pseudo(context, entry['msgid'], locale))}\n\n")


if __name__ == "__main__":
    main()
