"""Remakes everything made from src/pokazivac.cpp, src/output.txt and exercises/:

  python3 tools/update.py            make it all, then put in place what changed
  python3 tools/update.py --check    write nothing; fail naming each stale file

- programs: each change/ and wrong/ exercise's pokazivac.cpp and change.diff,
  carried onto the source by git;
- session: docs/gdb-session.txt and docs/gdb-prompt.txt, from gdb's runs;
- documents: the made parts of README.md, README.hr.md and docs/**/*.md
  (the exercises, the transcripts, the sample run, the check's report on the
  starters), and the numbers and targets of links that name exercises;
  docs/messages.en.txt and docs/messages.hr.txt, every message of
  exercises/messages.json (tools/messages.py);
- steps: docs/steps/, the step-by-step pages and their screenshots.

Everything is made first in the update's own folder (build/update); every
problem met is reported together, and nothing is written unless there is
none. --parts programs,documents does only those parts.
"""
import argparse
import glob
import os
import sys

# The update writes only in its own folder: no __pycache__ among the sources.
sys.dont_write_bytecode = True
os.environ["PYTHONDONTWRITEBYTECODE"] = "1"

try:
    import markdown_it  # noqa: F401 (only asked for here, to say so once)
except ImportError:
    # Debian's python3-markdown-it is seen by Debian's Python only, not by
    # one of pyenv's or a virtual environment's.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    sys.exit("tools/update.py needs markdown-it-py: on Debian, sudo apt install python3-markdown-it "
             "(bash .ci/setup installs it)")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "trace"))
import comments  # noqa: E402 (tools/trace/comments.py)
import messages  # noqa: E402 (tools/messages.py)
from made import documents, exercises, programs, report, session, steps, tree  # noqa: E402
from made.run import Problem, run  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PARTS = ("programs", "session", "documents", "steps")


def arguments():
    parser = argparse.ArgumentParser(description="Remakes everything made in the checkout.")
    parser.add_argument("--check", action="store_true", help="write nothing; fail naming each stale file")
    parser.add_argument("--parts", default=",".join(PARTS), help="the parts to make: " + ", ".join(PARTS))
    parser.add_argument("--work-dir", default=os.path.join(ROOT, "build", "update"),
                        help="the update's own folder (build/update)")
    parser.add_argument("--compiler", default="g++", help="the C++ compiler the programs are built with (g++)")
    parser.add_argument("--gdb", default="gdb", help="the gdb the transcripts and traces are made with")
    parser.add_argument("--program", help="src/pokazivac.cpp built -g -O0, for the transcripts")
    given = parser.parse_args()
    given.parts = [part for part in given.parts.split(",") if part]
    for part in given.parts:
        if part not in PARTS:
            parser.error(f"no part is called {part}; the parts are {', '.join(PARTS)}")
    return given


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as file:
        return file.read()


def make_programs(made, work, entries):
    source = read("src/pokazivac.cpp")
    # The copy exercises/restore.cmake puts back for a learner without git.
    made.put("exercises/original/pokazivac.cpp", source)
    for entry in entries:
        if entry.split("/")[0] in ("change", "wrong"):
            try:
                program, diff = programs.make(ROOT, os.path.join(work, "programs", entry), entry, source)
            except Problem as problem:
                made.problems.append(str(problem))
                continue
            made.put(f"exercises/{entry}/pokazivac.cpp", program)
            made.put(f"exercises/{entry}/change.diff", diff)


