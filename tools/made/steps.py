"""The step-by-step pages in docs/steps/, which holds only what is made:
for each page tools/trace/pages.txt lists, a trace of a real run under gdb
(tools/trace/trace.py) and its page in English and Croatian (from
tools/trace/page.html.in); copies of tools/trace/steps.js and steps.css;
the screenshots, remade only where what they show has changed; and the
transcripts of all the pages' words, text.en.txt and text.hr.txt."""
import glob
import json
import os
import shutil
import tempfile

from made import tree
from made.exercises import Text
from made.run import Problem, run

STEPS = "docs/steps"
MANIFEST = f"{STEPS}/img/shots.txt"


# A page of a run of its own of an exercise's program names the run in its
# title, after the exercise's.
RUN_TITLES = {"seems-to-work": {"en": "a run that seems to work", "hr": "izvođenje koje se čini ispravnim"}}


def pages(root):
    """Each page: (its name, its exercise's folder or None, the compiler its
    run needs or None, its program's source under the checkout). A line
    <folder>/page.<name> is a page of a run of its own of the exercise's
    program, exercises/<folder>/page.<name>.cpp."""
    found = []
    with open(os.path.join(root, "tools", "trace", "pages.txt"), encoding="utf-8") as listed:
        for line in listed:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            entry = None if words[0] == "pokazivac" else words[0]
            name = os.path.basename(words[0])
            source = "src/pokazivac.cpp" if entry is None else f"exercises/{entry}/pokazivac.cpp"
            if name.startswith("page."):
                entry, name, source = os.path.dirname(entry), name.removeprefix("page."), f"exercises/{entry}.cpp"
            found.append((name, entry, words[1] if len(words) > 1 else None, source))
    return found


def _read(path):
    with open(path, "rb") as file:
        return file.read()


def _trace(root, folder, name, source, exercise, compiler, gdb, built_by, page_list):
    """The page's trace, made in folder: the kept one where a fresh run
    matches it (its addresses aside), else the fresh one."""
    os.makedirs(os.path.join(folder, f"{name}.source"))
    source_path = os.path.join(folder, f"{name}.source", "pokazivac.cpp")
    with open(source_path, "w", encoding="utf-8") as out:
        out.write(source)
    # The program runs from a folder whose path is as long on every machine,
    # so its stack, and the addresses the trace holds, are the same wherever
    # the checkout is.
    program = os.path.join(folder, name)
    status, said = run([compiler, "-std=c++17", "-g", "-O0", source_path, "-o", program], timeout=60)
    if status != 0:
        raise Problem(f"{STEPS}/{name}.trace.js: its program does not compile:\n{said}")
    kept_path = os.path.join(root, STEPS, f"{name}.trace.js")
    fresh_path = os.path.join(folder, f"{name}.trace.js")
    # 'pages' is where the tracer may write more files for docs/steps/.
    arguments = {"source": source_path, "exercise": exercise, "noscript": os.path.join(folder, name),
                 "pages": os.path.join(folder, "pages"), "page_list": page_list}
    if built_by:
        arguments["compiler"] = built_by
    modes = [("check", kept_path)] if os.path.exists(kept_path) else []
    for mode, path in modes + [("write", fresh_path)]:
        given = dict(arguments, trace=path, **({"check": True} if mode == "check" else {}))
        status, said = run([gdb, "-q", "-batch", "-nx", "-ex", f"python trace_args = {given!r}",
                            "-x", os.path.join(root, "tools", "trace", "trace.py"), program],
                           cwd=folder, env=dict(os.environ, LC_ALL="C.UTF-8"), timeout=60)
        last = said.strip().splitlines()[-1] if said.strip() else ""
        # gdb -batch ends with status 0 even where the script failed, so the
        # script's last line, written only when it is done, is what counts.
        if status == 0 and last.startswith(f"{name}.trace.js: ") and last.endswith(" steps"):
            return _read(path)
        if mode == "write":
            raise Problem(f"{STEPS}/{name}.trace.js could not be made; gdb said:\n{said.strip()}")
    return None


def _page(shell, name, lang, noscript, title):
    made = shell
    for key, value in (("LANG", lang), ("TRACE", f"{name}.trace.js"), ("name", name), ("NOSCRIPT", noscript),
                       ("TITLE", title)):
        made = made.replace(f"@{key}@", value)
    return made


def _shots_of(trace, name):
    """The screenshots a page's trace names (key_steps), as paths under the checkout."""
    text = trace.decode("utf-8")
    recorded = json.loads(text[text.index("=") + 1:].strip().removesuffix(";"))
    prefix = "" if name == "pokazivac" else f"{name}."
    return [f"{STEPS}/img/{prefix}{lang}-{key['shot']}.png"
            for lang in ("en", "hr") for key in recorded["key_steps"] if not key.get("part") or name == "pokazivac"]


