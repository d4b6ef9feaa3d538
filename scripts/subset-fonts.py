#!/usr/bin/python3
"""Cuts the page's fonts down to the characters its texts use.

The page shows its texts (menus, dialogs, value texts, help books) in DejaVu Sans, as the
desktop does, and its Chinese in WenQuanYi Micro Hei, the font Qt falls back to there. Both
whole would be most of the site, and of the single offline file: this keeps only the glyphs
that the catalogues, the template, the help books and the page's own files can show, with
every layout feature (Arabic's joining forms and marks, ligatures, kerning) and the hinting
and metrics untouched, so that a text looks as it does in the whole font.

  subset-fonts.py SOURCE_DIR OUTPUT_DIR

Writes OUTPUT_DIR/DejaVuSans.woff2 and OUTPUT_DIR/WenQuanYiMicroHei.woff2, and says how
many characters each holds. WOFF2 is the same font packed with Brotli, which every browser
the page runs in unpacks; it is under half the size. Needs Debian's python3-fonttools (with
its python3-brotli), for /usr/bin/python3.
"""
import glob
import html
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
CHINESE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
# The page's Chinese face covers these (its unicode-range in web/molvap.css, which this
# script reads): a page without a character in them never fetches the font.
CSS = "web/molvap.css"
CHINESE_FILE = "WenQuanYiMicroHei.woff2"

# Always there whatever the texts: ASCII for numbers, file names and whatever the program
# prints unmarked, and Latin-1 for the typography a translator may add later.
ALWAYS = "".join(chr(c) for c in range(0x20, 0x7F)) + "".join(
    chr(c) for c in range(0xA0, 0x100))
# Kept beside them, where the face has them, though no text shows them: the automatic
# hinting that Chromium asks of FreeType places superscripts and subscripts (the "²" of R²)
# by the heights it measures on these. Without them a "²" comes out a pixel apart from the
# whole font's.
HINTING_REFERENCES = ("⁰¹²³⁴⁵⁶⁷⁸⁹ᵀᴴᴱᴼᵃᵇᵈᵉᵍᵏᵒᵖʰʲʳˢˣʸᶜᶠᶻⁱ"
                      "₀₁₂₃₄₅₆₇₈₉ᵢⱼₐₑₒₓₔᵦᵧᵨᵩₚ")


def unquote(text):
    return bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def po_texts(path, field):
    """The msgstr (or msgid) texts of a catalogue, continuation lines included."""
    texts, current = [], None
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        match = re.match(r'(msg\w+(?:\[\d+\])?) "(.*)"$', line)
        if match:
            current = match.group(1).split("[")[0]
            if current == field:
                texts.append(unquote(match.group(2)))
        elif line.startswith('"') and current == field:
            texts.append(unquote(line[1:-1]))
    return "".join(texts)


def html_text(path):
    # Entities the books use are spelt out as characters; tags and attributes are ASCII.
    return html.unescape(open(path, encoding="utf-8").read())


def page_texts(root):
    """Every text the page can show, per language code ('' for those of every language)."""
    join = lambda *parts: os.path.join(root, *parts)
    texts = {"": ALWAYS + po_texts(join("po", "molvap.pot"), "msgid")}
    # The pseudo-locales' accented letters are in the script that writes them.
    texts[""] += open(join("po", "pseudo.py"), encoding="utf-8").read()
    for name in sorted(glob.glob(join("web", "*.js")) + glob.glob(join("web", "*.html"))):
        texts[""] += open(name, encoding="utf-8").read()
    for name in sorted(glob.glob(join("resources", "help", "*.html"))):
        texts[""] += html_text(name)
    for name in sorted(glob.glob(join("po", "*.po"))):
        code = os.path.basename(name)[:-3]
        texts[code] = texts.get(code, "") + po_texts(name, "msgstr")
    for name in sorted(glob.glob(join("resources", "help", "*", "*.html"))):
        code = os.path.basename(os.path.dirname(name))
        texts[code] = texts.get(code, "") + html_text(name)
    return texts


def css_range(root):
    """The code points of the Chinese face's unicode-range in the page's style sheet."""
    css = open(os.path.join(root, CSS), encoding="utf-8").read()
    face = re.search(r"@font-face\s*{[^}]*" + re.escape(CHINESE_FILE) + r"[^}]*}", css)
    if not face:
        sys.exit(f"subset-fonts: {CSS} has no @font-face for {CHINESE_FILE}")
    ranges = re.search(r"unicode-range:\s*([^;}]*)", face.group(0))
    if not ranges:
        sys.exit(f"subset-fonts: the @font-face for {CHINESE_FILE} has no unicode-range")
    covered = set()
    for part in ranges.group(1).split(","):
        bounds = part.strip().upper().removeprefix("U+").split("-")
        first = int(bounds[0], 16)
        covered.update(range(first, int(bounds[-1], 16) + 1))
    return covered


def shown(text):
    # Controls (a newline, the direction marks) are drawn as nothing by any font.
    return {ord(c) for c in text if c.isprintable() or c == "\u00a0"}


def write_subset(source, font_number, codes, output):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.legacy_kern = True
    # FontForge's time stamps: nothing reads them.
    options.drop_tables += ["FFTM"]
    options.font_number = font_number
    options.flavor = "woff2"
    font = subset.load_font(source, options, dontLoadGlyphNames=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    subset.save_font(font, output, options)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, output = sys.argv[1:]
    texts = page_texts(root)
    everything = set().union(*(shown(text) for text in texts.values()))
    dejavu_has = set(TTFont(DEJAVU, lazy=True).getBestCmap())
    chinese_has = set(TTFont(CHINESE, fontNumber=0, lazy=True).getBestCmap())
    chinese_range = css_range(root)

    # DejaVu Sans first, as on the desktop; the Chinese face takes only what it lacks, and a
    # character neither has stops the build rather than show as a box.
    for code, text in sorted(texts.items()):
        lacking = sorted(c for c in shown(text) if c not in dejavu_has)
        if code != "zh_CN" and lacking:
            sys.exit(f"subset-fonts: DejaVu Sans lacks {''.join(map(chr, lacking))!r}, "
                     f"used by {code or 'the English texts'}")
        unreached = [c for c in lacking if c not in chinese_range or c not in chinese_has]
        if unreached:
            sys.exit(f"subset-fonts: no face of the page has {''.join(map(chr, unreached))!r}, "
                     f"used by {code}")
    os.makedirs(output, exist_ok=True)
    everything |= shown(HINTING_REFERENCES) & dejavu_has
    write_subset(DEJAVU, 0, sorted(everything & dejavu_has), os.path.join(output, "DejaVuSans.woff2"))
    write_subset(CHINESE, 0, sorted(everything - dejavu_has),
                 os.path.join(output, CHINESE_FILE))
    print(f"DejaVu Sans: {len(everything & dejavu_has)} characters; WenQuanYi Micro Hei: "
          f"{len(everything - dejavu_has)}")


if __name__ == "__main__":
    main()
