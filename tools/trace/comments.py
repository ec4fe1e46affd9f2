"""The comments of a C++ source, and their Croatian from comments.hr.json.

A comment is a run of lines that hold only a // comment, at one indent, or
the // comment that ends a line of code. Its key in comments.hr.json is its
text, the lines' words joined by single spaces; its Croatian is a list of as
many lines as the English has, so that every line keeps its number.

Read by trace.py for the Croatian step pages, and run by a test to keep the
table complete for the program and every exercise's program:

  python3 tools/trace/comments.py ROOT

It fails, naming each, for a comment with no Croatian, a Croatian of another
number of lines, and an entry no program's comment has any longer.
"""
import glob
import json
import os
import subprocess
import sys
import tempfile


def comment_start(text):
    """Where the line's comment starts, outside any string or character
    literal; -1 where it has none."""
    quote = None
    i = 0
    while i < len(text):
        c = text[i]
        if quote:
            if c == "\\":
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif text.startswith("//", i):
            return i
        i += 1
    return -1


def comments(lines):
    """Each comment of the lines: (key, first line's index, the indices of
    its lines, where on each line it starts)."""
    found = []
    run = None
    for index, text in enumerate(lines):
        start = comment_start(text)
        whole = start != -1 and text[:start].strip() == ""
        if whole and run and run["start"] == start:
            run["lines"].append(index)
            continue
        run = None
        if start == -1:
            continue
        entry = {"start": start, "lines": [index]}
        found.append(entry)
        if whole:
            run = entry
    for entry in found:
        words = " ".join(lines[i][entry["start"] + 2:].strip() for i in entry["lines"])
        entry["key"] = " ".join(words.split())
    return found


def read_table(path):
    with open(path, encoding="utf-8") as table:
        return json.load(table)


def translated(lines, table):
    """The lines whose comment the table turns into Croatian, by index, and the
    problems: each comment it has no Croatian for, or Croatian of another
    number of lines."""
    done = {}
    problems = []
    for entry in comments(lines):
        croatian = table.get(entry["key"])
        if croatian is None:
            problems.append(f"no Croatian for the comment on line {entry['lines'][0] + 1}: {entry['key']!r}")
        elif len(croatian) != len(entry["lines"]):
            problems.append(f"the Croatian of the comment on line {entry['lines'][0] + 1} has "
                            f"{len(croatian)} lines, the English {len(entry['lines'])}: {entry['key']!r}")
        else:
            for index, text in zip(entry["lines"], croatian):
                done[index] = lines[index][:entry["start"]] + "// " + text
    return done, problems


def applied(source, diff_path):
    """The source's lines with a change.diff applied by git apply, in a
    folder of its own; None where it does not apply."""
    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, "src"))
        with open(os.path.join(folder, "src", "pokazivac.cpp"), "w", encoding="utf-8") as out:
            out.write("\n".join(source) + "\n")
        env = dict(os.environ, GIT_CONFIG_NOSYSTEM="1", GIT_CONFIG_GLOBAL=os.devnull, GIT_CEILING_DIRECTORIES=folder)
        done = subprocess.run(["git", "apply", os.path.abspath(diff_path)], cwd=folder, env=env, timeout=30,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return lines_of(os.path.join(folder, "src", "pokazivac.cpp")) if done.returncode == 0 else None


def lines_of(path):
    with open(path, encoding="utf-8") as text:
        return text.read().splitlines()


def programs(root):
    """The program and each exercise's program, by name: an exercise's is its
    pokazivac.cpp, or the source with its change.diff applied; and each
    page.<name>.cpp, a step page's own program."""
    source = lines_of(os.path.join(root, "src", "pokazivac.cpp"))
    found = {"src/pokazivac.cpp": source}
    for folder in sorted(glob.glob(os.path.join(root, "exercises", "*", "*", ""))):
        name = os.path.relpath(folder, root)
        if os.path.exists(os.path.join(folder, "pokazivac.cpp")):
            found[f"{name}/pokazivac.cpp"] = lines_of(os.path.join(folder, "pokazivac.cpp"))
        elif os.path.exists(os.path.join(folder, "change.diff")):
            lines = applied(source, os.path.join(folder, "change.diff"))
            if lines is not None:
                found[f"{name}/change.diff"] = lines
        # A step page's own run of the exercise's program (tools/trace/pages.txt).
        for page in sorted(glob.glob(os.path.join(folder, "page.*.cpp"))):
            found[os.path.relpath(page, root)] = lines_of(page)
    return found


def problems_of(found, table):
    """Each comment of the programs (their lines by name) that the table
    gives no Croatian, or Croatian of another number of lines, and each
    entry of the table that no program's comment has any longer."""
    problems = []
    used = set()
    for name, lines in found.items():
        problems += [f"{name}: {problem}" for problem in translated(lines, table)[1]]
        used.update(entry["key"] for entry in comments(lines))
    problems += [f"tools/trace/comments.hr.json: no program has the comment {key!r} any longer"
                 for key in table if key not in used]
    return problems


def check(root):
    table = read_table(os.path.join(root, "tools", "trace", "comments.hr.json"))
    found = programs(root)
    problems = problems_of(found, table)
    for problem in problems:
        print(problem)
    if problems:
        print("Give every comment its Croatian in tools/trace/comments.hr.json, "
              "in as many lines as the English.")
        return 1
    print(f"comments: every comment of {len(found)} programs has its Croatian")
    return 0


if __name__ == "__main__":
    sys.exit(check(sys.argv[1]))
