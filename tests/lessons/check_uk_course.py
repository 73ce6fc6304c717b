#!/usr/bin/env python3
"""Holds the Ukrainian course (data/courses/uk.course) and word list (data/words/uk.txt) to how
they are built: each lesson uses only the letters brought in by then, brings its new letters in
at least ten times, holds no unfit or kept-out word and no character the ua layout does not type
on its first two levels or Windows-1251 does not hold; every word of the list and of the lessons
is one hunspell's uk_UA dictionary (Debian's hunspell-uk) knows, but the home-row letter groups.

Usage: check_uk_course.py REPOSITORY   (prints what is wrong and exits 1, or exits 0)
"""

import os
import re
import subprocess
import sys

# Where each letter comes in; the apostrophe, typed on its own key, counts as a letter.
BROUGHT_IN = {1: "фівалджо", 4: "пр", 8: "кенг", 11: "уш", 14: "цщ", 17: "йз", 21: "мить",
              25: "счбю", 29: "я", 31: "хї", 33: "є", 35: "ґ'"}
# The first lessons with punctuation, with capitals and with digits; before them a lesson is
# lower-case letters and spaces.
FIRST_PUNCTUATION = 41
FIRST_CAPITALS = 46
FIRST_DIGITS = 49
# Letter groups, not words: not asked of hunspell.
DRILLS = {1}
MIN_LESSONS = 30
# Lessons are kept to the Russian course's lengths: what fits its slots.
MAX_LENGTH = 513
MIN_LENGTH = 50
MIN_REPEATS = 10

LETTERS = "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"
# What the ua layout types without AltGr, besides letters and space.
MARKS = "1234567890!\"№;%:?*()-_=+.,'"
DIGITS = "0123456789"
WORD = re.compile(rf"[{LETTERS}{LETTERS.upper()}]+(?:['-][{LETTERS}{LETTERS.upper()}]+)*")


def parse_course(path, problems):
    """The lessons' texts in order, from the "== N" sections of the file."""
    lessons = []
    header = {}
    if not os.path.exists(path):
        problems.append(f"{path}: no such file")
        return lessons
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for number, line in enumerate(lines, 1):
        if line != line.rstrip():
            problems.append(f"{path}:{number}: trailing space")
        if line.startswith("#"):
            continue
        heading = re.fullmatch(r"== (\d+)", line)
        if heading:
            if int(heading.group(1)) != len(lessons) + 1:
                problems.append(f"{path}:{number}: lesson {heading.group(1)} out of order")
            lessons.append([])
        elif lessons:
            lessons[-1].append(line)
        elif line:
            key, sep, value = line.partition(": ")
            if not sep:
                problems.append(f"{path}:{number}: not a header line: {line}")
            header[key] = value
    for key, value in (("id", "uk"), ("layout", "ua")):
        if header.get(key) != value:
            problems.append(f"{path}: header {key} is {header.get(key)!r}, not {value!r}")
    if not header.get("name"):
        problems.append(f"{path}: no name")
    return [" ".join(text) for text in lessons]


