"""Each change/ and wrong/ exercise's program and change.diff, carried by
git onto the source as it is now.

The source an exercise was made from is its pokazivac.cpp with change.diff
undone (git apply -R). git merge-file carries the exercise's change from
there onto the source now. It calls a conflict wherever the two changes
touch, even on neighbouring lines; such a block is taken apart here only
where one side changed its first lines and the other its last, and is
otherwise a conflict, shown with git's marks."""
import os
import shutil

from made.run import Problem, git

LABELS = ("src/pokazivac.cpp", "before its change", "the exercise")


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def _read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def _blocks(merged):
    """The merged lines, each conflict block as (ours, base, theirs, the
    block's lines as git marked them)."""
    result, block, part = [], None, None
    for line in merged.splitlines(keepends=True):
        if block is None and line.startswith("<<<<<<< "):
            block, part = {"ours": [], "base": [], "theirs": [], "marked": [line]}, "ours"
            continue
        if block is not None:
            block["marked"].append(line)
            if line.startswith("||||||| "):
                part = "base"
            elif line.startswith("=======") and line.rstrip("\n") == "=======":
                part = "theirs"
            elif line.startswith(">>>>>>> "):
                result.append((block["ours"], block["base"], block["theirs"], block["marked"]))
                block = None
            else:
                block[part].append(line)
            continue
        result.append(line)
    return result


def _apart(ours, base, theirs):
    """The block's lines where one side changed only lines above some line of
    the base and the other only lines from there on; None where no such line
    parts them, or where two lines part them differently."""
    found = set()
    for cut in range(len(base) + 1):
        head, tail = base[:cut], base[cut:]
        for first, second in ((ours, theirs), (theirs, ours)):
            if (len(first) >= len(tail) and first[len(first) - len(tail):] == tail
                    and second[:len(head)] == head and first != base and second != base):
                found.add("".join(first[:len(first) - len(tail)] + second[len(head):]))
    return found.pop() if len(found) == 1 and base else None


def merged(work, source_text, base_text, exercise_text, name):
    """The exercise's change carried onto the source, or a Problem showing each conflict."""
    for label, text in zip(("ours", "base", "theirs"), (source_text, base_text, exercise_text)):
        _write(os.path.join(work, label), text)
    status, said = git(["merge-file", "-p", "--diff3", "-L", LABELS[0], "-L", f"{name}, {LABELS[1]}",
                        "-L", f"{name}/pokazivac.cpp", "ours", "base", "theirs"], work)
    if status < 0 or status == 255:
        raise Problem(f"{name}: git merge-file failed ({status}):\n{said}")
    if status == 0:
        return said
    text, shown, line = [], [], 1
    for piece in _blocks(said):
        if isinstance(piece, str):
            text.append(piece)
            line += 1
            continue
        ours, base, theirs, marked = piece
        resolved = _apart(ours, base, theirs)
        if resolved is None:
            shown.append(f"{name}: a conflict, at line {line} of its program as merged:\n" + "".join(marked))
            resolved = "".join(ours)
        text.append(resolved)
        line += resolved.count("\n")
    if shown:
        raise Problem("\n".join(shown) + f"{name}: the exercise changes the very lines that changed in "
                      "src/pokazivac.cpp since, as git marks them above. Make its pokazivac.cpp the "
                      "source as it is now with the exercise's change, delete its change.diff, and run "
                      "the update again.")
    return "".join(text)


def diff(work, old_text, new_text, name):
    """The change as git diff writes it, less its index line, which names
    blobs and so changes whenever the source does, even where the change does not."""
    _write(os.path.join(work, "a", "src", "pokazivac.cpp"), old_text)
    _write(os.path.join(work, "b", "src", "pokazivac.cpp"), new_text)
    status, said = git(["diff", "--no-index", "--no-prefix", "--no-color", "--no-ext-diff", "--no-textconv",
                        "--diff-algorithm=myers", "--unified=3", "a/src/pokazivac.cpp", "b/src/pokazivac.cpp"],
                       work)
    if status == 0:
        raise Problem(f"{name}: the exercise's program is src/pokazivac.cpp unchanged")
    if status != 1:
        raise Problem(f"{name}: git diff failed ({status}):\n{said}")
    lines = said.splitlines(keepends=True)
    return "".join(line for line in lines[:4] if not line.startswith("index ")) + "".join(lines[4:])


def applied(work, source_text, patch, name, reverse=False):
    """The source with a change.diff applied (or undone) by git apply."""
    folder = os.path.join(work, "applied")
    shutil.rmtree(folder, ignore_errors=True)
    _write(os.path.join(folder, "src", "pokazivac.cpp"), source_text)
    _write(os.path.join(work, "change.diff"), patch)
    status, said = git(["apply", *(["-R"] if reverse else []), os.path.join(work, "change.diff")], folder)
    if status != 0:
        return None, said
    return _read(os.path.join(folder, "src", "pokazivac.cpp")), ""


def make(root, work, entry, source_text):
    """(program, change.diff) of one exercise, made in work."""
    folder = os.path.join(root, "exercises", entry)
    name = f"exercises/{entry}"
    os.makedirs(work, exist_ok=True)
    has_program = os.path.exists(os.path.join(folder, "pokazivac.cpp"))
    has_diff = os.path.exists(os.path.join(folder, "change.diff"))
    if has_program and has_diff:
        program = _read(os.path.join(folder, "pokazivac.cpp"))
        base, said = applied(work, program, _read(os.path.join(folder, "change.diff")), name, reverse=True)
        if base is None:
            raise Problem(f"{name}: change.diff does not undo what pokazivac.cpp holds, so one of them "
                          f"was edited by hand. Keep the one you edited, delete the other, and run the "
                          f"update again.\n{said.strip()}")
        program = merged(work, source_text, base, program, name)
    elif has_program:
        program = _read(os.path.join(folder, "pokazivac.cpp"))
    elif has_diff:
        program, said = applied(work, source_text, _read(os.path.join(folder, "change.diff")), name)
        if program is None:
            raise Problem(f"{name}/change.diff does not apply to src/pokazivac.cpp:\n{said.strip()}")
    else:
        raise Problem(f"{name} holds neither pokazivac.cpp nor change.diff")
    return program, diff(work, source_text, program, name)
