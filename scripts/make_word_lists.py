#!/usr/bin/env python3
"""Makes the word lists of data/words/ (ru.txt, en.txt, uk.txt): everyday words ranked by how
often they occur.

A one-off generation, run by hand when the lists are to be remade; the program and its tests
only read the lists. It counts the words of the everyday text Debian packages hold. For Russian
and English these are the fortune files of the language (quotations, sayings, jokes, short
stories), less the files whose subject is computing or no subject for children (LANGUAGES below
names them per language); their program messages and manual pages are not counted, as their
words are the jargon of computing. Debian has no Ukrainian fortunes, so Ukrainian is counted
over the Ukrainian text Debian has: the descriptions of Tux Paint's stamps (animals, food,
plants, things of the house, told for children), the help pages of the GNOME games (their
rules), Tux Paint's and the games' messages, the other installed translation catalogues and
the Ukrainian manual pages; the drop list then takes out their computing jargon.

A word counts only where it is written in lower case (names and sentence-initial words do
not), as letters alone (no hyphen, apostrophe or digit next to it; in Ukrainian an apostrophe
between two letters is part of the word, written as the ASCII apostrophe the Ukrainian layout
types). Words are ranked by their count, ties by the number of files that hold them (the more,
the more general the word). Then a word stays only when hunspell accepts it, it is 2 to 14
letters long, it is no unfit word (data/words/unfit.txt), no word kept out of learners' texts
(data/words/unsuitable.txt) and no word of the hand-made drop list
(scripts/word_lists/drop-LANG.txt: technical jargon, rare or bookish words a teacher would not
give). In Russian, "ё" and "е" are counted as one letter; a word is written with "ё" when the
texts write it so at least a fifth of the time and hunspell knows that spelling.

A language is one entry of LANGUAGES: where its texts are, the files left out, its letters and
its hunspell dictionary.

Needs (Debian packages, for this generation only): python3, hunspell and the dictionaries
(hunspell-ru, hunspell-en-us, hunspell-uk), fortunes, fortunes-ru (the Russian fortune files),
and for Ukrainian: tuxpaint-data and tuxpaint-stamps-default (the stamps' descriptions and Tux
Paint's messages), the games aisleriot, five-or-more, four-in-a-row, gnome-chess,
gnome-klotski, gnome-mines, gnome-nibbles, gnome-robots, gnome-sudoku, gnome-taquin,
gnome-tetravex, hitori, iagno, lightsoff, quadrapassel, swell-foop and tali (their help pages
and messages), manpages-uk (the manual pages); the other catalogues are those of the packages
installed (on the machine uk.txt was made on: those of scripts/bootstrap.sh).

Usage: scripts/make_word_lists.py [LANG[=COUNT] ...]   (all languages when none is named)
"""

import collections
import fnmatch
import gettext
import glob
import gzip
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORDS = os.path.join(ROOT, "data", "words")
DROP = os.path.join(ROOT, "scripts", "word_lists")

LANGUAGES = {
    "ru": {
        "name": "Russian",
        "letters": "А-Яа-яЁё",
        "dictionary": "ru_RU",
        "fortunes": "/usr/share/games/fortunes/ru",
        # Computing; sex, flirting, lovers and unfaithfulness; drink; politics, war and
        # religion; illness; advertising slogans and the jokes of adults.
        "left_out": {"M$", "computer", "programming", "sex", "flirt", "fidelity", "lovers",
                     "love_s", "man_and_woman", "treason", "drink", "polit", "russia_today",
                     "war", "religion", "fomenko", "ill", "adv", "armenian", "just4fun"},
        # Enough words that the first lessons' few letters make some thirty real words.
        "count": 8000,
        "yo": True,
        "source": "fortune files of the\n# language, less those on computing and on subjects for adults (the script names them)",
    },
    "en": {
        "name": "English",
        "letters": "A-Za-z",
        "dictionary": "en_US",
        "fortunes": "/usr/share/games/fortunes",
        # Computing and chat logs; drugs, medicine, men and women, ethnic jokes; nonsense
        # and pictures.
        "left_out": {"computers", "linux", "linuxcookie", "perl", "debian", "knghtbrd", "tao",
                     "drugs", "medicine", "men-women", "ethnic", "zippy", "ascii-art",
                     "disclaimer", "translate-me", "goedel", "startrek", "law"},
        # About every word counted three times or more.
        "count": 6300,
        "yo": False,
        "source": "fortune files of the\n# language, less those on computing and on subjects for adults (the script names them)",
    },
    "uk": {
        "name": "Ukrainian",
        # No ё, ъ, ы, э; і, ї, є, ґ besides. А-Щ and а-щ end before ъ.
        "letters": "А-ЩЬЮЯЄІЇҐа-щьюяєіїґ",
        "apostrophe": True,
        "dictionary": "uk_UA",
        "texts": "debian_uk",
        "stamps": "/usr/share/tuxpaint/stamps",
        "catalogues": "/usr/share/locale/uk/LC_MESSAGES",
        "manuals": "/usr/share/man/uk",
        "help": "/usr/share/help/uk",
        # Stamps of weapons and war; catalogues of names (countries, languages, currencies,
        # scripts, keyboard layouts), which are all names.
        "left_out": {"military", "iso_*", "xkeyboard-config"},
        # Enough that the course's words are among them, few enough that the end of the list
        # is still everyday words rather than the rarest of the manuals.
        "count": 4000,
        "yo": False,
        "source": "Ukrainian text: Tux Paint's\n"
                  "# stamp descriptions, the help pages of the GNOME games, the installed translation\n"
                  "# catalogues and the manual pages of manpages-uk, less the stamps of weapons and\n"
                  "# the catalogues of names (the script names them)",
    },
}


