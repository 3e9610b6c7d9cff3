"""Runs k316x where the system fails it: standard output full or closed, standard input a
folder, closed, endless or redirected from the output, and file names that are no UTF-8. Each
failure must be exit status 2 with one line naming what failed and why; no exception may end
the program.

    program_failures.py K316X FIXTURE [--no-memory-limit]
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile

failures = []


def run(args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, limit=None, cwd=None):
    def limits():
        if limit is not None:
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
    return subprocess.run(args, stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          preexec_fn=limits, cwd=cwd, check=False)


def expect(name, result, status, err):
    got = result.stderr.decode("utf-8", "replace")
    if result.returncode != status or got != err:
        failures.append("%s: exit status %d, standard error %r; expected %d, %r" %
                        (name, result.returncode, got, status, err))


def main():
    k316x, fixture = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    memory_limit = "--no-memory-limit" not in sys.argv[3:]

    with open("/dev/full", "wb") as full:
        expect("info >/dev/full", run([k316x, "info", fixture], stdout=full), 2,
               "k316x: cannot write standard output: No space left on device\n")
    # A closed standard output: the child's descriptor 1 is closed before it starts.
    closed = run(["sh", "-c", 'exec "$0" info "$1" >&-', k316x, fixture])
    expect("info >&-", closed, 2, "k316x: cannot write standard output: Bad file descriptor\n")

    folder = tempfile.mkdtemp()
    try:
        fd = os.open(folder, os.O_RDONLY)
        try:
            expect("info <folder", run([k316x, "info"], stdin=fd), 2,
                   "k316x: cannot read standard input: Is a directory\n")
        finally:
            os.close(fd)
        expect("info <&-", run(["sh", "-c", 'exec "$0" info <&-', k316x]), 2,
               "k316x: cannot read standard input: Bad file descriptor\n")
        if memory_limit:
            with open("/dev/zero", "rb") as zero:
                expect("info </dev/zero", run([k316x, "info"], stdin=zero, limit=1 << 29), 2,
                       "k316x: cannot read standard input: out of memory\n")

        # Names of bytes that are no UTF-8 are read and written under those very bytes.
        latin1 = os.path.join(folder.encode(), b"plan\xe9.txt")
        shutil.copyfile(fixture, latin1)
        expect("info plan\\xe9.txt", run([k316x, "info", latin1]), 0, "")
        out = os.path.join(folder.encode(), b"out\xe9.svg")
        expect("svg -o out\\xe9.svg", run([k316x, "svg", "--all-layers", latin1, "-o", out]), 0, "")
        names = sorted(os.listdir(folder.encode()))
        if names != [b"out\xe9.svg", b"plan\xe9.txt"]:
            failures.append("files after svg -o out\\xe9.svg: %r" % names)
        missing = os.path.join(folder.encode(), b"missing\xe9.txt")
        result = run([k316x, "info", missing])
        if result.returncode != 2 or result.stderr != (b"k316x: cannot read " + missing +
                                                        b": No such file or directory\n"):
            failures.append("info missing\\xe9.txt: %d %r" % (result.returncode, result.stderr))

        # Standard input redirected from the output, by any of its names: refused before
        # anything is read or written, as an output that names the input file is.
        plan = os.path.join(folder, "plan.txt")
        shutil.copyfile(fixture, plan)
        os.link(plan, os.path.join(folder, "hard.txt"))
        for command in ("dump", "svg"):
            for output in ("plan.txt", "hard.txt"):
                name = "%s - -o %s <plan.txt" % (command, output)
                with open(plan, "rb") as source:
                    result = run([k316x, command, "-", "-o", output], stdin=source, cwd=folder)
                expect(name, result, 2, "k316x: %s is the input on standard input: the output "
                       "must be another file\n" % output)
        with open(plan, "rb") as kept, open(fixture, "rb") as original:
            if kept.read() != original.read():
                failures.append("plan.txt changed by an output refused")
        with open(plan, "rb") as source:
            expect("dump - -o plan.json <plan.txt",
                   run([k316x, "dump", "-", "-o", "plan.json"], stdin=source, cwd=folder), 0, "")
    finally:
        shutil.rmtree(folder)

    for failure in failures:
        print(failure)
    if failures:
        sys.exit(1)
    print("every failure told in one line with exit status 2")


main()
