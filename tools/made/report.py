"""The exercise check's report on the starters, as the READMEs show it: a
real run of exercises/write/check/check.cmake, in each language, on copies of
the starter files in the update's own folder."""
import os
import shutil

from made import tree
from made.run import Problem, run

LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")
# The hash of what the report was made from, so that the check runs again
# only when that changes.
MANIFEST = "docs/check-report.sha256"


def inputs(root):
    """The hash of what the check reads: the list, and every file of exercises/write/ and of
    runner/, which runs its cases."""
    paths = [os.path.join(root, "exercises", "list.txt")]
    for folder in (os.path.join(root, "exercises", "write"), os.path.join(root, "runner")):
        for directory, _, names in os.walk(folder):
            paths += [os.path.join(directory, name) for name in names]
    digest = b""
    for path in sorted(paths):
        with open(path, "rb") as file:
            digest += os.path.relpath(path, root).encode() + b"\0" + tree.sha256(file.read()).encode() + b"\n"
    return tree.sha256(digest) + "\n"


def make(root, work, entries, compiler):
    """The report by language, {"en": ..., "hr": ...}."""
    exercises = os.path.join(work, "exercises")
    shutil.rmtree(exercises, ignore_errors=True)
    os.makedirs(exercises)
    shutil.copy(os.path.join(root, "exercises", "list.txt"), exercises)
    for entry in entries:
        os.makedirs(os.path.join(exercises, entry))
        if entry.startswith("write/"):
            name = os.path.basename(entry)
            shutil.copy(os.path.join(root, "exercises", entry, f"{name}.cpp"), os.path.join(exercises, entry))
    reports = {}
    for language in ("en", "hr"):
        env = {key: value for key, value in os.environ.items() if key not in LANGUAGE_VARIABLES}
        if language == "hr":
            env["LANGUAGE"] = "hr"
        # The check keeps its build between runs, as a learner's does.
        status, said = run([shutil.which("cmake") or "cmake", f"-DEXERCISES_DIR={exercises}",
                            f"-DWORK_DIR={os.path.join(work, 'work')}", "-DGENERATOR=Unix Makefiles",
                            f"-DCXX_COMPILER={compiler}", "-P",
                            os.path.join(root, "exercises", "write", "check", "check.cmake")],
                           env=env, timeout=180)
        if status != 0:
            raise Problem(f"the exercise check did not run on the starters ({status}):\n{said.strip()}")
        reports[language] = said.strip() + "\n"
    return reports
