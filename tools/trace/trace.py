# Records a run of the program, one step at a time, for the step-by-step pages
# in docs/steps/. Run inside gdb on a program built with -g -O0:
#
#   gdb -q -batch -nx -ex "python trace_args = {'source': 'SOURCE', 'trace': 'TRACE.js'}" \
#       -x tools/trace/trace.py PROGRAM
#
# SOURCE is the file the program was built from. At every step it records the
# line about to run, the frames from main down with each variable's name,
# type, value, address, size and bytes, and what the program has written so
# far; it writes that to TRACE.js as a script the page loads from file://.
# With 'check': True it writes nothing and instead compares the fresh run
# with the kept TRACE.js, leaving out what depends on where the stack lands,
# and quits with status 1 when they differ.
#
# 'compiler' names the compiler that built the program where it is not g++.
# 'exercise' is the exercise whose change the program has, {'number': N,
# 'title': {'en': ..., 'hr': ...}}, with 'run': {'en': ..., 'hr': ...} for a
# run of its own of the exercise's program, or None for the program as it is; the
# page takes its number and title from the trace. The trace also holds the
# source's lines with their comments in Croatian (from comments.hr.json) and
# the steps the screenshots show. With 'noscript': PREFIX it writes, in
# PREFIX.en.noscript and PREFIX.hr.noscript, what the page shows where
# JavaScript is off: the links to the lesson and the other pages, the source
# and those screenshots; and in PREFIX.<lang>.title the page's title.
# 'page_list' lists the pages in the lesson's order, [{'name': ..., 'exercise':
# ...}], for the links between them. tools/update.py also gives 'pages': a
# folder whose every file it puts in docs/steps/, for any other file made of
# the run.
import difflib
import functools
import html
import json
import os
import re
import signal
import sys
import tempfile
import threading
import time

import gdb

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comments  # noqa: E402 (beside this file, found through the path above)

TRACE_PREFIX = "window.TRACE = "
# A page's steps are few; a runaway loop of steps means the program is not
# the one these pages are made for.
MOST_STEPS = 200


def type_name(value_type):
    """The type as the source writes it: std::int32_t rather than int32_t."""
    name = re.sub(r"\bint32_t\b", "std::int32_t", str(value_type))
    return re.sub(r" ([*&])", r"\1", name)


def variables_of(frame):
    """The arguments and local variables visible in the frame, in order."""
    found = []
    block = frame.block()
    while block is not None and not block.is_global and not block.is_static:
        found = [symbol for symbol in block if symbol.is_argument or symbol.is_variable] + found
        if block.function is not None:
            break
        block = block.superblock
    return found


# The kinds of value a box shows: numbers, and pointers and references to them.
SHOWN = (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_BOOL, gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_ENUM, gdb.TYPE_CODE_PTR)


def shown(symbol, frame):
    """Whether the variable is one a box can show: not the checker's vector,
    nor a lambda's hidden __closure."""
    if symbol.name.startswith("__"):
        return False
    value_type = symbol.value(frame).type.strip_typedefs()
    if value_type.code == gdb.TYPE_CODE_REF:
        value_type = value_type.target().strip_typedefs()
    return value_type.code in SHOWN


@functools.lru_cache(maxsize=None)
def source_lines(path):
    return lines_of(path)


def declaration_end(symbol):
    """The last line of the statement that declares the variable: one whose
    initializer is written over several lines (const bool returned =
    podijeli(...);) is set only once the line that runs is past all of them."""
    lines = source_lines(symbol.symtab.fullname())
    end = symbol.line
    while end < len(lines) and not lines[end - 1].split("//")[0].rstrip().endswith((";", "{", "}")):
        end += 1
    return end


def record_variable(symbol, frame, line):
    value = symbol.value(frame)
    value_type = value.type.strip_typedefs()
    # An argument is set by the call; a local variable only once the line that
    # declares it has run.
    is_set = symbol.is_argument or line > declaration_end(symbol)
    entry = {"name": symbol.name, "type": type_name(symbol.type), "set": is_set}
    if value_type.code == gdb.TYPE_CODE_REF:
        # A reference has no address of its own in C++: &referenca is the
        # address of the variable it names.
        target = value.referenced_value()
        entry["address"] = hex(int(target.address))
        entry["size"] = target.type.sizeof
        entry["refers_to"] = entry["address"]
        value = target
        value_type = target.type.strip_typedefs()
    else:
        entry["address"] = hex(int(value.address))
        entry["size"] = value_type.sizeof
    memory = gdb.selected_inferior().read_memory(int(value.address), value_type.sizeof)
    entry["bytes"] = bytes(memory).hex(" ")
    if value_type.code == gdb.TYPE_CODE_PTR:
        entry["value"] = hex(int(value))
        entry["points_to"] = entry["value"]
    else:
        entry["value"] = str(int(value))
    return entry


