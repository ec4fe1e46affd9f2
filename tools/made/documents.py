"""The made parts of README.md, README.hr.md and docs/**/*.md, between their
marker comments; the numbers and targets of links that name exercises; and
the check that every link leads somewhere and every number the prose states
about the run is the program's."""
import glob
import os
import re

from made import exercises, markdown
from made.exercises import Text
from made.run import Problem

FENCE = "```"

# The words around each exercise's files, each a whole sentence or heading
# for its language.
WORDS = {
    "en": {
        "change": "The change, in",
        "prints": "It prints:",
        "signal": "It prints these lines, and then the run is ended by the signal `{signal}`:",
        "refused": "It does not compile. The compiler's error has the words {words}.",
        "warns": "The compiler warns with the words {words}.",
        "or": " or ",
        "file": "Write it in [`{name}.cpp`]({where}/{name}.cpp).",
        "solution": "After you have tried it yourself, compare yours with a solution, in "
                    "[`solution.cpp`]({where}/solution.cpp).",
        "commands": "The commands, in",
        "answers": "Among its answers, gdb writes these lines (A is the address of `broj`, line 4 of the output):",
    },
    "hr": {
        "change": "Izmjena, u datoteci",
        "prints": "Program ispisuje:",
        "signal": "Program ispisuje ove retke, a zatim njegovo izvođenje prekida signal `{signal}`:",
        "refused": "Program se ne može prevesti. Poruka prevoditelja sadrži riječi {words}.",
        "warns": "Prevoditelj upozorava riječima {words}.",
        "or": ", odnosno ",
        "file": "Funkciju napišite u datoteci [`{name}.cpp`]({where}/{name}.cpp).",
        "solution": "Kad ste je sami pokušali napisati, usporedite svoju s rješenjem u datoteci "
                    "[`solution.cpp`]({where}/solution.cpp).",
        "commands": "Naredbe, u datoteci",
        "answers": "Među odgovorima gdb ispisuje ove retke (A je adresa varijable `broj`, iz četvrtog retka ispisa):",
    },
}

# Where each made part comes from, as its begin marker says.
SOURCES = {
    "change-exercises": "exercises/", "wrong-exercises": "exercises/", "write-exercises": "exercises/",
    "debug-exercises": "exercises/", "gdb-session": "docs/gdb-session.txt", "gdb-prompt": "docs/gdb-prompt.txt",
    "program-output": "src/output.txt", "check-report": "a run of the check on the starters",
}

# An address as a run prints it, for the sample run: A in src/output.txt.
SAMPLE_ADDRESS = "0x7ffe6c0b10bc"
# The chapter on the step pages, which lists them all, in each language.
WATCHING = ("docs/watching.md", "docs/watching.hr.md")


def language_of(path):
    name = os.path.basename(path)
    return "hr" if name == "hr.md" or name.endswith(".hr.md") else "en"


def documents(root):
    """The documents that may hold made parts, as paths under the checkout."""
    found = [name for name in ("README.md", "README.hr.md") if os.path.exists(os.path.join(root, name))]
    found += sorted(os.path.relpath(path, root) for path in glob.glob(os.path.join(root, "docs", "**", "*.md"),
                                                                          recursive=True))
    return found


def _is_relative(target):
    return target and not target.startswith(("#", "/")) and not re.match(r"[A-Za-z][A-Za-z0-9+.-]*:", target)


def rebased(text, origin, directory):
    """The text with each relative link, written to lead from origin (an
    exercise's folder), rewritten to lead from directory."""
    pieces, at = [], 0
    for link in markdown.links(text):
        if not _is_relative(link.target):
            continue
        path, hash_, rest = link.target.partition("#")
        moved = os.path.relpath(os.path.normpath(os.path.join(origin, path)), directory) + hash_ + rest
        start = text.index(link.target, link.words_end)
        pieces += [text[at:start], moved]
        at = start + len(link.target)
    return "".join(pieces) + text[at:]


