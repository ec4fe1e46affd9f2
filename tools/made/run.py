"""Running the tools the update needs, each with a deadline."""
import os
import subprocess


class Problem(Exception):
    """A problem the update knows how to name: said in its own words, with no traceback."""


def run(command, *, cwd=None, env=None, timeout=60, stdin=None, apart=False):
    """The command's status and what it wrote (standard output and error
    together; apart, the two each on its own); a command that does not end
    within its deadline, or cannot be started, is a Problem."""
    try:
        done = subprocess.run(command, cwd=cwd, env=env, timeout=timeout, stdin=stdin or subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE if apart else subprocess.STDOUT)
    except subprocess.TimeoutExpired:
        raise Problem(f"{command[0]} did not end within {timeout} seconds: {' '.join(command)}") from None
    except OSError as error:
        raise Problem(f"{command[0]} could not be started: {error.strerror}") from None
    said = done.stdout.decode("utf-8", "replace")
    if apart:
        return done.returncode, said, done.stderr.decode("utf-8", "replace")
    return done.returncode, said


def git(arguments, cwd, **options):
    """git with no configuration but its own, outside any repository: the
    update works on bare files, as in a download."""
    env = dict(os.environ, GIT_CONFIG_NOSYSTEM="1", GIT_CONFIG_GLOBAL=os.devnull,
               GIT_CEILING_DIRECTORIES=os.path.dirname(os.path.abspath(cwd)))
    return run(["git", *arguments], cwd=cwd, env=env, **options)
