#!/usr/bin/env python3
"""Makes data/words/ru.txt and data/words/en.txt: common words ranked by how often they occur.

A one-off generation, run by hand when the lists are to be remade; the program and its tests
only read the lists. It counts the words of natural text that Debian packages hold:

  Russian  fortunes-ru (quotations, sayings, stories), weight 1; the Russian translations of
           the installed programs (msgstr of /usr/share/locale/ru/LC_MESSAGES/*.mo, by
           msgunfmt), weight 1/20; the Russian manual pages (manpages-ru), weight 1/20;
  English  fortunes (quotations, sayings, stories), weight 1; the English messages of the
           installed programs (msgid of the same catalogues), weight 1/20.

Lists of country and language names (iso_*) are left out. A word counts only where it is
written in lower case (names and sentence-initial words do not), as letters alone (no
hyphen, apostrophe or digit next to it). Counts are taken per million words of each source
and added with the weights above. Then a word stays only when hunspell accepts it (ru_RU,
en_US), it is 2 to 14 letters long, it is no unfit word (data/words/unfit.txt) and no word of
the hand-made drop list (scripts/word_lists/drop-LANG.txt: technical jargon, rare or bookish
words a teacher would not give). In Russian, "ё" and "е" are counted as one letter; a word is
written with "ё" when the texts write it so at least a fifth of the time and hunspell knows
that spelling.

Needs: python3, gettext (msgunfmt), man-db and groff-base, hunspell, hunspell-ru,
hunspell-en-us, fortunes, fortunes-ru, manpages-ru.

Usage: scripts/make_word_lists.py [COUNT_RU [COUNT_EN]]
"""

import collections
import glob
import gzip
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORDS = os.path.join(ROOT, "data", "words")
DROP = os.path.join(ROOT, "scripts", "word_lists")

# A run of letters with no letter, hyphen, apostrophe or digit on either side.
TOKEN = {
    "ru": re.compile(r"(?<![\w'’-])[А-Яа-яЁё]+(?![\w'’-])"),
    "en": re.compile(r"(?<![\w'’-])[A-Za-z]+(?![\w'’-])"),
}


def fortunes(folder):
    texts = []
    for path in sorted(glob.glob(os.path.join(folder, "*"))):
        if path.endswith((".dat", ".u8")) or os.path.isdir(path) or os.path.islink(path):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            texts.append(f.read())
    return "\n".join(texts)


def catalogues(field):
    """The msgstr (Russian) or msgid (English) strings of the Russian catalogues."""
    texts = []
    for path in sorted(glob.glob("/usr/share/locale/ru/LC_MESSAGES/*.mo")):
        if os.path.basename(path).startswith("iso_"):
            continue
        po = subprocess.run(["msgunfmt", path], capture_output=True, text=True).stdout
        current = None
        for line in po.splitlines():
            if line.startswith("msgid"):
                current = "msgid"
            elif line.startswith("msgstr"):
                current = "msgstr"
            elif not line.startswith('"'):
                current = None
            if current == field:
                start = line.find('"')
                if start >= 0:
                    # Accelerator marks and escapes are no part of the words.
                    piece = line[start + 1 : -1].replace("\\n", " ").replace("\\t", " ")
                    texts.append(re.sub(r"[_&~]", "", piece))
            texts.append("\n")
    return " ".join(texts)


def manual_pages(folder):
    texts = []
    env = dict(os.environ, MANWIDTH="200", LANG="C.UTF-8")
    for path in sorted(glob.glob(os.path.join(folder, "man*", "*"))):
        out = subprocess.run(["man", "-l", "-E", "UTF-8", path], capture_output=True,
                             text=True, env=env, errors="replace").stdout
        texts.append(re.sub(r".\x08", "", out))
    return "\n".join(texts)


def count(text, lang):
    counts = collections.Counter()
    for token in TOKEN[lang].findall(text):
        if token == token.lower():
            counts[token] += 1
    return counts


def fold(word):
    return word.replace("ё", "е")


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


def unfit_test(path):
    exact, stems = set(), []
    for entry in read_list(path):
        if entry.endswith("*"):
            stems.append(entry[:-1])
        else:
            exact.add(entry)
    return lambda word: fold(word) in exact or any(fold(word).startswith(s) for s in stems)


def rank(sources, lang):
    """Scores per word (folded ё in Russian) and the spellings seen of each."""
    score = collections.Counter()
    spellings = collections.defaultdict(collections.Counter)
    for counts, weight in sources:
        total = sum(counts.values()) or 1
        for word, n in counts.items():
            key = fold(word) if lang == "ru" else word
            score[key] += weight * n * 1_000_000 / total
            spellings[key][word] += n
    return score, spellings


def make(lang, sources, dictionary, size, header):
    unfit = unfit_test(os.path.join(WORDS, "unfit.txt"))
    drop = set(read_list(os.path.join(DROP, f"drop-{lang}.txt")))
    score, spellings = rank(sources, lang)
    # Nouns in "-ification" are the jargon of manuals, not words a learner types.
    keys = [k for k in score if 2 <= len(k) <= 14 and not unfit(k) and k not in drop
            and not k.endswith("ification")]
    candidates = set(keys)
    for k in keys:
        candidates.update(spellings[k])
    known = hunspell_known(candidates, dictionary)
    chosen = []
    for key in sorted(keys, key=lambda k: (-score[k], k)):
        seen = spellings[key]
        word = key
        if lang == "ru":
            yo = [w for w, n in seen.most_common() if "ё" in w and w in known]
            if yo and seen[yo[0]] * 5 >= sum(seen.values()):
                word = yo[0]
        if word not in known or unfit(word):
            continue
        chosen.append(word)
        if len(chosen) == size:
            break
    path = os.path.join(WORDS, f"{lang}.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(header.format(count=len(chosen)))
        f.write("\n".join(chosen) + "\n")
    print(f"{path}: {len(chosen)} words")


HEADER = """\
# {what} words, the {{count}} most common first; UTF-8, one word a line.
# Made by scripts/make_word_lists.py from word counts over\n# {corpus}.
# A word counts where it is written in lower case; counts are taken per million words of each
# source and added with those weights. Kept: words hunspell ({dictionary}) accepts, 2 to 14
# letters long, not in data/words/unfit.txt and not dropped by hand
# (scripts/word_lists/drop-{lang}.txt: jargon, rare and bookish words).{extra}
"""


def main():
    size_ru = int(sys.argv[1]) if len(sys.argv) > 1 else 6000
    size_en = int(sys.argv[2]) if len(sys.argv) > 2 else 5000
    ru_sources = [
        (count(fortunes("/usr/share/games/fortunes/ru"), "ru"), 1.0),
        (count(catalogues("msgstr"), "ru"), 0.05),
        (count(manual_pages("/usr/share/man/ru"), "ru"), 0.05),
    ]
    make("ru", ru_sources, "ru_RU", size_ru, HEADER.format(
        what="Russian", lang="ru", dictionary="ru_RU",
        corpus="Debian's fortunes-ru (weight 1), the Russian translations of installed "
               "programs'\n# messages (1/20) and the Russian manual pages (1/20)",
        extra="\n# Written with \"ё\" where the texts write it so a fifth of the time or more."))
    en_sources = [
        (count(fortunes("/usr/share/games/fortunes"), "en"), 1.0),
        (count(catalogues("msgid"), "en"), 0.05),
    ]
    make("en", en_sources, "en_US", size_en, HEADER.format(
        what="English", lang="en", dictionary="en_US",
        corpus="Debian's fortunes (weight 1) and the English messages of installed programs "
               "(1/20)", extra=""))


if __name__ == "__main__":
    main()