def _own_inputs(root):
    """What the check's own page of the lost-number swap is made from."""
    found = [os.path.join(root, "tests", "check", "mistakes", "zamijeni.first-lost.cpp")]
    for folder in ("exercises/write/check", "exercises/write/zamijeni", "tools/trace", "runner"):
        for directory, folders, names in os.walk(os.path.join(root, folder)):
            folders[:] = [name for name in folders if name != "__pycache__"]
            found += [os.path.join(directory, name) for name in names]
    # The page shows no comment of the program's, and is no page of the list.
    unread = {os.path.join(root, "tools", "trace", name) for name in ("comments.hr.json", "pages.txt")}
    return sorted(set(found) - unread)


def _browser(root):
    """What is missing to take screenshots here, or None."""
    if not shutil.which("node"):
        return "node"
    if not (os.environ.get("CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")):
        return "Chromium"
    if not os.path.isdir(os.path.join(root, "tools", "browser", "node_modules", "puppeteer-core")):
        return "the browser packages (npm ci --prefix tools/browser)"
    return None


def make(root, work, made, entries, compiler, gdb, check, say):
    made.own(STEPS)
    shell = open(os.path.join(root, "tools", "trace", "page.html.in"), encoding="utf-8").read()
    for shared in ("steps.js", "steps.css"):
        made.put(f"{STEPS}/{shared}", _read(os.path.join(root, "tools", "trace", shared)))
    kept_manifest = dict(reversed(line.split(" ", 1)) for line in (made.text(MANIFEST) or "").splitlines() if line)
    manifest, shoot, shots = {}, [], {}
    folder = tempfile.mkdtemp(prefix="pokazivac-trace-", dir="/tmp")
    os.makedirs(os.path.join(folder, "pages"))
    # Each page's exercise, and the list of them all, which each page links.
    exercises = {}
    for name, entry, _, _ in pages(root):
        exercises[name] = None
        if entry:
            exercises[name] = {"number": entries.index(entry) + 1,
                               "title": {lang: Text(root, entry, lang).title for lang in ("en", "hr")}}
            if name in RUN_TITLES:
                exercises[name]["run"] = RUN_TITLES[name]
    page_list = [{"name": name, "exercise": exercise} for name, exercise in exercises.items()]
    try:
        for name, entry, needs, source_file in pages(root):
            kept = [os.path.relpath(path, root) for path in
                    sorted(set(_glob(root, f"{STEPS}/{name}.*")) | set(_glob(root, f"{STEPS}/img/{name}.*")))]
            use = compiler
            if needs:
                use = shutil.which(needs)
                if not use:
                    say(f"{STEPS}/{name}.* are left as they are: the run needs {needs}, which is not installed")
                    for path in kept:
                        made.put(path, _read(os.path.join(root, path)))
                    if name in kept_manifest:
                        manifest[name] = kept_manifest[name]
                    continue
            source = made.text(source_file)
            trace = _trace(root, folder, name, source, exercises[name], use, gdb, needs, page_list)
            made.put(f"{STEPS}/{name}.trace.js", trace)
            for lang in ("en", "hr"):
                with open(os.path.join(folder, f"{name}.{lang}.noscript"), encoding="utf-8") as noscript, \
                        open(os.path.join(folder, f"{name}.{lang}.title"), encoding="utf-8") as title:
                    page = _page(shell, name, lang, noscript.read(), title.read())
                made.put(f"{STEPS}/{name}.html" if lang == "en" else f"{STEPS}/{name}.{lang}.html", page)
            inputs = [made.files[f"{STEPS}/{file}"] for file in
                      (f"{name}.trace.js", f"{name}.html", f"{name}.hr.html", "steps.js", "steps.css")]
            shots[name] = (_shots_of(trace, name), tree.sha256(b"".join(inputs) + _read(
                os.path.join(root, "tools", "trace", "screenshots.mjs"))))
        # Whatever else the tracer made for docs/steps/ goes there too.
        for directory, _, names in os.walk(os.path.join(folder, "pages")):
            for file in names:
                path = os.path.join(directory, file)
                made.put(os.path.join(STEPS, os.path.relpath(path, os.path.join(folder, "pages"))), _read(path))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    shots["own"] = ([f"{STEPS}/img/own.{lang}-first-number-lost.png" for lang in ("en", "hr")],
                    tree.sha256(b"".join(_read(path) for path in _own_inputs(root))))
    for name, (files, digest) in shots.items():
        current = kept_manifest.get(name) == digest and all(os.path.exists(os.path.join(root, f)) for f in files)
        if current or check:
            # The check compares no screenshot: that needs a browser.
            for path in files:
                if os.path.exists(os.path.join(root, path)):
                    made.put(path, _read(os.path.join(root, path)))
            if name in kept_manifest:
                manifest[name] = kept_manifest[name]
        else:
            shoot.append(name)
            manifest[name] = digest
    if shoot:
        _screenshots(root, work, made, shoot, shots, manifest, kept_manifest, compiler, gdb, say)
    _transcripts(root, work, made, manifest, kept_manifest, check, say)
    made.put(MANIFEST, "".join(f"{digest} {name}\n" for name, digest in sorted(manifest.items())))