def fortune_files(language):
    """The texts of the language's fortune files that are counted, one string a file."""
    texts = []
    for path in sorted(glob.glob(os.path.join(language["fortunes"], "*"))):
        name = os.path.basename(path)
        if (name.endswith((".dat", ".u8")) or os.path.isdir(path) or os.path.islink(path)
                or name in language["left_out"]):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            texts.append(f.read())
    return texts


def left_out(name, language):
    return any(fnmatch.fnmatch(name, pattern) for pattern in language["left_out"])


def stamp_texts(folder, language):
    """The Ukrainian descriptions of Tux Paint's stamps, one string a stamp."""
    texts = []
    for path in sorted(glob.glob(os.path.join(folder, "**", "*.txt"), recursive=True)):
        if any(left_out(part, language) for part in os.path.relpath(path, folder).split(os.sep)):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = [line.partition("=")[2] for line in f if line.startswith("uk.utf8=")]
        if lines:
            texts.append("\n".join(lines))
    return texts


def catalogue_texts(folder, language):
    """The translated messages of each catalogue, one string a catalogue."""
    texts = []
    for path in sorted(glob.glob(os.path.join(folder, "*.mo"))):
        if left_out(os.path.basename(path)[:-3], language):
            continue
        with open(path, "rb") as f:
            catalogue = gettext.GNUTranslations(f)._catalog
        texts.append("\n".join(v for k, v in catalogue.items() if k and isinstance(v, str)))
    return texts


ROFF_ESCAPE = re.compile(r"\\(f\(..|f\[[^]]*\]|f.|\(..|\[[^]]*\]|\*\(..|\*.|s[+-]?\d+|.)")


def manual_texts(folder):
    """The running text of each manual page: its roff source less requests and escapes."""
    texts = []
    for path in sorted(glob.glob(os.path.join(folder, "man*", "*"))):
        opener = gzip.open if path.endswith(".gz") else open
        with opener(path, "rt", encoding="utf-8", errors="replace") as f:
            lines = []
            for line in f:
                if line.startswith(('.\\"', "'\\\"")):
                    continue
                if line.startswith((".", "'")):
                    line = line.split(None, 1)[1] if len(line.split(None, 1)) > 1 else ""
                lines.append(ROFF_ESCAPE.sub(lambda m: "-" if m.group(1) == "-" else "", line))
        texts.append("".join(lines))
    return texts


XML_MARKUP = re.compile(r"<[^>]*>|&[a-z]+;|&#\d+;")


def help_texts(folder):
    """The text of each help page (Mallard), its markup taken out."""
    texts = []
    for path in sorted(glob.glob(os.path.join(folder, "*", "*.page"))):
        with open(path, encoding="utf-8", errors="replace") as f:
            texts.append(XML_MARKUP.sub(" ", f.read()))
    return texts


def debian_uk(language):
    return (stamp_texts(language["stamps"], language)
            + catalogue_texts(language["catalogues"], language)
            + help_texts(language["help"])
            + manual_texts(language["manuals"]))