def frame_name(frame):
    """The function's own name, without "(anonymous namespace)::"."""
    return frame.name().split("::")[-1]


def stack():
    """The frames on the stack, the newest first."""
    frame = gdb.newest_frame()
    while frame is not None:
        yield frame
        frame = frame.older()


def runs_source(frame, source):
    """Whether the frame runs a line of the source (or of one of a set of them)."""
    sal = frame.find_sal()
    if sal.symtab is None:
        return False
    return sal.symtab.fullname() in source if isinstance(source, set) else sal.symtab.fullname() == source


def lines_of(path):
    # A learner's file may begin with a byte-order mark, and hold bytes that are not UTF-8.
    with open(path, encoding="utf-8-sig", errors="replace") as text:
        return text.read().splitlines()


def record_step(source, output_path, newest=None, where=None):
    """The frames that run the source, from main (or the newest frames'
    oldest) down; where(frame, line) gives the line and function name shown."""
    frames = []
    found = [frame for frame in stack() if runs_source(frame, source)]
    for frame in found if newest is None else found[:newest]:
        line = frame.find_sal().line
        shown_line, function = (line, frame_name(frame)) if where is None else where(frame, line)
        frames.insert(0, {
            "function": function,
            "line": shown_line,
            "variables": [record_variable(symbol, frame, line)
                          for symbol in variables_of(frame) if shown(symbol, frame)],
        })
    # The output so far: a file's lines, or what a recorder of the output gives.
    output = output_path() if callable(output_path) else lines_of(output_path)
    return {"line": frames[-1]["line"] if frames else None, "frames": frames, "output": output}


def stop_signal(event):
    """The signal a stop tells of, {"signal": name}, with "raised": True where
    a process sent it (raise, kill, abort) rather than the processor (a
    fault); None for a stop of the trace's own. gdb takes every SIGTRAP for
    one of its breakpoints or steps and tells none of them as a signal, so a
    SIGTRAP that a process sent, as raise(SIGTRAP) does, is told here."""
    try:
        info = gdb.parse_and_eval("$_siginfo")
        number, code = int(info["si_signo"]), int(info["si_code"])
    except gdb.error:
        number, code = None, None
    # si_code is SI_USER, SI_TKILL or SI_QUEUE (0 or less) for a signal a process sent.
    raised = {"raised": True} if code is not None and code <= 0 else {}
    if isinstance(event, gdb.SignalEvent):
        return {"signal": event.stop_signal, **raised}
    if not isinstance(event, gdb.BreakpointEvent) and number == signal.SIGTRAP and raised:
        return {"signal": "SIGTRAP", **raised}
    return None


def stack_reaches(source):
    return any(runs_source(frame, source) for frame in stack())


def trace(source):
    source = os.path.realpath(source)
    gdb.execute("set pagination off")
    gdb.execute("set confirm off")
    # Only the trace is wanted, not the lines gdb shows at each stop.
    gdb.execute("set suppress-cli-notifications on")
    # Step over the C++ library: what is traced is the program's own lines.
    gdb.execute("skip -gfi /usr/*", to_string=True)
    # The program reads no environment; an empty one keeps the stack, and so
    # the kept addresses, from moving with the shell's.
    gdb.execute("unset environment")
    with tempfile.TemporaryDirectory() as directory:
        output_path = os.path.join(directory, "output")
        gdb.execute("break main", to_string=True)
        gdb.execute(f"run > {output_path}", to_string=True)
        steps = []
        # A signal, such as SIGSEGV from a store through a null pointer,
        # stops the program where it struck: that is the run's last step
        # with frames, told by the signal's name, and the signal then ends it.
        signals = []
        gdb.events.stop.connect(
            lambda event: signals.append(event.stop_signal) if isinstance(event, gdb.SignalEvent) else None)
        while not signals and stack_reaches(source):
            if len(steps) == MOST_STEPS:
                raise gdb.GdbError(f"more than {MOST_STEPS} steps")
            if runs_source(gdb.newest_frame(), source):
                steps.append(record_step(source, output_path))
                gdb.execute("step", to_string=True)
            else:
                # Inside a function of no line of ours: back to the caller.
                gdb.execute("finish", to_string=True)
        if signals:
            steps.append(dict(record_step(source, output_path), signal=signals[0]))
            gdb.execute("kill", to_string=True)
            steps.append({"line": None, "frames": [], "output": lines_of(output_path), "signal": signals[0]})
        else:
            gdb.execute("continue", to_string=True)
            status = int(gdb.parse_and_eval("$_exitcode"))
            steps.append({"line": None, "frames": [], "output": lines_of(output_path), "exit_status": status})
    return {"source": lines_of(source), "steps": steps}


