#!/usr/bin/env python3
"""Explains every difference between the result documents of two builds of trivelda-solve.

    classify_changes.py OLD_SOLVE NEW_SOLVE [--method M] [--lang L] [--samples N] < systems.txt
    classify_changes.py --digests SOLVE METHOD LANG < systems.txt     (what record.sh records)

Both builds write the document of every system (one a line, as in tests/data/golden/
systems.txt). Each document is read as a pupil reads it: its lines of text, the hidden text
that a screen reader hears included, and the graph's labels. The lines of the two documents are
paired after a canonical form that forgets the notation the result may deliberately change (the
blanks, the times and division signs, "=" or "≈" before a decimal, the decimal sign, the number
of places, brackets, the place of a quotient's sign, the mark of a changed equation's label and
a check line written as an equation). Every paired line that differs is counted under the
notation it needed; an old line the new document drops is counted as a repeated line, a line
merged with the operation written on it, or a dropped step; a line only the new document has
is an added line. A system that ended with a message before and is solved now is counted
apart. The samples of every kind are printed for reading; lines that pair with nothing are
printed whole, and make the exit status 1.
"""

import argparse
import difflib
import html
import re
import subprocess
import sys
from collections import defaultdict


def documents(solve, method, language, systems):
    """The documents solve writes for the systems, in order."""
    done = subprocess.run(
        [solve, "--batch", "--method", method, "--lang", language],
        input="\n".join(systems) + "\n",
        capture_output=True,
        text=True,
    )
    if done.returncode > 1:
        sys.exit(f"{solve}: exit status {done.returncode}: {done.stderr}")
    parts = done.stdout.split("\n\f\n")
    if parts and parts[-1] == "":
        parts.pop()
    if len(parts) != len(systems):
        sys.exit(f"{solve}: {len(parts)} documents for {len(systems)} systems")
    return parts