def check_comments(made, entries):
    """Every comment of every program as made needs its Croatian for the
    Croatian pages: one problem names each comment that lacks it, with where
    it stands, and each entry of the table that no comment has any longer."""
    found = {"src/pokazivac.cpp": made.text("src/pokazivac.cpp").splitlines()}
    for entry in entries:
        program = made.text(f"exercises/{entry}/pokazivac.cpp")
        if entry.split("/")[0] in ("change", "wrong") and program is not None:
            found[f"exercises/{entry}/pokazivac.cpp"] = program.splitlines()
        # A step page's own run of the exercise's program (tools/trace/pages.txt).
        for page in sorted(glob.glob(os.path.join(ROOT, "exercises", entry, "page.*.cpp"))):
            found[os.path.relpath(page, ROOT)] = made.text(os.path.relpath(page, ROOT)).splitlines()
    table = comments.read_table(os.path.join(ROOT, "tools", "trace", "comments.hr.json"))
    lacking, wrong, used = {}, [], set()
    for name, lines in found.items():
        for comment in comments.comments(lines):
            used.add(comment["key"])
            where = f"{name}:{comment['lines'][0] + 1}"
            croatian = table.get(comment["key"])
            if croatian is None:
                lacking.setdefault(comment["key"], []).append(where)
            elif len(croatian) != len(comment["lines"]):
                wrong.append(f"  {where}: its Croatian has {len(croatian)} lines, the English "
                             f"{len(comment['lines'])}: {comment['key']!r}")
    unused = [key for key in table if key not in used]
    if not (lacking or wrong or unused):
        return
    said = "tools/trace/comments.hr.json, which gives the Croatian pages each comment's Croatian:"
    for key, places in lacking.items():
        others = f", and in {len(places) - 1} more programs" if len(places) > 1 else ""
        said += f"\n  no Croatian for the comment {key!r}, at {places[0]}{others}"
    said += "".join(f"\n{line}" for line in wrong)
    said += "".join(f"\n  no program has the comment {key!r} any longer" for key in unused)
    made.problems.append(said + "\nKey each comment by its English, its lines joined by single spaces, and give "
                         "its Croatian in as many lines.")


def make_session(made, work, given):
    program = given.program
    if not program:
        program = os.path.join(work, "session", "pokazivac")
        os.makedirs(os.path.dirname(program), exist_ok=True)
        status, said = run([given.compiler, "-std=c++17", "-g", "-O0", os.path.join(ROOT, "src", "pokazivac.cpp"),
                            "-o", program])
        if status != 0:
            raise Problem(f"src/pokazivac.cpp does not compile:\n{said}")
    session.make(ROOT, work, made, given.gdb, program)


def make_messages(made):
    found, transcripts = messages.transcripts(messages.load())
    if found:
        raise Problem("exercises/messages.json:" + "".join(f"\n  {problem}" for problem in found))
    for path, text in transcripts.items():
        made.put(path, text)


def main():
    given = arguments()
    try:
        work = tree.own_folder(ROOT, given.work_dir)
    except Problem as problem:
        print(problem, file=sys.stderr)
        return 2
    tree.empty(work, keep=("check",))
    made = tree.Made(ROOT)
    said = []

    def attempt(step, *values):
        try:
            step(*values)
        except Problem as problem:
            made.problems.append(str(problem))

    try:
        entries = exercises.entries(ROOT)
    except Problem as problem:
        print(problem, file=sys.stderr)
        return 1
    if "programs" in given.parts:
        make_programs(made, work, entries)
    if "programs" in given.parts or "steps" in given.parts:
        check_comments(made, entries)
    if "session" in given.parts:
        attempt(make_session, made, work, given)
    if "documents" in given.parts:
        reports = {}

        def make_reports():
            # The check runs only where what it reads has changed since its report was made.
            digest = report.inputs(ROOT)
            if made.text(report.MANIFEST) != digest:
                reports.update(report.make(ROOT, os.path.join(work, "check"), entries, given.compiler))
            made.put(report.MANIFEST, digest)

        attempt(make_reports)
        attempt(make_messages, made)
        attempt(documents.make, ROOT, made, entries, read("src/output.txt"), reports)
    if "steps" in given.parts:
        if made.problems:
            said.append("the step-by-step pages are not made until the problems below are mended")
        else:
            attempt(steps.make, ROOT, work, made, entries, given.compiler, given.gdb, given.check, said.append)
    if "documents" in given.parts:
        documents.verify(ROOT, made, read("src/output.txt"), [page[0] for page in steps.pages(ROOT)])
    for line in said:
        print(f"update: {line}")
    if made.problems:
        print(f"update: {len(made.problems)} problem{'s' if len(made.problems) > 1 else ''}; "
              "nothing was written.\n", file=sys.stderr)
        print("\n\n".join(problem.rstrip("\n") for problem in made.problems), file=sys.stderr)
        return 1
    changes = made.changes()
    if given.check:
        if changes:
            print("update: out of date with what they are made from:", file=sys.stderr)
            for path, data in changes:
                print(f"  {path}{' (made no longer)' if data is None else ''}", file=sys.stderr)
            print("Remake them with: python3 tools/update.py", file=sys.stderr)
            return 1
        print("update: every made file is up to date")
        return 0
    made.write(changes)
    for path, data in changes:
        print(f"update: {'removed' if data is None else 'remade'} {path}")
    if not changes:
        print("update: every made file was up to date; nothing was written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