TRANSCRIPTS = [f"{STEPS}/text.{lang}.txt" for lang in ("en", "hr")]


def _pages_folder(work, made):
    """The pages as made, in the update's own folder, for the browser to read."""
    pages_dir = os.path.join(work, "pages")
    shutil.rmtree(pages_dir, ignore_errors=True)
    for path, data in made.files.items():
        if path.startswith(STEPS + "/"):
            full = os.path.join(pages_dir, os.path.relpath(path, STEPS))
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as out:
                out.write(data)
    os.makedirs(os.path.join(pages_dir, "img"), exist_ok=True)
    return pages_dir


def _transcripts(root, work, made, manifest, kept_manifest, check, say):
    """All the pages' words, a transcript a language (tools/trace/transcript.mjs),
    made again only where a page or what reads it has changed."""
    inputs = sorted(path for path in made.files if path.startswith(STEPS + "/") and not path.startswith(f"{STEPS}/img/")
                    and path not in TRANSCRIPTS)
    digest = tree.sha256(b"".join(made.files[path] for path in inputs) + b"".join(
        _read(os.path.join(root, "tools", *part)) for part in (("trace", "transcript.mjs"), ("browser", "browser.mjs"))))
    current = kept_manifest.get("text") == digest and all(os.path.exists(os.path.join(root, f)) for f in TRANSCRIPTS)
    missing = None if current or check else _browser(root)
    if current or check or missing:
        if missing:
            say(f"the transcripts {', '.join(TRANSCRIPTS)} are left as they are: they need {missing}")
        for path in TRANSCRIPTS:
            if os.path.exists(os.path.join(root, path)):
                made.put(path, _read(os.path.join(root, path)))
        if "text" in kept_manifest:
            manifest["text"] = kept_manifest["text"]
        return
    pages_dir = _pages_folder(work, made)
    status, said = run(["node", os.path.join(root, "tools", "trace", "transcript.mjs")],
                       env=dict(os.environ, POKAZIVAC_STEPS_DIR=pages_dir), timeout=120)
    if status != 0:
        raise Problem(f"the transcripts were not made ({status}):\n{said.strip()}")
    for path in TRANSCRIPTS:
        made.put(path, _read(os.path.join(pages_dir, os.path.relpath(path, STEPS))))
    manifest["text"] = digest
    say(f"wrote {', '.join(TRANSCRIPTS)}")


def _glob(root, pattern):
    return glob.glob(os.path.join(root, pattern))


def _screenshots(root, work, made, shoot, shots, manifest, kept_manifest, compiler, gdb, say):
    """The screenshots of the pages named, taken of the pages as made, in the update's own folder."""
    missing = _browser(root)
    if missing:
        say(f"the screenshots of {', '.join(shoot)} are left as they are: they need {missing}")
        for name in shoot:
            for path in shots[name][0]:
                if os.path.exists(os.path.join(root, path)):
                    made.put(path, _read(os.path.join(root, path)))
            if name in kept_manifest:
                manifest[name] = kept_manifest[name]
            else:
                del manifest[name]
        return
    pages_dir = _pages_folder(work, made)
    env = dict(os.environ, POKAZIVAC_STEPS_DIR=pages_dir, CXX_COMPILER=shutil.which(compiler) or compiler,
               GDB=shutil.which(gdb) or gdb,
               CMAKE=shutil.which("cmake") or "cmake")
    status, said = run(["node", os.path.join(root, "tools", "trace", "screenshots.mjs"), *shoot], env=env,
                       timeout=300)
    if status != 0:
        raise Problem(f"the screenshots were not taken ({status}):\n{said.strip()}")
    for name in shoot:
        for path in shots[name][0]:
            made.put(path, _read(os.path.join(pages_dir, os.path.relpath(path, STEPS))))
    say(f"took the screenshots of {', '.join(shoot)}")