def fnv1a(text):
    digest = 0xCBF29CE484222325
    for byte in text.encode("utf-8"):
        digest ^= byte
        digest = (digest * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return f"{digest:016x}"


def text_lines(document):
    """The lines of text a pupil reads in a document."""
    body = re.sub(r"(?s)<style.*?</style>", "", document)
    body = re.sub(r"(?s)<head>.*?</head>", "", body)
    body = re.sub(r"(?s)<text\b[^>]*>(.*?)</text>", r"\n[graph] \1\n", body)
    # A line ends at a break and at a block of text; the parts of a fraction or mixed number
    # are divs inside a line.
    body = re.sub(r'(?i)<br\s*/?>|<div (class="font\d"|style=)[^>]*>|</?svg\b[^>]*>', "\n", body)
    body = re.sub(r"<[^>]*>", "", body)
    lines = (html.unescape(line).strip() for line in body.split("\n"))
    return [line for line in lines if line]


def without_blanks(line):
    return re.sub(r"[\s\u00a0\u202f]+", "", line)


def one_times_sign(line):
    return re.sub(r"[*×·]", "·", line)


def one_division_sign(line):
    return line.replace("÷", "/")


def equals_for_approximately(line):
    return line.replace("≈", "=")


def decimal_point(line):
    return re.sub(r"(?<=\d),(?=\d)", ".", line)


def fewer_places(line):
    return re.sub(r"(\d+\.\d{6})\d+", r"\1", line)


def no_brackets(line):
    return line.replace("(", "").replace(")", "")


def sign_before_quotient(line):
    line = re.sub(r"-(\d+)/-(\d+)", r"\1/\2", line)
    return re.sub(r"(?<![\d)])(\d+)/-(\d+)", r"-\1/\2", line)


def unmarked_labels(line):
    return line.replace("′", "")


def check_without_left_side(line):
    match = re.fullmatch(r"(.*?)=([^=]*)✓", line)
    if match and match.group(1) == match.group(2):
        return match.group(2) + "✓"
    return line


# In the order they apply; each works on the result of the ones before it.
NOTATIONS = [
    ("blanks", without_blanks),
    ("times sign", one_times_sign),
    ("division sign", one_division_sign),
    ("≈ before a rounded decimal", equals_for_approximately),
    ("decimal comma", decimal_point),
    ("number of decimal places", fewer_places),
    ("brackets", no_brackets),
    ("sign in front of a quotient", sign_before_quotient),
    ("label of a changed equation", unmarked_labels),
    ("check line as an equation", check_without_left_side),
]


def canonical(line, skipped=None):
    for name, notation in NOTATIONS:
        if name != skipped:
            line = notation(line)
    return line


def notations_needed(old, new):
    """The notations without which the two lines would not pair."""
    return [name for name, _ in NOTATIONS if canonical(old, name) != canonical(new, name)] or [
        "several notations together"
    ]


def without_operation(canonical_line):
    return canonical_line.split("|")[0]


def is_message_end(lines):
    return any(
        "OUT OF RANGE" in line or "Incorrect" in line or "Falsche" in line or "ERROR" in line
        for line in lines[-3:]
    )


class report:
    def __init__(self, samples):
        self.samples = samples
        self.counts = defaultdict(int)
        self.examples = defaultdict(list)
        self.unexplained = []
        self.documents_changed = 0

    def count(self, kind, system, example):
        self.counts[kind] += 1
        if len(self.examples[kind]) < self.samples:
            self.examples[kind].append((system, example))

    def compare(self, system, old_document, new_document):
        if old_document == new_document:
            return
        self.documents_changed += 1
        old, new = text_lines(old_document), text_lines(new_document)
        if is_message_end(old) and not is_message_end(new):
            self.count("ended with a message before, solved now", system, new[-1])
            return
        old_canonical = [canonical(line) for line in old]
        new_canonical = [canonical(line) for line in new]
        matcher = difflib.SequenceMatcher(None, old_canonical, new_canonical, autojunk=False)
        for tag, i1, i2, j1, j2 in matcher.get_opcodes():
            if tag == "equal":
                for i, j in zip(range(i1, i2), range(j1, j2)):
                    if old[i] != new[j]:
                        for kind in notations_needed(old[i], new[j]):
                            self.count(kind, system, f"{old[i]}  →  {new[j]}")
            elif tag == "delete":
                for i in range(i1, i2):
                    self.count(self.kind_of_dropped(old_canonical, i), system, old[i])
            elif tag == "insert":
                for j in range(j1, j2):
                    self.count("line added", system, new[j])
            else:
                self.unexplained.append((system, old[i1:i2], new[j1:j2]))
        if old_document != new_document and old == new:
            self.count("markup only", system, "")

    @staticmethod
    def kind_of_dropped(old_canonical, i):
        line = old_canonical[i]
        before = old_canonical[i - 1] if i > 0 else None
        after = old_canonical[i + 1] if i + 1 < len(old_canonical) else None
        if line in (before, after):
            return "line that repeated its neighbour dropped"
        if after is not None and without_operation(after) == line:
            return "line merged with the operation written on it"
        return "step dropped"

    def print(self, title):
        print(f"== {title}: {self.documents_changed} documents changed")
        for kind in sorted(self.counts, key=lambda k: -self.counts[k]):
            print(f"  {kind}: {self.counts[kind]}")
            for system, example in self.examples[kind]:
                print(f"      [{system}]  {example}")
        for system, old, new in self.unexplained[: self.samples * 4]:
            print(f"  UNEXPLAINED [{system}]")
            for line in old:
                print(f"      - {line}")
            for line in new:
                print(f"      + {line}")
        if self.unexplained:
            print(f"  {len(self.unexplained)} unexplained differences")


def main():
    arguments = sys.argv[1:]
    systems = [line.rstrip("\r\n") for line in sys.stdin if line.strip()]
    if arguments and arguments[0] == "--digests":
        _, solve, method, language = arguments
        for document in documents(solve, method, language, systems):
            print(fnv1a(document))
        return 0
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--method", action="append")
    parser.add_argument("--lang", action="append")
    parser.add_argument("--samples", type=int, default=4)
    chosen = parser.parse_args(arguments)
    unexplained = 0
    for method in chosen.method or ["substitution", "cramer"]:
        for language in chosen.lang or ["en", "de"]:
            found = report(chosen.samples)
            old = documents(chosen.old, method, language, systems)
            new = documents(chosen.new, method, language, systems)
            for system, old_document, new_document in zip(systems, old, new):
                found.compare(system, old_document, new_document)
            found.print(f"{method}, {language}")
            unexplained += len(found.unexplained)
    return 1 if unexplained else 0


if __name__ == "__main__":
    sys.exit(main())