class Renderer:
    def __init__(self, root, made, entries):
        self.root, self.made, self.entries = root, made, entries
        self.texts = {}

    def text(self, entry, language):
        if (entry, language) not in self.texts:
            self.texts[entry, language] = Text(self.root, entry, language)
        return self.texts[entry, language]

    def words_text(self, entry, name, language):
        """"`w1` (GCC) or `w2` (Clang)", or "`w`" where every compiler says the same."""
        found = exercises.words(self.root, entry, name)
        if len({words for _, words in found}) == 1:
            return f"`{found[0][1]}`"
        shown = [f"`{words}` ({compiler})" for compiler, words in found]
        return ", ".join(shown[:-1]) + WORDS[language]["or"] + shown[-1]

    def hunks(self, entry):
        """The change's hunks, without the header that names the file and
        without what git writes after a hunk's line numbers (the function or
        namespace it stands in), which would only puzzle."""
        diff = self.made.text(f"exercises/{entry}/change.diff") or ""
        lines = diff.splitlines(keepends=True)
        first = next((i for i, line in enumerate(lines) if line.startswith("@@ ")), len(lines))
        return "".join(re.sub(r"^(@@ [^@]+ @@).*", r"\1", line) if line.startswith("@@ ") else line
                       for line in lines[first:])

    def kind(self, kind, language, directory):
        """The exercises of one kind, as Markdown in one language, for a document in directory."""
        words = WORDS[language]
        made = ""
        for number, entry in enumerate(self.entries, 1):
            if not entry.startswith(kind + "/"):
                continue
            folder = os.path.join(self.root, "exercises", entry)
            where = os.path.relpath(folder, directory)
            text = self.text(entry, language)
            before = rebased(text.before, folder, directory)
            after = rebased(text.after, folder, directory)
            made += f"\n### {number}. {text.title}\n\n{before}\n"
            if kind == "write":
                name = os.path.basename(entry)
                made += (f"\n{words['file'].format(name=name, where=where)}\n\n"
                         f"{words['solution'].format(where=where)}\n\n{after}\n")
                continue
            if kind == "debug":
                commands = self._read(entry, "commands.gdb")
                answers = self._read(entry, "answers.txt")
                made += (f"\n{words['commands']} [`exercises/{entry}/commands.gdb`]({where}/commands.gdb):\n\n"
                         f"{FENCE}text\n{commands}{FENCE}\n\n{words['answers']}\n\n{FENCE}text\n{answers}{FENCE}\n"
                         f"\n{after}\n")
                continue
            results = exercises.results(self.root, entry)
            made += (f"\n{words['change']} [`exercises/{entry}/change.diff`]({where}/change.diff):\n\n"
                     f"{FENCE}diff\n{self.hunks(entry)}{FENCE}\n")
            if "refused" in results:
                made += "\n" + words["refused"].format(words=self.words_text(entry, "refused", language)) + "\n"
            if "warning" in results:
                made += "\n" + words["warns"].format(words=self.words_text(entry, "warning", language)) + "\n"
            if "output" in results:
                lead = words["prints"]
                if "signal" in results:
                    lead = words["signal"].format(signal=self._read(entry, "signal.txt").splitlines()[0])
                made += f"\n{lead}\n\n{FENCE}text\n{self._read(entry, 'output.txt')}{FENCE}\n"
            made += f"\n{after}\n"
        return made + "\n"

    def _read(self, entry, name):
        with open(os.path.join(self.root, "exercises", entry, name), encoding="utf-8") as file:
            return file.read()


def _fenced(text):
    return f"{FENCE}text\n{text}{'' if text.endswith(chr(10)) else chr(10)}{FENCE}\n"


def _numbered(text, document, language, entries, homes, renderer):
    """The text with each link whose title names exercises given their
    numbers, in order, in place of the numbers (or "#") its words hold, and
    led to the heading of the first where it leads to a heading."""
    pieces, at, problems = [], 0, []
    directory = os.path.dirname(document)
    for link in markdown.links(text):
        named = link.title.split()
        if not named or not all(re.fullmatch(r"(change|wrong|write|debug)/[^\s]+", name) for name in named):
            continue
        whole = text[link.start:link.end]
        unknown = [name for name in named if name not in entries]
        if unknown:
            problems.append(f"{document}: {whole} names {', '.join(unknown)}, which exercises/list.txt does not list")
            continue
        words = text[link.words_start:link.words_end]
        slots = list(re.finditer(r"\d+|(?<!\S)#(?!\S)", words))
        if len(slots) != len(named):
            problems.append(f"{document}: {whole} has {len(slots)} numbers (or #) in its words for "
                            f"{len(named)} exercises")
            continue
        numbers = [str(entries.index(name) + 1) for name in named]
        new_words, last = "", 0
        for slot, number in zip(slots, numbers):
            new_words += words[last:slot.start()] + number
            last = slot.end()
        new_words += words[last:]
        target = link.target
        path = target.partition("#")[0]
        if target.startswith("#") or path.endswith(".md"):
            first = named[0]
            home = homes.get((first.split("/")[0], language))
            title = renderer.text(first, language).title
            heading = markdown.anchor(markdown.plain(markdown.tokens(f"# {numbers[0]}. {title}")[1]))
            if home is None:
                problems.append(f"{document}: {whole} leads to exercise {first}, which no {language} "
                                "document shows")
                continue
            target = f"#{heading}" if home == document else f"{os.path.relpath(home, directory or '.')}#{heading}"
        pieces += [text[at:link.words_start], new_words, f"]({target} \"{link.title}\")"]
        at = link.end
    return "".join(pieces) + text[at:], problems


def _broken_links(made, document, text, anchors):
    """Each link of the document that leads to no file, or to no heading of a
    Markdown file (anchors holds each file's, once read)."""
    problems = []
    directory = os.path.dirname(document)
    for link in markdown.links(text):
        target = link.target
        if not target or re.match(r"[A-Za-z][A-Za-z0-9+.-]*:", target) or target.startswith("/"):
            continue
        path, _, wanted = target.partition("#")
        file = os.path.normpath(os.path.join(directory, path)) if path else document
        if not made.exists(file):
            problems.append(f"{document}: the link to {target} leads to no file: there is no {file}")
        elif wanted and file.endswith(".md"):
            if file not in anchors:
                anchors[file] = markdown.anchors(made.text(file))
            if wanted in anchors[file]:
                continue
            problems.append(f"{document}: the link to {target} leads to no heading: {file} has no #{wanted}")
    return problems