def normalized(recorded):
    """What does not depend on where the stack lands: each address becomes
    A, B, C... by first appearance, and what an unset variable's memory
    happened to hold, and a pointer's bytes (an address), are left out."""
    names = {}

    def letter(address):
        if address not in names:
            names[address] = chr(ord("A") + len(names))
        return names[address]

    steps = []
    for step in recorded["steps"]:
        frames = []
        for frame in step["frames"]:
            variables = []
            for variable in frame["variables"]:
                kept = dict(variable, address=letter(variable["address"]))
                for key in ("points_to", "refers_to"):
                    if key in kept:
                        kept[key] = letter(kept[key])
                if "points_to" in kept or not kept["set"]:
                    kept["bytes"] = "?"
                    kept["value"] = kept.get("points_to", "?")
                variables.append(kept)
            frames.append(dict(frame, variables=variables))
        output = [re.sub(r"0x[0-9a-f]+", lambda m: letter(hex(int(m.group(), 16))), line)
                  for line in step["output"]]
        steps.append(dict(step, frames=frames, output=output))
    return dict(recorded, steps=steps)


def read_kept(path):
    with open(path, encoding="utf-8") as kept:
        text = kept.read()
    start = text.index(TRACE_PREFIX) + len(TRACE_PREFIX)
    return json.loads(text[start:].rstrip().rstrip(";"))


def write_trace(recorded, path, source_name, shared_output=False):
    """With shared_output, each step's output is a count of the lines of the
    trace's own "output", which the script expands for the page as it loads."""
    with open(path, "w", encoding="utf-8") as out:
        out.write(f"// A run of {source_name} under gdb, step by step, for the page beside\n"
                  "// this file. Made by `python3 tools/update.py`; do not edit.\n")
        out.write(TRACE_PREFIX + json.dumps(recorded, indent=None if shared_output else 1,
                                            ensure_ascii=False) + ";\n")
        if shared_output:
            out.write("window.TRACE.steps.forEach(function (step) {\n"
                      "    step.output = window.TRACE.output.slice(0, step.output);\n"
                      "});\n")


def compare(recorded, kept_path):
    """Lines of a diff between the kept trace and the fresh one; none if they agree."""
    def lines(trace_data):
        return json.dumps(normalized(trace_data), indent=1, ensure_ascii=False).splitlines()

    return list(difflib.unified_diff(lines(read_kept(kept_path)), lines(recorded),
                                     "kept " + kept_path, "fresh run", lineterm=""))


def croatian_lines(source):
    """The source's lines whose comments have Croatian, by line number."""
    table = comments.read_table(os.path.join(os.path.dirname(comments.__file__), "comments.hr.json"))
    done, problems = comments.translated(source, table)
    if problems:
        raise gdb.GdbError("; ".join(problems) + " (tools/trace/comments.hr.json)")
    return {str(index + 1): text for index, text in sorted(done.items())}


def key_steps(steps):
    """The steps a screenshot shows, numbered from 1: before the first call,
    the call's first and last steps, and the first after it returns; and
    memory at the call's last step."""
    calls = [n for n, step in enumerate(steps, 1) if len(step["frames"]) > 1]
    if not calls:
        return []
    function = steps[calls[0] - 1]["frames"][-1]["function"]
    # The last call may be another function's (the dangling pointer's page).
    last = steps[calls[-1] - 1]["frames"][-1]["function"]
    return [
        {"step": calls[0] - 1, "shot": "1-before-the-call"},
        {"step": calls[0], "shot": f"2-in-{function}-before-the-store"},
        {"step": calls[-1], "shot": f"3-in-{last}-after-the-store"},
        {"step": calls[-1] + 1, "shot": "4-after-the-call"},
        {"step": calls[-1], "shot": "memory-bytes", "part": "memory"},
    ]


def image_name(page, lang, shot):
    """A screenshot's file under docs/steps/: the program's page's are the ones
    the READMEs show, img/<lang>-<shot>.png."""
    prefix = "" if page == "pokazivac" else f"{page}."
    return f"img/{prefix}{lang}-{shot}.png"