def fold(word):
    return word.replace("ё", "е")


def count(texts, language):
    """Per spelling: its count, and per folded word the number of files that hold it."""
    letters = language["letters"]
    if language.get("apostrophe"):
        # Letters joined by apostrophes; the typographic ones are read as the ASCII one.
        token = re.compile(rf"(?<![\w'’ʼ-])[{letters}]+(?:'[{letters}]+)*(?![\w'’ʼ-])")
        texts = [t.replace("’", "'").replace("ʼ", "'") for t in texts]
    else:
        # A run of letters with no letter, hyphen, apostrophe or digit on either side.
        token = re.compile(rf"(?<![\w'’-])[{letters}]+(?![\w'’-])")
    counts = collections.Counter()
    files = collections.Counter()
    for text in texts:
        seen = set()
        for word in token.findall(text):
            if word == word.lower():
                counts[word] += 1
                seen.add(fold(word))
        files.update(seen)
    return counts, files


def hunspell_known(words, dictionary):
    words = sorted(words)
    out = subprocess.run(["hunspell", "-d", dictionary, "-i", "UTF-8", "-l"],
                         input="\n".join(words) + "\n", capture_output=True, text=True).stdout
    unknown = set(out.split())
    return {w for w in words if w not in unknown}


def read_list(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                entries.append(fold(line))
    return entries


def matcher(*paths):
    """Whether a word is in one of the lists: whole words, or stems ending in "*"."""
    exact, stems = set(), []
    for path in paths:
        for entry in read_list(path):
            if entry.endswith("*"):
                stems.append(entry[:-1])
            else:
                exact.add(entry)
    return lambda word: fold(word) in exact or any(fold(word).startswith(s) for s in stems)


HEADER = """\
# {name} words, the {count} most common first; UTF-8, one word a line.
# Made by scripts/make_word_lists.py from word counts over Debian's {source}.
# A word counts where it is written in lower case; ties go to the word more files hold.
# Kept: words hunspell ({dictionary}) accepts, 2 to 14 letters long, not in
# data/words/unfit.txt nor data/words/unsuitable.txt and not dropped by hand
# (scripts/word_lists/drop-{lang}.txt: jargon, rare and bookish words).
"""

YO_NOTE = "# Written with \"ё\" where the texts write it so a fifth of the time or more.\n"


def make(lang, size):
    language = LANGUAGES[lang]
    kept_out = matcher(os.path.join(WORDS, "unfit.txt"), os.path.join(WORDS, "unsuitable.txt"),
                       os.path.join(DROP, f"drop-{lang}.txt"))
    texts = TEXTS[language.get("texts", "fortunes")](language)
    counts, files = count(texts, language)
    score = collections.Counter()
    spellings = collections.defaultdict(collections.Counter)
    for word, n in counts.items():
        key = fold(word) if language["yo"] else word
        score[key] += n
        spellings[key][word] += n
    keys = [k for k in score if 2 <= len(k) <= 14 and not kept_out(k)]
    candidates = set(keys)
    for k in keys:
        candidates.update(spellings[k])
    known = hunspell_known(candidates, language["dictionary"])
    chosen = []
    for key in sorted(keys, key=lambda k: (-score[k], -files[fold(k)], k)):
        seen = spellings[key]
        word = key
        if language["yo"]:
            yo = [w for w, n in seen.most_common() if "ё" in w and w in known]
            if yo and seen[yo[0]] * 5 >= sum(seen.values()):
                word = yo[0]
        if word not in known or kept_out(word):
            continue
        chosen.append(word)
        if len(chosen) == size:
            break
    path = os.path.join(WORDS, f"{lang}.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEADER.format(name=language["name"], count=len(chosen), source=language["source"],
                              dictionary=language["dictionary"], lang=lang))
        if language["yo"]:
            f.write(YO_NOTE)
        f.write("\n".join(chosen) + "\n")
    print(f"{path}: {len(chosen)} words")


TEXTS = {"fortunes": fortune_files, "debian_uk": debian_uk}


def main():
    asked = sys.argv[1:] or list(LANGUAGES)
    for arg in asked:
        lang, _, size = arg.partition("=")
        if lang not in LANGUAGES:
            sys.exit(f"no such language: {lang} (known: {', '.join(LANGUAGES)})")
        make(lang, int(size) if size else LANGUAGES[lang]["count"])


if __name__ == "__main__":
    main()
