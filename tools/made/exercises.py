"""The exercises as exercises/list.txt lists them, and their texts."""
import os
import re

from made import markdown
from made.run import Problem

KINDS = ("change", "wrong", "write", "debug")


def entries(root):
    """Every exercise in exercises/list.txt, in its order, as its folder
    under exercises/ (change/by-value); its number is its place, from 1."""
    found = []
    with open(os.path.join(root, "exercises", "list.txt"), encoding="utf-8") as listed:
        for line in listed:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if not re.fullmatch(r"(change|wrong|write|debug)/[A-Za-z][A-Za-z0-9-]*", line):
                raise Problem(f'exercises/list.txt: "{line}" is no exercise; a line is change/<name>, '
                              "wrong/<name>, write/<name> or debug/<name>, with no number")
            if not os.path.isdir(os.path.join(root, "exercises", line)):
                raise Problem(f"exercises/list.txt names exercises/{line}, which is no folder")
            if line in found:
                raise Problem(f"exercises/list.txt names {line} twice")
            found.append(line)
    return found


class Text:
    """One exercise's text in one language: its title, the text before its
    change (or its file) and the explanation after its result, split at the
    line "---"."""

    def __init__(self, root, entry, language):
        self.path = f"exercises/{entry}/{language}.md"
        try:
            with open(os.path.join(root, self.path), encoding="utf-8") as file:
                source = file.read()
        except FileNotFoundError:
            raise Problem(f"{self.path} is missing: every exercise has its text in en.md and hr.md") from None
        lines = source.splitlines(keepends=True)
        parsed = markdown.tokens(source)
        rules = [token.map[0] for token in parsed if token.type == "hr"]
        if not parsed or parsed[0].type != "heading_open" or parsed[0].tag != "h1" or not rules:
            raise Problem(f'{self.path}: write a "# Title" line, the text before the change, '
                          'a line "---" after an empty line, and the explanation after the result')
        self.title = parsed[1].content
        self.before = "".join(lines[parsed[0].map[1]:rules[0]]).strip()
        self.after = "".join(lines[rules[0] + 1:]).strip()


def results(root, entry):
    """The results an exercise states, by name: refused, warning, output, signal."""
    folder = os.path.join(root, "exercises", entry)
    return {name for name in ("refused", "warning", "output", "signal")
            if os.path.exists(os.path.join(folder, f"{name}.txt"))}


def words(root, entry, name):
    """The words a compiler's message has, from refused.txt or warning.txt:
    [(compiler, words)], from its lines "<compiler>: <words>"."""
    path = f"exercises/{entry}/{name}.txt"
    found = []
    with open(os.path.join(root, path), encoding="utf-8") as file:
        for line in file.read().splitlines():
            if not line:
                continue
            match = re.fullmatch(r"([A-Za-z+]+): +(\S.*)", line)
            if not match:
                raise Problem(f'{path}: each line is "<compiler>: <the words its message has>", as '
                              f'"GCC: read-only"; not: {line}')
            found.append((match.group(1), match.group(2)))
    if not found:
        raise Problem(f'{path} names no compiler; each line is "<compiler>: <words>"')
    return found