# What a page shows where JavaScript is off, in each language: each sentence
# whole, with its placeholders. A write exercise, which the learner writes,
# is a task ("zadatak") in Croatian; one that changes the program a "vježba".
NOSCRIPT = {
    "en": {
        "off": "This page steps through a run of the program with JavaScript, which is off in this "
               "browser. Here are the program's source and pictures of the steps that matter most. "
               "With JavaScript on, the page shows every step, one line at a time: the line that ran "
               "and why, the stack with each function's frame, the output so far, memory byte by "
               "byte, and an arrow from each pointer to the variable it points to.",
        "off_own": "This page steps through a run of your code with JavaScript, which is off in this "
                   "browser. Here is the source the run went through. With JavaScript on, the page "
                   "shows every step, one line at a time: the line that ran and why, the stack with "
                   "each function's frame, the output so far, memory byte by byte, and an arrow from "
                   "each pointer to the variable it points to.",
        "heading": "{title} · pokazivac, step by step",
        "program": "The program",
        "exercise": "Exercise {number}: {title}",
        "exercise_run": "Exercise {number}: {title}, {run}",
        "task": "Exercise {number}: {title}",
        "source": "Source",
        "shots": "The steps that matter most",
        "lesson": "← Back to the lesson: {chapter}",
        "pages": "The step-by-step pages",
        "previous": "Previous page:",
        "next": "Next page:",
        "other_language": "Hrvatski",
        "shot": ["Step {n}: main is about to call {f}.",
                 "Step {n}: {f} has been called, and its frame is on the stack.",
                 "Step {n}: the last step inside {f}, before it returns.",
                 "Step {n}: {f} has returned, and its frame is gone from the stack."],
        "shot_signal": ["Step {n}: main is about to call {f}.",
                        "Step {n}: {f} has been called, and its frame is on the stack.",
                        "Step {n}: the system is stopping the program with the signal {signal} at line {line}, in {f}.",
                        "Step {n}: the signal {signal} has ended the program, and {f} never returned."],
        "alt": "Picture of step {n} of {m}. {where} {stack} {values} {output}",
        "alt_line": "Line {line} of {f} is about to run.",
        "alt_signal": "The signal {signal} has stopped the program at line {line} of {f}.",
        "alt_ended": "The program has ended: no frame is left on the stack.",
        "alt_killed": "The signal {signal} has ended the program: no frame is left on the stack.",
        "alt_frames": "The stack holds the frames of {frames}.",
        "alt_frame": "The stack holds the frame of {frame}.",
        "alt_values": "The variables hold: {values}.",
        "alt_points": "the address of {name}",
        "alt_address": "an address",
        "alt_output": "The output so far has {count} lines.",
        "alt_output_one": "The output so far has 1 line.",
        "alt_output_none": "Nothing has been printed yet.",
        "and": " and ",
    },
    "hr": {
        "off": "Ova stranica pomoću JavaScripta prikazuje izvođenje programa korak po korak, a "
               "JavaScript je u ovom pregledniku isključen. Ovdje su izvorni kod programa i slike "
               "najvažnijih koraka. Kad je JavaScript uključen, stranica prikazuje svaki korak, redak po "
               "redak: redak koji se izveo i zašto, stog s okvirom svake funkcije, dosadašnji ispis, "
               "memoriju bajt po bajt i strelicu od svakog pokazivača do varijable na koju pokazuje.",
        "off_own": "Ova stranica pomoću JavaScripta prikazuje izvođenje vašeg koda korak po korak, a "
                   "JavaScript je u ovom pregledniku isključen. Ovdje je izvorni kod kroz koji je "
                   "izvođenje prošlo. Kad je JavaScript uključen, stranica prikazuje svaki korak, redak po "
                   "redak: redak koji se izveo i zašto, stog s okvirom svake funkcije, dosadašnji "
                   "ispis, memoriju bajt po bajt i strelicu od svakog pokazivača do varijable na koju "
                   "pokazuje.",
        "heading": "{title} · pokazivac, korak po korak",
        "program": "Program",
        "exercise": "Vježba {number}: {title}",
        "exercise_run": "Vježba {number}: {title}, {run}",
        "task": "Zadatak {number}: {title}",
        "source": "Izvorni kod",
        "shots": "Najvažniji koraci",
        "lesson": "← Natrag na lekciju: {chapter}",
        "pages": "Stranice korak po korak",
        "previous": "Prethodna stranica:",
        "next": "Sljedeća stranica:",
        "other_language": "English",
        "shot": ["Korak {n}: funkcija main upravo će pozvati funkciju {f}.",
                 "Korak {n}: funkcija {f} je pozvana i njezin je okvir na stogu.",
                 "Korak {n}: posljednji korak unutar funkcije {f}, prije nego što ona završi.",
                 "Korak {n}: funkcija {f} je završila i njezina okvira više nema na stogu."],
        "shot_signal": ["Korak {n}: funkcija main upravo će pozvati funkciju {f}.",
                        "Korak {n}: funkcija {f} je pozvana i njezin je okvir na stogu.",
                        "Korak {n}: sustav zaustavlja program signalom {signal} u retku {line}, u funkciji {f}.",
                        "Korak {n}: signal {signal} prekinuo je program, a funkcija {f} nije završila."],
        "alt": "Slika koraka {n} od {m}. {where} {stack} {values} {output}",
        "alt_line": "Sljedeći se izvodi redak {line} u funkciji {f}.",
        "alt_signal": "Signal {signal} zaustavio je program u retku {line}, u funkciji {f}.",
        "alt_ended": "Program je završio: na stogu nije ostao nijedan okvir.",
        "alt_killed": "Signal {signal} prekinuo je program: na stogu nije ostao nijedan okvir.",
        "alt_frames": "Na stogu su okviri funkcija {frames}.",
        "alt_frame": "Na stogu je okvir funkcije {frame}.",
        "alt_values": "Vrijednosti varijabli: {values}.",
        "alt_points": "adresa varijable {name}",
        "alt_address": "adresa koja ne pripada nijednoj prikazanoj varijabli",
        "alt_output": "Broj dosad ispisanih redaka: {count}.",
        "alt_output_one": "Broj dosad ispisanih redaka: 1.",
        "alt_output_none": "Još ništa nije ispisano.",
        "and": " i ",
    },
}


