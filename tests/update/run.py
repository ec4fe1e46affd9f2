"""Runs one case of tests/update/cases.py on a copy of the checkout:

  python3 tests/update/run.py CASE WORK_DIR [--compiler C++]
  python3 tests/update/run.py --list

The copy is a git repository of its own, so that what the update wrote is
what git status shows beyond the case's edits."""
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cases import CASES  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def run(command, cwd, timeout=240, env=None):
    try:
        done = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout,
                              stdin=subprocess.DEVNULL, env=dict(os.environ, GIT_CONFIG_NOSYSTEM="1",
                                                                 GIT_CONFIG_GLOBAL=os.devnull, **(env or {})))
    except subprocess.TimeoutExpired:
        sys.exit(f"{' '.join(command)} did not end within {timeout} seconds")
    return done.returncode, done.stdout.decode("utf-8", "replace")


def git(checkout, *arguments):
    status, said = run(["git", "-c", "user.name=test", "-c", "user.email=test@example.invalid", *arguments], checkout)
    if status != 0:
        sys.exit(f"git {' '.join(arguments)} failed: {said}")
    return said


def copy(checkout):
    """The checkout's sources, without what is built or installed."""
    shutil.rmtree(checkout, ignore_errors=True)
    shutil.copytree(ROOT, checkout, symlinks=True,
                    ignore=shutil.ignore_patterns("build", ".git", "node_modules", "__pycache__"))
    git(checkout, "init", "-q")
    git(checkout, "add", "-A")
    git(checkout, "commit", "-q", "-m", "as it was")


def edit(checkout, case):
    touched = set()
    if case.get("copy"):
        old, new = case["copy"]
        shutil.copytree(os.path.join(checkout, "exercises", old), os.path.join(checkout, "exercises", new))
        listed = os.path.join(checkout, "exercises", "list.txt")
        with open(listed, encoding="utf-8") as file:
            text = file.read()
        with open(listed, "w", encoding="utf-8") as file:
            file.write(text.replace(f"\n{old}\n", f"\n{old}\n{new}\n"))
        touched |= {f"exercises/{new}/", "exercises/list.txt"}
    for path, old, new in case.get("edits", []):
        with open(os.path.join(checkout, path), encoding="utf-8") as file:
            text = file.read()
        if text.count(old) != 1:
            sys.exit(f"{path} has {text.count(old)} times, not once: {old!r}")
        with open(os.path.join(checkout, path), "w", encoding="utf-8") as file:
            file.write(text.replace(old, new))
        touched.add(path)
    return touched


def status_of(checkout):
    """The files git status names: changed, added or removed."""
    return {line[3:] for line in git(checkout, "status", "--porcelain", "--untracked-files=normal").splitlines()}


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(CASES))
        return 0
    name, work = sys.argv[1], os.path.abspath(sys.argv[2])
    compiler = sys.argv[sys.argv.index("--compiler") + 1] if "--compiler" in sys.argv else "g++"
    case = CASES[name]
    checkout = os.path.join(work, "checkout")
    copy(checkout)
    touched = edit(checkout, case)
    update = [sys.executable, os.path.join(checkout, "tools", "update.py"), "--parts", "programs,documents",
              "--compiler", compiler]
    arguments = case.get("arguments", ["--work-dir", os.path.join(work, "update")])
    first = update + arguments + (["--check"] if case["outcome"] == "stale" else [])
    status, said = run(first, checkout)
    report = f"the update ended with {status}, saying:\n{said}"
    flat = " ".join(said.split())
    faults = [f"it should say: {words}" for words in case["said"] if " ".join(words.split()) not in flat]
    if case["outcome"] == "made":
        if status != 0:
            faults.append("it should end with status 0")
        else:
            again, said_again = run(update + arguments + ["--check"], checkout)
            if again != 0:
                faults.append(f"after it, --check should find all up to date:\n{said_again}")
            faults += diffs_give_programs(checkout, case)
    else:
        if status == 0:
            faults.append("it should end with a status other than 0")
        written = status_of(checkout) - touched
        if written:
            faults.append("it should leave every file as it was; git status names " + ", ".join(sorted(written)))
        if case["outcome"] == "refused" and not said.strip():
            faults.append("it should say why")
        if "Traceback" in said:
            faults.append("it should name the problem, without a traceback")
    if faults:
        print("\n".join(faults) + "\n" + report)
        return 1
    print(report)
    return 0


def diffs_give_programs(checkout, case):
    """Each change.diff, applied by git to the source, gives its exercise's
    program; and an edit of the source is in each program that kept its line."""
    faults = []
    source = os.path.join(checkout, "src", "pokazivac.cpp")
    for directory, _, names in os.walk(os.path.join(checkout, "exercises")):
        if "change.diff" not in names:
            continue
        applied = os.path.join(checkout, "..", "applied")
        shutil.rmtree(applied, ignore_errors=True)
        os.makedirs(os.path.join(applied, "src"))
        shutil.copy(source, os.path.join(applied, "src"))
        status, said = run(["git", "apply", os.path.join(directory, "change.diff")], applied,
                           env={"GIT_CEILING_DIRECTORIES": os.path.dirname(applied)})
        with open(os.path.join(applied, "src", "pokazivac.cpp"), encoding="utf-8") as made, \
                open(os.path.join(directory, "pokazivac.cpp"), encoding="utf-8") as kept:
            if status != 0 or made.read() != kept.read():
                faults.append(f"{os.path.relpath(directory, checkout)}/change.diff does not give its pokazivac.cpp")
    # An edit of the source is in every program that still has the lines around it.
    for path, old, new in case.get("edits", []):
        if path != "src/pokazivac.cpp":
            continue
        for directory, _, names in os.walk(os.path.join(checkout, "exercises")):
            if "change.diff" in names:
                with open(os.path.join(directory, "pokazivac.cpp"), encoding="utf-8") as program:
                    if old in program.read():
                        faults.append(f"{os.path.relpath(directory, checkout)}/pokazivac.cpp lacks the edit")
    return faults


if __name__ == "__main__":
    sys.exit(main())
