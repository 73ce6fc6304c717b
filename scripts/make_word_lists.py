#!/usr/bin/env python3
"""Makes the word lists of data/words/ (ru.txt, en.txt): everyday words ranked by how often
they occur.

A one-off generation, run by hand when the lists are to be remade; the program and its tests
only read the lists. It counts the words of the everyday text Debian packages hold: the
fortune files of a language (quotations, sayings, jokes, short stories), less the files whose
subject is computing or no subject for children (LANGUAGES below names them per language).
Program messages and manual pages are not counted: their words are the jargon of computing.

A word counts only where it is written in lower case (names and sentence-initial words do
not), as letters alone (no hyphen, apostrophe or digit next to it). Words are ranked by their
count, ties by the number of files that hold them (the more, the more general the word). Then
a word stays only when hunspell accepts it, it is 2 to 14 letters long, it is no unfit word
(data/words/unfit.txt), no word kept out of learners' texts (data/words/unsuitable.txt) and
no word of the hand-made drop list (scripts/word_lists/drop-LANG.txt: technical jargon, rare
or bookish words a teacher would not give). In Russian, "ё" and "е" are counted as one letter;
a word is written with "ё" when the texts write it so at least a fifth of the time and
hunspell knows that spelling.

A language is one entry of LANGUAGES: its fortune folder, the files left out, its letters and
its hunspell dictionary.

Needs (Debian packages, for this generation only): python3, hunspell and the dictionaries
(hunspell-ru, hunspell-en-us), fortunes, fortunes-ru (the Russian fortune files)

Usage: scripts/make_word_lists.py [LANG[=COUNT] ...]   (all languages when none is named)
"""

import collections
import glob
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


def fold(word):
    return word.replace("ё", "е")


def count(texts, language):
    """Per spelling: its count, and per folded word the number of files that hold it."""
    letters = language["letters"]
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
# Made by scripts/make_word_lists.py from word counts over Debian's fortune files of the
# language, less those on computing and on subjects for adults (the script names them).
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
    counts, files = count(fortune_files(language), language)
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
        f.write(HEADER.format(name=language["name"], count=len(chosen),
                              dictionary=language["dictionary"], lang=lang))
        if language["yo"]:
            f.write(YO_NOTE)
        f.write("\n".join(chosen) + "\n")
    print(f"{path}: {len(chosen)} words")


def main():
    asked = sys.argv[1:] or list(LANGUAGES)
    for arg in asked:
        lang, _, size = arg.partition("=")
        if lang not in LANGUAGES:
            sys.exit(f"no such language: {lang} (known: {', '.join(LANGUAGES)})")
        make(lang, int(size) if size else LANGUAGES[lang]["count"])


if __name__ == "__main__":
    main()
