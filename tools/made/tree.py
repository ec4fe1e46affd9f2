"""The update's own folder, and the made files it gathers there before any
is put in place."""
import hashlib
import os
import shutil

from made.run import Problem

MARK = ".made-by-tools-update"


def own_folder(root, work):
    """The update's folder, emptied; refused, with nothing touched, where it
    lies among the sources (outside build/) or holds files the update did not
    make (it has no mark)."""
    work = os.path.realpath(work)
    build = os.path.join(os.path.realpath(root), "build")
    inside_root = os.path.commonpath([work, os.path.realpath(root)]) == os.path.realpath(root)
    if inside_root and os.path.commonpath([work, build]) != build or work == build:
        raise Problem(f"refused: the work folder {work} lies among the sources; "
                      f"give one under {build}/ (the default is build/update)")
    if os.path.exists(work) and not os.path.isdir(work):
        raise Problem(f"refused: the work folder {work} is a file")
    if os.path.isdir(work) and os.listdir(work) and not os.path.exists(os.path.join(work, MARK)):
        raise Problem(f"refused: the work folder {work} holds files the update did not make; "
                      "give an empty or new folder")
    return work


def empty(work, keep=()):
    """The update's folder emptied, but for the folders named in keep, and marked as its own."""
    os.makedirs(work, exist_ok=True)
    for name in os.listdir(work):
        if name in keep or name == MARK:
            continue
        path = os.path.join(work, name)
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path)
        else:
            os.remove(path)
    with open(os.path.join(work, MARK), "w", encoding="utf-8") as mark:
        mark.write("This folder is tools/update.py's own; it empties it on every run.\n")


def sha256(data):
    return hashlib.sha256(data).hexdigest()


class Made:
    """What a run has made, by path under the checkout, as bytes, with the
    folders whose every file is made (a file there that is not made any more
    is removed), and the problems met."""

    def __init__(self, root):
        self.root = root
        self.files = {}
        self.owned = []
        self.problems = []

    def put(self, path, data):
        if isinstance(data, str):
            data = data.encode("utf-8")
        self.files[path] = data

    def own(self, folder):
        self.owned.append(folder)

    def text(self, path):
        """A file as made by this run, else as it stands in the checkout; None if neither."""
        if path in self.files:
            return self.files[path].decode("utf-8")
        try:
            with open(os.path.join(self.root, path), encoding="utf-8") as kept:
                return kept.read()
        except FileNotFoundError:
            return None

    def exists(self, path):
        path = os.path.normpath(path)
        if path in self.files or any(name.startswith(path + os.sep) for name in self.files):
            return True
        return os.path.exists(os.path.join(self.root, path))

    def changes(self):
        """Each file to write (path, bytes) whose kept bytes differ, and each
        made file that is there no longer (path, None)."""
        changed = []
        for path, data in sorted(self.files.items()):
            full = os.path.join(self.root, path)
            try:
                with open(full, "rb") as kept:
                    if kept.read() == data:
                        continue
            except FileNotFoundError:
                pass
            changed.append((path, data))
        for folder in self.owned:
            for directory, _, names in os.walk(os.path.join(self.root, folder)):
                for name in names:
                    path = os.path.relpath(os.path.join(directory, name), self.root)
                    if path not in self.files:
                        changed.append((path, None))
        return changed

    def write(self, changes):
        for path, data in changes:
            full = os.path.join(self.root, path)
            if data is None:
                os.remove(full)
                continue
            os.makedirs(os.path.dirname(full), exist_ok=True)
            temporary = full + ".made"
            with open(temporary, "wb") as out:
                out.write(data)
            os.replace(temporary, full)