def page_file(name, lang):
    """A page's file, as steps.js names it: <name>.html, <name>.hr.html."""
    return f"{name}.html" if lang == "en" else f"{name}.{lang}.html"


def page_title(lang, exercise, own=False):
    """A page's title: the exercise's (a task's, for the check's own page), or the program's."""
    text = NOSCRIPT[lang]
    if exercise is None:
        return text["program"]
    kind = "task" if own else "exercise_run" if exercise.get("run") else "exercise"
    return text[kind].format(number=exercise["number"], title=exercise["title"][lang],
                             run=(exercise.get("run") or {}).get(lang))


def as_html(title):
    """A title as its Markdown writes it, `code` shown as code."""
    return re.sub(r"`([^`]*)`", r"<code>\1</code>", html.escape(title))


def other_language_runs(text, lang):
    """The source as HTML, each string literal marked as Croatian on the
    English page (the program prints Croatian)."""
    escaped = html.escape(text)
    if lang == "hr":
        return escaped
    return re.sub(r"&quot;(?:[^&\\]|\\.|&(?!quot;))*?&quot;",
                  lambda m: f'<span lang="hr">{m.group()}</span>', escaped)


def alt_text(recorded, n, text):
    """What a screenshot of step n shows, in words."""
    steps = recorded["steps"]
    step = steps[n - 1]
    frames = step["frames"]
    if not frames:
        where = text["alt_killed" if step.get("signal") else "alt_ended"].format(signal=step.get("signal"))
        stack = ""
    else:
        running = frames[-1]
        kind = "alt_signal" if step.get("signal") else "alt_line"
        where = text[kind].format(line=running["line"], f=running["function"], signal=step.get("signal"))
        names = [frame["function"] for frame in frames]
        stack = (text["alt_frame"].format(frame=names[0]) if len(names) == 1 else
                 text["alt_frames"].format(frames=", ".join(names[:-1]) + text["and"] + names[-1]))
    # An address moves with where the stack lands: a pointer's value is told
    # by the variable it points to, so the words stay the same from run to run.
    named = {variable["address"]: variable["name"] for frame in frames for variable in frame["variables"]
             if "refers_to" not in variable}

    def value(variable):
        if "points_to" not in variable or variable["value"] == "0x0":
            return variable["value"]
        target = named.get(variable["points_to"])
        return text["alt_points"].format(name=target) if target else text["alt_address"]

    values = ", ".join(f"{variable['name']} ({frame['function']}) = {value(variable)}"
                       for frame in frames for variable in frame["variables"] if variable["set"])
    count = len(step["output"])
    output = (text["alt_output_none"] if count == 0 else text["alt_output_one"] if count == 1
              else text["alt_output"].format(count=count))
    said = text["alt"].format(n=n, m=len(steps), where=where, stack=stack,
                              values=text["alt_values"].format(values=values) if values else "", output=output)
    return re.sub(r" +", " ", said)


def navigation(recorded, page, lang):
    """The links to the lesson, the other pages and the other language."""
    text = NOSCRIPT[lang]
    other = "hr" if lang == "en" else "en"
    lesson = recorded["lesson"][lang]
    links = [f'<a href="{html.escape(lesson["href"])}">{html.escape(text["lesson"].format(chapter=lesson["title"]))}</a>']
    pages = recorded.get("pages") or []
    if pages:
        items = []
        for shown in pages:
            title = as_html(page_title(lang, shown["exercise"]))
            items.append(f'<li><strong aria-current="page">{title}</strong></li>' if shown["name"] == page else
                         f'<li><a href="{page_file(shown["name"], lang)}">{title}</a></li>')
        links.append(f'<ul aria-label="{text["pages"]}">' + "".join(items) + "</ul>")
    links.append(f'<a href="{page_file(page, other)}" hreflang="{other}" lang="{other}">{text["other_language"]}</a>')
    return f'<nav aria-label="{NOSCRIPT[lang]["heading"].format(title="").strip(" ·")}">' + "\n".join(links) + "</nav>"


def pager(recorded, page, lang):
    """The links to the previous and the next page, where there are."""
    text = NOSCRIPT[lang]
    names = [shown["name"] for shown in recorded.get("pages") or []]
    if page not in names:
        return ""
    at = names.index(page)
    parts = []
    for key, index in (("previous", at - 1), ("next", at + 1)):
        if 0 <= index < len(names):
            shown = recorded["pages"][index]
            parts.append(f'<p>{text[key]} <a href="{page_file(shown["name"], lang)}">'
                         f'{as_html(page_title(lang, shown["exercise"]))}</a></p>')
    return "\n".join(parts)


