#!/usr/bin/env python3
"""The transcripts of everything the learner's commands can say, and their check.

exercises/messages.json holds every sentence that exercises/try.cmake and
the exercise check (exercises/write/check/check.cmake, and the configure
before it) print, each whole, per language. transcripts() renders each with
its sample values for docs/messages.en.txt and docs/messages.hr.txt, which
python3 tools/update.py writes, so that the whole of it can be read at once
and a change to any message shows as a diff; a message whose words depend on
a number is rendered once for each plural form. problems() holds the
catalogue to what the scripts use: every key they name is there, every
message there is used, and each has both languages, every plural form, and
a sample for each of its values.

    python3 tools/messages.py --check [--cmake <cmake>]
                                        says what is wrong in the catalogue,
                                        which transcript is out of date, and
                                        whether CMake renders every message as
                                        this does (tools/messages-render.cmake)
"""

import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CATALOGUE = ROOT / "exercises" / "messages.json"
SCRIPTS = [
    "CMakeLists.txt",
    "cmake/before-project.cmake",
    "exercises/try.cmake",
    "exercises/write/check/check.cmake",
]
LANGUAGES = ("en", "hr")
# Each plural form, as Unicode's plural rules name them, and the number the
# transcript shows it with.
FORMS = {"en": {"one": 1, "other": 3}, "hr": {"one": 1, "few": 3, "other": 5}}
HEADINGS = {
    "en": (
        "Everything exercises/try.cmake and the exercise check (cmake --workflow --preset\n"
        "check) can say, in English, each message with sample values. Made by\n"
        "tools/update.py from exercises/messages.json: edit that, then run\n"
        "python3 tools/update.py.\n"
    ),
    "hr": (
        "Sve što mogu ispisati exercises/try.cmake i provjera zadataka (cmake --workflow\n"
        "--preset check), na hrvatskom, svaka poruka s primjerima vrijednosti. Izrađuje\n"
        "je tools/update.py iz datoteke exercises/messages.json: izmijenite nju, zatim\n"
        "pokrenite python3 tools/update.py.\n"
    ),
}
PLACEHOLDER = re.compile(r"@([A-Za-z_]+)@")
# A call that names a key: exercise_say(<key> ...), exercise_text(<out> <key> ...),
# exercise_install_text(<out> <key> <tool>) (which adds _with or _any).
CALL = re.compile(
    r"\b(exercise_say|exercise_text|exercise_install_text)\(\s*([^\s)]+)(?:\s+([^\s)]+))?")


def text_of(form):
    """A form's text: a string, or a list of lines."""
    return "\n".join(form) if isinstance(form, list) else form


def forms_of(entry, language):
    """(number or None, text) for each form of the entry in that language."""
    value = entry[language]
    if isinstance(value, dict):
        return [(FORMS[language][name], text_of(value[name])) for name in FORMS[language]]
    return [(None, text_of(value))]


def sample(entry, name, language):
    value = entry.get("sample", {})[name]
    return value[language] if isinstance(value, dict) else value


def render(entry, text, number, language):
    def value(match):
        name = match.group(1)
        if number is not None and name == entry["plural"]:
            return str(number)
        return sample(entry, name, language)

    return PLACEHOLDER.sub(value, text)


def used_keys():
    """The keys the scripts name: (literal keys, prefixes of keys made at run time)."""
    literal, prefixes = set(), set()
    for script in SCRIPTS:
        lines = (ROOT / script).read_text(encoding="utf-8").splitlines()
        code = "\n".join(line for line in lines if not line.lstrip().startswith("#"))
        for call in CALL.finditer(code):
            key = call.group(2) if call.group(1) == "exercise_say" else call.group(3)
            if key is None or key.startswith(('"${', "${")):
                continue
            if "${" in key:
                prefixes.add(key[: key.index("${")])
            elif call.group(1) == "exercise_install_text":
                literal.update({key + "_with", key + "_any"})
            else:
                literal.add(key)
    return literal, prefixes


def problems(catalogue):
    found = []
    literal, prefixes = used_keys()
    for key in sorted(literal - catalogue.keys()):
        found.append(f"a script says {key}, which exercises/messages.json does not hold")
    for key in catalogue:
        if key not in literal and not any(key.startswith(prefix) for prefix in prefixes):
            found.append(f"{key} is said by no script")
    for key, entry in catalogue.items():
        for language in LANGUAGES:
            if language not in entry:
                found.append(f"{key} has no {language} text")
                continue
            value = entry[language]
            if isinstance(value, dict):
                if "plural" not in entry:
                    found.append(f"{key}: forms without a \"plural\" naming their number")
                elif sorted(value) != sorted(FORMS[language]):
                    found.append(f"{key}: the {language} forms are {', '.join(FORMS[language])}")
                    continue
            for number, text in forms_of(entry, language):
                for name in PLACEHOLDER.findall(text):
                    plural = number is not None and name == entry.get("plural")
                    if not plural and name not in entry.get("sample", {}):
                        found.append(f"{key}: no sample for @{name}@")
    return found


def body(catalogue, language):
    """Every message, by its key in order (as CMake's JSON reader lists them)."""
    parts = []
    for key, entry in sorted(catalogue.items()):
        for number, text in forms_of(entry, language):
            heading = f"== {key} ==" if number is None else f"== {key} ({number}) =="
            parts.append(f"\n{heading}\n{render(entry, text, number, language)}\n")
    return "".join(parts)


def rendered_by_cmake(cmake, language):
    """Every message as messages.cmake renders it, or None where CMake failed."""
    with tempfile.TemporaryDirectory() as folder:
        output = Path(folder) / "rendered.txt"
        script = ROOT / "tools" / "messages-render.cmake"
        command = [cmake, f"-DLANGUAGE={language}", f"-DOUTPUT={output}", "-P", str(script)]
        ran = subprocess.run(command, capture_output=True, text=True, timeout=30, check=False)
        if ran.returncode != 0:
            print(ran.stderr, file=sys.stderr)
            return None
        return output.read_text(encoding="utf-8")


def load():
    return json.loads(CATALOGUE.read_text(encoding="utf-8"))


def transcripts(catalogue):
    """(the catalogue's problems, {path: text} of the transcripts, made only where there are none)."""
    found = problems(catalogue)
    if found:
        return found, {}
    return [], {f"docs/messages.{language}.txt": HEADINGS[language] + body(catalogue, language)
                for language in LANGUAGES}


def main():
    arguments = sys.argv[1:]
    if "--check" not in arguments:
        print("python3 tools/update.py makes the transcripts; this only checks them: "
              "python3 tools/messages.py --check [--cmake <cmake>]", file=sys.stderr)
        return 2
    cmake = arguments[arguments.index("--cmake") + 1] if "--cmake" in arguments else None
    catalogue = load()
    found, made = transcripts(catalogue)
    for language in LANGUAGES if cmake and not found else ():
        if rendered_by_cmake(cmake, language) != body(catalogue, language):
            found.append(f"CMake renders the {language} messages otherwise than this does")
    if found:
        for problem in found:
            print(f"exercises/messages.json: {problem}", file=sys.stderr)
        return 1
    stale = [path for path, text in made.items()
             if not (ROOT / path).exists() or (ROOT / path).read_text(encoding="utf-8") != text]
    if stale:
        print(f"out of date: {', '.join(stale)}; run python3 tools/update.py", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