def _stated_numbers(document, text, values):
    """Each number the prose states about the stored values that none of them
    has: "1 × 256 + 249", the bytes "F9 01 00 00", "hexadecimal 1F9"."""
    problems = []
    said = ", ".join(str(value) for value in sorted(values))
    for match in re.finditer(r"\b(\d+) [×·] 256 \+ (\d+)\b", text):
        if int(match.group(1)) * 256 + int(match.group(2)) not in values:
            problems.append(f'{document}: "{match.group(0)}" is none of the numbers the program prints ({said})')
    for match in re.finditer(r"(?<![\w:])[0-9A-Fa-f]{2}(?: +[0-9A-Fa-f]{2}){3}(?![\w:])", text):
        if int.from_bytes(bytes.fromhex("".join(match.group(0).split())), "little") not in values:
            problems.append(f'{document}: the bytes "{match.group(0)}" are none of the numbers the program '
                            f"prints ({said})")
    for match in re.finditer(r"\b(?:hexadecimal|heksadekadski) ([0-9A-F]+)\b", text):
        if int(match.group(1), 16) not in values:
            problems.append(f'{document}: "{match.group(0)}" is none of the numbers the program prints ({said})')
    return problems


def make(root, made, entries, output, reports):
    """Every document's made parts, in made; reports is the check's report
    by language (None where it was not run, and the kept one stays)."""
    names = documents(root)
    renderer = Renderer(root, made, entries)
    texts = {name: made.text(name) for name in names}
    parts = {}
    for name in names:
        parts[name], unended = markdown.marked_parts(texts[name])
        made.problems += [f"{name}: the part {part} has no end marker: <!-- end of {part} -->" for part in unended]
        made.problems += [f"{name}: no part is called {part}" for part in parts[name] if part not in SOURCES]
    # The document that holds each kind's headings, in each language.
    homes = {}
    for name in names:
        for kind in exercises.KINDS:
            if f"{kind}-exercises" in parts[name]:
                homes[kind, language_of(name)] = name
    found = set()
    sample = output.replace("A", SAMPLE_ADDRESS)
    for name in names:
        language, directory = language_of(name), os.path.join(root, os.path.dirname(name))
        lines = texts[name].splitlines(keepends=True)
        pieces, at = [], 0
        for part, (begin, first, end) in sorted(parts[name].items(), key=lambda item: item[1][0]):
            if part not in SOURCES:
                continue
            found.add((part, language))
            kept = "".join(lines[first:end])
            if part.endswith("-exercises"):
                content = renderer.kind(part.removesuffix("-exercises"), language, directory)
            elif part in ("gdb-session", "gdb-prompt"):
                content = _fenced(made.text(f"docs/{part}.txt"))
            elif part == "program-output":
                content = _fenced(sample)
            elif reports.get(language) is not None:
                content = _fenced(reports[language])
            else:
                content = kept
            pieces += lines[at:begin]
            pieces += [f"<!-- {part}: made from {SOURCES[part]} by tools/update.py; do not edit here -->\n", content]
            at = end
        text, problems = _numbered("".join(pieces + lines[at:]), name, language, entries, homes, renderer)
        made.problems += problems
        made.put(name, text)
    for part in SOURCES:
        for language in ("en", "hr"):
            if (part, language) not in found:
                made.problems.append(f"no {language} document (README.md, README.hr.md, docs/**/*.md) has the "
                                     f"markers of {part}: <!-- {part}: made from ... --> and <!-- end of {part} -->")


def _unlisted_pages(document, text, pages):
    """Each step page (tools/trace/pages.txt) that the chapter on watching
    them, in its language, does not link: its list is written by hand, so
    a page added to pages.txt is said here until the chapter names it."""
    suffix = ".hr.html" if language_of(document) == "hr" else ".html"
    linked = {os.path.normpath(os.path.join(os.path.dirname(document), link.target.partition("#")[0]))
              for link in markdown.links(text)}
    return [f"{document}: no link leads to the step page docs/steps/{page}{suffix}, which "
            "tools/trace/pages.txt lists" for page in pages
            if os.path.join("docs", "steps", page + suffix) not in linked]


def verify(root, made, output, pages):
    """Every link of the documents as made leads to a file, or a heading, that
    is there once everything is made; every number their prose states of
    the run is one the program prints; and the chapter on the step pages
    links each of pages. Run once all the parts are made."""
    values = {int(line) for line in output.splitlines() if line.isdigit()}
    problems, anchors = [], {}
    for name in documents(root):
        text = made.text(name)
        problems += _broken_links(made, name, text, anchors) + _stated_numbers(name, text, values)
        if name in WATCHING:
            problems += _unlisted_pages(name, text, pages)
    made.problems += sorted(set(problems), key=problems.index)