def noscript(recorded, page, lang):
    """What the page shows where JavaScript is off, as HTML."""
    text = NOSCRIPT[lang]
    lines = recorded["source"]
    if lang == "hr":
        lines = [recorded["croatian"].get(str(n), line) for n, line in enumerate(lines, 1)]
    own = bool(recorded.get("own"))
    title = page_title(lang, recorded["exercise"], own)
    shots = [key for key in recorded["key_steps"] if "part" not in key]
    parts = [navigation(recorded, page, lang),
             f"<h1>{as_html(text['heading'].format(title=title))}</h1>",
             f'<p class="noscript-off">{html.escape(text["off" if shots else "off_own"])}</p>',
             f"<h2>{text['source']}</h2>",
             "<pre class=\"noscript-source\"><code>" + other_language_runs("\n".join(lines), lang) + "</code></pre>"]
    if shots:
        parts.append(f"<h2>{text['shots']}</h2>")
    steps = recorded["steps"]
    signal = steps[-1].get("signal")
    for n, (key, what) in enumerate(zip(shots, text["shot_signal" if signal else "shot"])):
        # Each shot names the call it shows: the first call's, then the last's.
        shown_call = shots[1]["step"] if n < 2 else shots[2]["step"]
        frame = steps[shown_call - 1]["frames"][-1]
        caption = html.escape(what.format(n=key["step"], f=frame["function"], signal=signal, line=frame["line"]))
        alt = html.escape(alt_text(recorded, key["step"], text), quote=True)
        parts.append(f'<figure><img src="{image_name(page, lang, key["shot"])}" alt="{alt}" width="1280" '
                     f'height="720"><figcaption>{caption}</figcaption></figure>')
    parts.append(pager(recorded, page, lang))
    return "<main>\n" + "\n".join(part for part in parts if part) + "\n</main>\n"


def title_of(recorded, lang):
    """The page's title, for its <title>: as its heading, without code marks."""
    text = NOSCRIPT[lang]
    title = page_title(lang, recorded["exercise"], bool(recorded.get("own")))
    return text["heading"].format(title=title).replace("`", "")


def lesson_links(chapter, page_dir=None):
    """The lesson's chapter a page links back to, in each language: its
    address from the page's folder (docs/steps/ where none is given) and its
    title, the chapter's first heading."""
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    found = {}
    for lang, file in (("en", f"{chapter}.md"), ("hr", f"{chapter}.hr.md")):
        path = os.path.join(root, "docs", file)
        with open(path, encoding="utf-8") as text:
            title = next((line[2:].strip() for line in text if line.startswith("# ")), chapter)
        href = f"../{file}" if page_dir is None else os.path.relpath(path, page_dir).replace(os.sep, "/")
        found[lang] = {"href": href, "title": title}
    return found


def write_noscript(recorded, prefix, page):
    """The page's no-JavaScript text and its title, in each language:
    PREFIX.<lang>.noscript and PREFIX.<lang>.title."""
    for lang in NOSCRIPT:
        with open(f"{prefix}.{lang}.noscript", "w", encoding="utf-8") as out:
            out.write(noscript(recorded, page, lang))
        with open(f"{prefix}.{lang}.title", "w", encoding="utf-8") as out:
            out.write(html.escape(title_of(recorded, lang)))


# A learner's own code, traced by the exercise check (check.cmake) when a
# case goes wrong: gdb starts it through the check's fence (learner.cpp's
# fence), under the limits the judge runs a case under (run.hpp), and every
# command given to gdb has a deadline, so that an endless loop ends the
# trace, said on the page, rather than hanging it.
OWN_MOST_STEPS = 300
OWN_STEP_SECONDS = 2
# Starting the driver and reaching the case's call: the loader, the
# sanitizers' start and global constructors, on a machine that may be busy.
OWN_REACH_SECONDS = 8
# From the start to the last step, within the 20 seconds the check's trace
# (learner.cpp) gives the whole traced run, gdb included.
OWN_SECONDS = 10
# What the page keeps of the learner's output; the fence stops it at 1 MiB.
OWN_OUTPUT_BYTES = 1 << 20


