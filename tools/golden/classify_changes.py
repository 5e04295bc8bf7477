#!/usr/bin/env python3
"""Explains every difference between the result documents of two builds of trivelda-solve.

    classify_changes.py OLD_SOLVE NEW_SOLVE [--method M] [--lang L] [--samples N] < systems.txt
    classify_changes.py --digests SOLVE METHOD LANG < systems.txt     (what record.sh records)

Both builds write the document of every system (one a line, as in tests/data/golden/
systems.txt). Each document is read as a pupil reads it: its lines of text, the hidden text
that a screen reader hears included, and the graph's labels. The lines of the two documents are
paired after a canonical form that forgets the notation the result may deliberately change (the
blanks, the mark of a changed equation's label, the separator of a list, the times and division
signs, "=" or "≈" before a decimal, the decimal sign, the number of places, brackets, the place
of a quotient's sign, a check line written as an equation and a quotient's form said twice). Every paired line that differs is counted under the
notation it needed; an old line the new document drops is counted as a repeated line, a line
merged with the operation written on it, or a dropped step; a line only the new document has
is an added line, and the sentence above a step block a step's reason. A system that ended with a message before and is solved now is counted
apart. The samples of every kind are printed for reading; lines that pair with nothing are
printed whole, and make the exit status 1.
"""

import argparse
import difflib
import html
import re
import subprocess
import sys
from collections import Counter, defaultdict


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
    # The sentence that says why a step block was written is a line of its own, marked so.
    body = re.sub(r'(?s)<span class="why">(.*?)</span>', r"\n[why] \1\n", body)
    # A heading is a line of its own; one that is only read is marked so.
    body = re.sub(r'(?s)<h2 class="spoken">(.*?)</h2>', r"\n[heading] \1\n", body)
    body = re.sub(r"</?h[23]>", "\n", body)
    # A line ends at a break and at a block of text; the parts of a fraction or mixed number
    # are divs inside a line.
    body = re.sub(r'(?i)<br\s*/?>|<div (class="font\d"|style=)[^>]*>|</?svg\b[^>]*>', "\n", body)
    body = re.sub(r"<[^>]*>", "", body)
    lines = (html.unescape(line).strip() for line in body.split("\n"))
    return [line for line in lines if line]


def without_blanks(line):
    return re.sub(r"[\s\u00a0\u202f]+", "", line)


def list_comma(line):
    return line.replace(";", ",")


def one_times_sign(line):
    # "3(- 40)" is "3 · (- 40)" too.
    return re.sub(r"(?<=\d)\(", "·(", re.sub(r"[*×·]", "·", line))


def one_division_sign(line):
    return line.replace("÷", "/")


def equals_for_approximately(line):
    return line.replace("≈", "=")


def decimal_point(line):
    return re.sub(r"(?<=\d),(?=\d)", ".", line)


DECIMAL = re.compile(r"\d+\.\d+")


def fewer_places(line):
    # A decimal stands for its value: decimals_agree compares the values of paired lines.
    return DECIMAL.sub("D", line)


def decimals_agree(old, new):
    """Whether the decimals of two paired lines are the same values, to seven places."""
    # A list of whole numbers, "GCD(14,22)" or "ggT(14; 22)", holds no decimal.
    lists = re.compile(r"\((\d+[,;] ?)+\d+\)")
    read = lambda line: [float(d) for d in DECIMAL.findall(decimal_point(lists.sub("", line)))]
    old_values, new_values = read(old), read(new)
    return len(old_values) == len(new_values) and all(
        abs(a - b) <= 1e-7 * max(1.0, abs(a)) for a, b in zip(old_values, new_values)
    )


def no_brackets(line):
    return line.replace("(", "").replace(")", "")


def sign_before_quotient(line):
    line = re.sub(r"-(\d+)/-(\d+)", r"\1/\2", line)
    return re.sub(r"(?<![\d)])(\d+)/-(\d+)", r"-\1/\2", line)


def unmarked_labels(line):
    # "(2′) = (2) · 3:" names the equation it gives; the old line gave it no name.
    line = re.sub(r"^\(\d[′″]*\)=(?=\()", "", line)
    return line.replace("′", "").replace("″", "")


def quotient_once(line):
    # "∆1/∆ = -22/-14 = 22/14" and "= -3/1 = - 3": one form of a quotient said twice.
    parts = []
    for part in line.split("="):
        part = re.sub(r"(?<![\d/])(-?\d+)/1(?![\d/])", r"\1", part)
        if re.fullmatch(r"-?0(/\d+)?", part):
            part = "0"
        if not parts or parts[-1] != part:
            parts.append(part)
    return "=".join(parts)


def check_without_left_side(line):
    match = re.fullmatch(r"(.*?)=([^=]*)✓", line)
    if match and match.group(1) == match.group(2):
        return match.group(2) + "✓"
    return line