def read_list(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def kept_out_matcher(*paths):
    exact, stems = set(), []
    for path in paths:
        for entry in read_list(path):
            entry = entry.replace("ё", "е")
            if entry.endswith("*"):
                stems.append(entry[:-1])
            else:
                exact.add(entry)
    return lambda w: w in exact or any(w.startswith(s) for s in stems)


def hunspell_unknown(words):
    try:
        run = subprocess.run(["hunspell", "-d", "uk_UA", "-i", "UTF-8", "-l"],
                             input="\n".join(sorted(words)) + "\n", capture_output=True,
                             text=True, check=False)
    except FileNotFoundError:
        sys.exit("the check needs hunspell with the Ukrainian dictionary uk_UA "
                 "(Debian: apt-get install hunspell hunspell-uk)")
    if run.returncode != 0 or "Can't open" in run.stderr:
        sys.exit(f"hunspell uk_UA did not run: {run.stderr.strip()}")
    return set(run.stdout.split())


def check_lessons(lessons, kept_out, problems):
    known = set()
    words = {}
    for n, text in enumerate(lessons, 1):
        where = f"lesson {n}"
        new = BROUGHT_IN.get(n, "")
        known |= set(new)
        if not MIN_LENGTH <= len(text) <= MAX_LENGTH:
            problems.append(f"{where}: {len(text)} characters, not {MIN_LENGTH} to {MAX_LENGTH}")
        if "  " in text or text != text.strip():
            problems.append(f"{where}: doubled, leading or trailing space")
        lower = text.lower()
        for letter in sorted(set(c for c in lower if c in LETTERS + "'") - known):
            problems.append(f"{where}: '{letter}' before the lesson that brings it in")
        for letter in new:
            if lower.count(letter) < MIN_REPEATS:
                problems.append(f"{where}: brings in '{letter}' only {lower.count(letter)} times")
        for c in sorted(set(text)):
            if c == " " or c.lower() in LETTERS or c in MARKS:
                pass
            else:
                problems.append(f"{where}: '{c}' is not typed on the ua layout's first two levels")
            try:
                c.encode("cp1251")
            except UnicodeEncodeError:
                problems.append(f"{where}: '{c}' is not in Windows-1251")
        if n < FIRST_PUNCTUATION and any(c in MARKS and c != "'" and c not in DIGITS for c in text):
            problems.append(f"{where}: punctuation before lesson {FIRST_PUNCTUATION}")
        if n < FIRST_CAPITALS and text != lower:
            problems.append(f"{where}: capitals before lesson {FIRST_CAPITALS}")
        if n < FIRST_DIGITS and any(c in DIGITS for c in text):
            problems.append(f"{where}: digits before lesson {FIRST_DIGITS}")
        for word in WORD.findall(text):
            for part in word.lower().split("-"):
                if kept_out(part):
                    problems.append(f"{where}: '{part}' is unfit for a lesson")
            if n not in DRILLS:
                words.setdefault(word, n)
    missing = set(LETTERS + "'") - known
    if missing:
        problems.append(f"letters no lesson brings in: {''.join(sorted(missing))}")
    return words


def check_word_list(words, kept_out, problems):
    seen = set()
    shape = re.compile(rf"[{LETTERS}]+(?:'[{LETTERS}]+)*")
    for word in words:
        if not shape.fullmatch(word) or not 2 <= len(word) <= 14:
            problems.append(f"uk.txt: '{word}' is not a lower-case word of 2 to 14 letters")
        if word in seen:
            problems.append(f"uk.txt: '{word}' twice")
        seen.add(word)
        if kept_out(word):
            problems.append(f"uk.txt: '{word}' is unfit for a learner")
        try:
            word.encode("cp1251")
        except UnicodeEncodeError:
            problems.append(f"uk.txt: '{word}' is not in Windows-1251")
    if len(words) < 1000:
        problems.append(f"uk.txt: only {len(words)} words")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    problems = []
    words_dir = os.path.join(root, "data", "words")
    kept_out = kept_out_matcher(os.path.join(words_dir, "unfit.txt"),
                                os.path.join(words_dir, "unsuitable.txt"))
    lessons = parse_course(os.path.join(root, "data", "courses", "uk.course"), problems)
    if len(lessons) < MIN_LESSONS:
        problems.append(f"only {len(lessons)} lessons, not {MIN_LESSONS} or more")
    lesson_words = check_lessons(lessons, kept_out, problems)
    word_list = read_list(os.path.join(words_dir, "uk.txt"))
    check_word_list(word_list, kept_out, problems)
    # A known word passes and a letter group does not: hunspell is there and has uk_UA.
    if hunspell_unknown(["вода", "фіва"]) != {"фіва"}:
        sys.exit("hunspell uk_UA does not tell words from letter groups")
    unknown = hunspell_unknown(set(lesson_words) | set(word_list))
    for word in sorted(unknown & set(lesson_words), key=lambda w: lesson_words[w]):
        problems.append(f"lesson {lesson_words[word]}: '{word}' unknown to hunspell uk_UA")
    for word in sorted(unknown & set(word_list)):
        problems.append(f"uk.txt: '{word}' unknown to hunspell uk_UA")
    for problem in problems:
        print(problem)
    print(f"{len(lessons)} lessons, {len(word_list)} words: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
