"""The two gdb transcripts the debugger pages show: docs/gdb-session.txt, a
run of gdb/pokazivac.gdb, and docs/gdb-prompt.txt, gdb/prompt.gdb typed at
the prompt that gdb/stop-in-postaviBroj.gdb leaves."""
import os
import re

from made.run import Problem, run


def normalized(text):
    """The transcript as the debugger tests compare it: the same on every
    machine but for addresses, process numbers and the kind of watchpoint."""
    text = re.sub(r"0x[0-9a-f]+", "0x?", text)
    text = re.sub(r"process [0-9]+", "process ?", text)
    return text.replace("Hardware watchpoint", "Watchpoint")


def without_threads(text):
    """What gdb wrote, less its lines on the system's thread library, which say nothing of the program."""
    text = re.sub(r"\[Thread debugging using [^\n]*\n", "", text)
    return re.sub(r"Using host libthread_db [^\n]*\n", "", text)


def _kept_or(made, path, fresh):
    """A kept transcript whose addresses alone differ stays as it is."""
    kept = made.text(path)
    made.put(path, kept if kept is not None and normalized(kept) == normalized(fresh) else fresh)


def make(root, work, made, gdb, program):
    env = {key: value for key, value in os.environ.items() if key != "DEBUGINFOD_URLS"}
    status, session, errors = run([gdb, "-q", "-batch", "-nx", "-x", os.path.join(root, "gdb", "pokazivac.gdb"),
                                   program], env=env, apart=True)
    if status != 0 or not session.endswith("exited normally]\n"):
        raise Problem(f"gdb/pokazivac.gdb did not run to the program's end ({status}):\n{session}{errors}")
    _kept_or(made, "docs/gdb-session.txt", without_threads(session))

    # The prompt as a learner meets it: the debugger page's command, run
    # where the Debug build is build/debug/pokazivac, with gdb/prompt.gdb
    # typed at it. gdb, read from a pipe, writes "(gdb) " but not the
    # command; each is put back after its prompt. With no width, gdb breaks
    # no line (the page says where a terminal's width would).
    folder = os.path.join(work, "prompt")
    os.makedirs(os.path.join(folder, "build", "debug"), exist_ok=True)
    with open(program, "rb") as built, open(os.path.join(folder, "build", "debug", "pokazivac"), "wb") as copy:
        copy.write(built.read())
    os.chmod(os.path.join(folder, "build", "debug", "pokazivac"), 0o755)
    with open(os.path.join(root, "gdb", "prompt.gdb"), encoding="utf-8") as typed:
        commands = typed.read().splitlines()
    with open(os.path.join(root, "gdb", "prompt.gdb"), "rb") as typed:
        status, answers, errors = run([gdb, "-q", "-nx", "-iex", "set width 0", "-x",
                                       os.path.join(root, "gdb", "stop-in-postaviBroj.gdb"), "build/debug/pokazivac"],
                                      cwd=folder, env=env, stdin=typed, apart=True)
    if status != 0 or "exited normally]\n" not in answers:
        raise Problem("gdb/prompt.gdb did not run the program to its end at the prompt of "
                      f"gdb/stop-in-postaviBroj.gdb ({status}):\n{answers}{errors}")
    answers = without_threads(answers)
    prompt = ""
    for command in commands:
        at = answers.find("(gdb) ")
        if at == -1:
            raise Problem(f'gdb gave no prompt for "{command}" of gdb/prompt.gdb:\n{prompt}{answers}')
        prompt += answers[:at] + f"(gdb) {command}\n"
        answers = answers[at + 6:]
    _kept_or(made, "docs/gdb-prompt.txt", prompt + answers)