# In the order they apply; each works on the result of the ones before it.
NOTATIONS = [
    ("blanks", without_blanks),
    ("label of a changed equation", unmarked_labels),
    ("list separator beside a decimal comma", list_comma),
    ("times sign", one_times_sign),
    ("division sign", one_division_sign),
    ("≈ before a rounded decimal", equals_for_approximately),
    ("decimal comma", decimal_point),
    ("number of decimal places", fewer_places),
    ("brackets", no_brackets),
    ("sign in front of a quotient", sign_before_quotient),
    ("check line as an equation", check_without_left_side),
    ("a quotient's form said once", quotient_once),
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
        # The headings only a screen reader reads are compared as a whole, as are the tick labels
        # of the graph, as a label a line crosses is left out.
        headings_of = lambda lines: Counter(l for l in lines if l.startswith("[heading]"))
        old_headings, new_headings = headings_of(old), headings_of(new)
        for line in (new_headings - old_headings).elements():
            self.count("heading only a screen reader reads added", system, line)
        for line in (old_headings - new_headings).elements():
            self.unexplained.append((system, [line], []))
        # A step's reason stands above its block, a line the old documents never had.
        for line in new:
            if line.startswith("[why]"):
                self.count("a step's reason", system, line)
        self.unexplained += [(system, [line], []) for line in old if line.startswith("[why]")]
        old = [line for line in old if not line.startswith(("[heading]", "[why]"))]
        new = [line for line in new if not line.startswith("[why]")]
        new = [line for line in new if not line.startswith("[heading]")]
        ticks_of = lambda lines: Counter(l for l in lines if re.fullmatch(r"\[graph\] -?[\d.,]+", l))
        old_ticks, new_ticks = ticks_of(old), ticks_of(new)
        for line in (old_ticks - new_ticks).elements():
            self.count("tick label a line crossed on both sides of its axis left out", system, line)
        for line in (new_ticks - old_ticks).elements():
            self.unexplained.append((system, [], [line]))
        old = [line for line in old if line not in old_ticks]
        new = [line for line in new if line not in new_ticks]
        old_canonical = [canonical(line) for line in old]
        new_canonical = [canonical(line) for line in new]
        matcher = difflib.SequenceMatcher(None, old_canonical, new_canonical, autojunk=False)
        for tag, i1, i2, j1, j2 in matcher.get_opcodes():
            if tag == "equal":
                for i, j in zip(range(i1, i2), range(j1, j2)):
                    if not decimals_agree(old[i], new[j]):
                        self.unexplained.append((system, [old[i]], [new[j]]))
                    elif old[i] != new[j]:
                        for kind in notations_needed(old[i], new[j]):
                            self.count(kind, system, f"{old[i]}  →  {new[j]}")
            elif tag == "delete":
                for i in range(i1, i2):
                    self.count(self.kind_of_dropped(old_canonical, i), system, old[i])
            elif tag == "insert":
                for j in range(j1, j2):
                    self.count(self.kind_of_added(new[j]), system, new[j])
            elif self.divided_at_once(old_canonical[i1:i2], new_canonical[j1:j2]):
                self.count("single term divided at once", system,
                           " / ".join(old[i1:i2]) + "  →  " + " / ".join(new[j1:j2]))
            else:
                self.unexplained.append((system, old[i1:i2], new[j1:j2]))
        if old_document != new_document and old == new:
            self.count("markup only", system, "")

    @staticmethod
    def divided_at_once(old, new):
        """"- 7/2 z = - 21/2 | · 2", ..., "z = 3" written as the one line "z = 42/14 = 3"."""
        if len(new) != 1 or len(old) < 2:
            return False
        unknown = re.match(r"^([a-z])=", new[0])
        return bool(unknown) and old[-1].startswith(unknown.group(0)) and (
            old[-1].split("=")[-1] == new[0].split("=")[-1]
        )

    @staticmethod
    def kind_of_dropped(old_canonical, i):
        line = old_canonical[i]
        before = old_canonical[i - 1] if i > 0 else None
        after = old_canonical[i + 1] if i + 1 < len(old_canonical) else None
        if line in (before, after):
            return "line that repeated its neighbour dropped"
        if after is not None and without_operation(after) == line:
            return "line merged with the operation written on it"
        if after is not None and after.startswith(line + "="):
            return "line that only began the next one dropped"
        if "[graph]" in line and ("parallel" in line or "parallèles" in line):
            return "parallel lines said once: the graph's note left out"
        if re.fullmatch(r"-?[\d/]+[a-z]=-?[\d/]+(\|.*)?", line):
            return "step of an equation in one unknown divided at once"
        return "step dropped"

    @staticmethod
    def kind_of_added(line):
        if line.endswith("✓") or line.startswith(("Check", "Probe")):
            return "line of a check that no longer overflows"
        if line.startswith("[heading]"):
            return "heading only a screen reader reads added"
        if line.startswith("[graph]") and any(word in line for word in ("coincide", "identisch")):
            return "note under coincident lines added"
        if line.startswith("[graph]"):
            return "graph label of a line that no longer overflows"
        return "line added"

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