class OutputRecorder:
    """The learner's output, read as it grows and kept once: each step then
    holds only how many of its lines had been written (count)."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.lines = []
        self.partial = b""

    def count(self):
        try:
            with open(self.path, "rb") as output:
                output.seek(self.offset)
                grown = output.read(max(0, OWN_OUTPUT_BYTES - self.offset))
        except OSError:
            grown = b""
        self.offset += len(grown)
        *whole, self.partial = (self.partial + grown).split(b"\n")
        self.lines += [line.decode("utf-8", "replace") for line in whole]
        return len(self.lines) + (1 if self.partial else 0)

    def all_lines(self):
        return self.lines + ([self.partial.decode("utf-8", "replace")] if self.partial else [])


def case_lines(caller):
    """The driver's case, as the page shows it, inside its main: the first
    line shown (main's), the line of its call of driver::run, and the last
    line shown (main's closing brace)."""
    lines = lines_of(caller)
    run = next(n for n, line in enumerate(lines, 1) if "driver::run(" in line)
    first = max(n for n, line in enumerate(lines[:run], 1) if line.startswith("int main("))
    handed = next(n for n, line in enumerate(lines, 1) if n > run and line.strip().startswith("});"))
    last = next(n for n, line in enumerate(lines, 1) if n > handed and line.startswith("}"))
    return first, run, last


def trace_own(arguments):
    source = arguments["source"]
    caller = arguments["caller"]
    # gdb names a file as the compiler was given it, which may not be its real path.
    callers = {caller, os.path.realpath(caller)}
    sources = {source, os.path.realpath(source)} | callers
    first, run, last = case_lines(caller)
    caller_count = last - first + 1
    gdb.execute("set pagination off")
    gdb.execute("set confirm off")
    gdb.execute("set suppress-cli-notifications on")
    gdb.execute("skip -gfi /usr/*", to_string=True)
    # The environment is kept: the check's tests find every process a check
    # started, the traced one too, by a mark in it.
    stopped = {}
    signals = []
    started = []
    fired = []

    def bounded(command, seconds=OWN_STEP_SECONDS):
        """A gdb command that ends within its seconds: an interrupt stops the learner's code."""
        def interrupt():
            fired.append(command)
            os.kill(started[0], signal.SIGINT)
        timer = threading.Timer(seconds, interrupt)
        timer.start()
        try:
            gdb.execute(command, to_string=True)
        finally:
            timer.cancel()

    def alive():
        return gdb.selected_inferior().pid != 0

    def where(frame, line):
        if runs_source(frame, callers):
            return line - first + 1, "main"
        return caller_count + line, frame_name(frame)

    def depth():
        return sum(1 for frame in stack() if runs_source(frame, sources))

    def stopped_by(event):
        # The stop at the first instruction is starti's own, a SIGTRAP exec sends.
        found = stop_signal(event) if started else None
        if found:
            signals.append(found)

    gdb.events.stop.connect(stopped_by)
    steps = []
    start = 1
    with tempfile.TemporaryDirectory() as directory:
        output_path = os.path.join(directory, "output")
        recorder = OutputRecorder(output_path)
        case = " ".join(str(int(number)) for number in arguments["arguments"])
        # The driver reports on descriptor 3 (driver.hpp), which nobody reads here.
        gdb.execute(f"starti 3 {case} > {output_path} 3>/dev/null", to_string=True)
        started.append(gdb.selected_inferior().pid)
        try:
            gdb.Breakpoint(source=caller, line=run + 1, internal=True)
            began = time_now()
            bounded("continue", OWN_REACH_SECONDS)
            if fired and not steps:
                raise gdb.GdbError(f"the case's call was not reached within {OWN_REACH_SECONDS} seconds: "
                                   "does code outside any function (a global variable's constructor) "
                                   "run without end?")
            if signals and not fired and alive() and depth() == 0:
                raise gdb.GdbError(f"the program received {signals[0]['signal']} before its main began, in code "
                                   "outside any function (a global variable's constructor)")
            if not signals and alive():
                start = depth()
                while alive() and not signals and depth() >= start:
                    if len(steps) == OWN_MOST_STEPS:
                        stopped = {"steps": OWN_MOST_STEPS}
                        break
                    if time_now() - began > OWN_SECONDS:
                        stopped = {"total": OWN_SECONDS}
                        break
                    if runs_source(gdb.newest_frame(), sources):
                        step = record_step(sources, recorder.count, depth() - start + 1, where)
                        # A step out of the library's code it skips stops again
                        # on the line it left: that is no step of the page's.
                        if not steps or step != steps[-1]:
                            steps.append(step)
                        bounded("step")
                    else:
                        bounded("finish")
            if signals and fired:
                # Interrupted by the deadline: the line never finished.
                stopped = {"seconds": OWN_STEP_SECONDS}
            elif signals and alive():
                # A signal in a thread the function started stops that thread,
                # whose stack does not reach the call: the step shows the
                # thread that made the call, on the line it is waiting at.
                if depth() < start:
                    for thread in gdb.selected_inferior().threads():
                        thread.switch()
                        if depth() >= start:
                            break
                newest = depth() - start + 1
                steps.append(dict(record_step(sources, recorder.count, newest if newest > 0 else None, where),
                                  **signals[0]))
                steps.append({"line": None, "frames": [], "output": recorder.count(), **signals[0]})
            elif steps and not alive():
                # The program ended inside the function: std::exit, a signal
                # that no stop told of, such as SIGKILL, which gdb cannot stop,
                # or a sanitizer, which ends it with a status of its own.
                ended = ending()
                status = arguments.get("sanitizer_status")
                if status is not None and ended.get("exit_status") == status:
                    ended["sanitizer"] = True
                steps.append({"line": None, "frames": [], "output": recorder.count(), **ended})
        except gdb.MemoryError:
            raise gdb.GdbError("gdb cannot read the learner's variables: the stack is larger than "
                               "the memory it may use (an array too large for it?)") from None
        finally:
            if alive():
                gdb.execute("kill", to_string=True)
    if not steps:
        raise gdb.GdbError("the case's call was never reached")
    caller_source = lines_of(caller)[first - 1:last]
    return {
        "source": caller_source + lines_of(source),
        "numbers": list(range(first, last + 1)) + list(range(1, len(lines_of(source)) + 1)),
        "files": [{"first": 1, "name": os.path.basename(caller)},
                  {"first": caller_count + 1, "name": arguments["shown"]}],
        "steps": steps,
        "output": recorder.all_lines(),
        "own": {"file": arguments["shown"], "call": arguments["call"], "before": arguments["before"],
                "stopped": stopped or None},
    }


def ending():
    """How the program under gdb ended: {"signal": name} or {"exit_status": status}."""
    try:
        return {"signal": signal.Signals(int(gdb.parse_and_eval("$_exitsignal"))).name}
    except (gdb.error, ValueError):
        pass
    try:
        return {"exit_status": int(gdb.parse_and_eval("$_exitcode"))}
    except gdb.error:
        return {"exit_status": None}


def time_now():
    return time.monotonic()


def read_case(arguments):
    """The arguments with the case the judge kept, as JSON (judge.hpp): the
    driver's arguments, the call, the numbers before it, and what the check
    found."""
    try:
        with open(arguments["case"], encoding="utf-8", errors="replace") as kept:
            case = json.load(kept)
        return dict(arguments, arguments=case["arguments"], call=case["call"], before=case["before"],
                    found=case.get("found"), sanitizer_status=case.get("sanitizer_status"))
    except (OSError, ValueError, KeyError, TypeError) as error:
        raise gdb.GdbError(f"the check's case file could not be read: {error}") from None


def main_own(arguments):
    try:
        arguments = read_case(arguments)
        recorded = trace_own(arguments)
    except gdb.GdbError as error:
        # Why there is no page, as the check's report says it: the words alone.
        print(error)
        gdb.execute("quit 1")
        return
    recorded["exercise"] = arguments.get("exercise")
    recorded["croatian"] = {}
    recorded["key_steps"] = []
    # The chapter of the exercises the learner writes, from the check's folder.
    recorded["lesson"] = lesson_links("write", os.path.dirname(os.path.abspath(arguments["trace"])))
    # What the check said of the case, which the first and last steps say:
    # {'expected': {'en': ..., 'hr': ...}, 'said': {...}}; of a run that did
    # not return, no 'expected', and 'why' where the report explains it.
    if arguments.get("found"):
        recorded["own"]["found"] = arguments["found"]
    page = os.path.basename(arguments["trace"]).removesuffix(".trace.js")
    write_noscript(recorded, arguments["noscript"], page)
    write_trace(recorded, arguments["trace"], os.path.basename(arguments["source"]), shared_output=True)
    print(f"{os.path.basename(arguments['trace'])}: {len(recorded['steps'])} steps")


def main(arguments):
    recorded = trace(arguments["source"])
    recorded["exercise"] = arguments.get("exercise")
    # The compiler, where it is not g++ as for the other pages.
    if arguments.get("compiler"):
        recorded["compiler"] = arguments["compiler"]
    recorded["croatian"] = croatian_lines(recorded["source"])
    recorded["key_steps"] = key_steps(recorded["steps"])
    path = arguments["trace"]
    # The chapter that lists the pages, beside docs/steps/.
    recorded["lesson"] = lesson_links("watching")
    # The pages in the lesson's order, each {'name': ..., 'exercise': ...}.
    recorded["pages"] = arguments.get("page_list")
    if arguments.get("noscript"):
        write_noscript(recorded, arguments["noscript"], os.path.basename(path).removesuffix(".trace.js"))
    if arguments.get("check"):
        difference = compare(recorded, path)
        if difference:
            print("\n".join(difference[:200]))
            print(f"{path} no longer matches a run of the source")
            gdb.execute("quit 1")
        print(f"{os.path.basename(path)}: matches a fresh run, {len(recorded['steps'])} steps")
    else:
        write_trace(recorded, path, os.path.basename(arguments["source"]))
        print(f"{os.path.basename(path)}: {len(recorded['steps'])} steps")


if trace_args.get("own"):  # noqa: F821 (set by the gdb command line)
    main_own(trace_args)  # noqa: F821
else:
    main(trace_args)  # noqa: F821
