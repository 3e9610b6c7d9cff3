#!/usr/bin/env python3
"""k316js as the host runs it, natively or as k316js.exe under Wine, on scripts whose end only
the program shows: a call into the engine that asks for no stop (the process is ended for it),
recursion on the program's own stack, a standard output whose reader has gone, a kill. Each case
checks the exit status, what standard error says and the bytes of the host's file afterwards.

    program_runs.py K316JS [EMULATOR...]
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

HOST = b"\xef\xbb\xbfhk 0\r\n0 0 10 10\r\n"
HQ = b"\xef\xbb\xbfhq\r\n"


def comment(text):
    return b"\xef\xbb\xbfh#" + text.encode() + b"\r\n"


def nested(n, opening, middle, closing):
    return opening * n + middle + closing * n


TIME = "test.js: stopped: the script ran longer than its 1 s (--time sets the limit)"

# what, script, options, status, the start of the message ("": none), the answer (None: the
# message as a comment).
CASES = [
    ("a regular expression that backtracks for seconds in one call",
     "/(a+)+b/.exec('" + "a" * 40 + "');", ["--time", "1"], 1, TIME, comment(TIME)),
    ("8,500 nested groups", "new RegExp('" + nested(8500, "(", "a", ")") + "').exec('a');", [], 1,
     "test.js:1: RangeError: ", None),
    ("an array literal 3,000 deep", "var a = " + nested(3000, "[", "", "]") + ";", [], 1,
     "test.js:1: RangeError: ", None),
    ("an array literal 2,400 deep", "var a = " + nested(2400, "[", "", "]") + ";", [], 0, "",
     HQ),
    ("recursion through [].map", "function g(a) { return [a].map(g); }\ng(1);", [], 1,
     "test.js:1: RangeError: ", None),
    ("toString of a deeply nested array",
     "var a = [], c = a;\nfor (var i = 0; i < 100000; i++) { c[0] = []; c = c[0]; }\nString(a);",
     [], 1, "test.js: RangeError: ", None),
]


def run_case(command, work, what, script, options, status, message, answer):
    with open(os.path.join(work, "JWC_TEMP.TXT"), "wb") as f:
        f.write(HOST)
    with open(os.path.join(work, "test.js"), "w") as f:
        f.write(script)
    started = time.monotonic()
    r = subprocess.run(command + ["--file", "JWC_TEMP.TXT"] + options + ["test.js"], cwd=work,
                       capture_output=True, timeout=120)
    took = time.monotonic() - started
    err = r.stderr.decode(errors="replace").replace("\r\n", "\n")
    with open(os.path.join(work, "JWC_TEMP.TXT"), "rb") as f:
        got = f.read()
    faults = []
    if r.returncode != status:
        faults.append(f"exit {r.returncode}, not {status}")
    if (err != "") if message == "" else not err.startswith("k316js: " + message):
        faults.append(f"standard error {err!r}")
    said = err[len("k316js: "):].split("\n")[0]
    if got != (answer if answer is not None else comment(said)):
        faults.append(f"host file {got!r}")
    return faults, took


def killed(command, work):
    """A run killed while its script runs leaves the comment of a run that did not finish."""
    with open(os.path.join(work, "JWC_TEMP.TXT"), "wb") as f:
        f.write(HOST)
    with open(os.path.join(work, "test.js"), "w") as f:
        f.write("jg.S_Init(); jg.S_Line(0, 0, 1, 1); while (true) {}")
    p = subprocess.Popen(command + ["--file", "JWC_TEMP.TXT", "test.js"], cwd=work,
                         stderr=subprocess.DEVNULL)
    # Killed once the script runs, that is once the host's file has changed (or after 20 s).
    waited = 0.0
    while waited < 20:
        with open(os.path.join(work, "JWC_TEMP.TXT"), "rb") as f:
            if f.read() != HOST:
                break
        time.sleep(0.1)
        waited += 0.1
    time.sleep(0.5)
    p.send_signal(signal.SIGKILL)
    p.wait()
    with open(os.path.join(work, "JWC_TEMP.TXT"), "rb") as f:
        got = f.read()
    expected = comment("k316js did not finish: test.js ended before its answer")
    return [] if got == expected else [f"host file {got!r}"]


def closed_output(command, work):
    """Printing to a pipe whose reader has gone fails the run, and the answer is written."""
    with open(os.path.join(work, "JWC_TEMP.TXT"), "wb") as f:
        f.write(HOST)
    with open(os.path.join(work, "test.js"), "w") as f:
        f.write("for (var i = 0; i < 200000; i++) { print('line ' + i); }\n"
                "jg.StopDazIvuve(); jg.S_Comment('done');")
    reading, writing = os.pipe()
    os.close(reading)
    r = subprocess.run(command + ["--file", "JWC_TEMP.TXT", "test.js"], cwd=work, stdout=writing,
                       stderr=subprocess.PIPE, timeout=120)
    os.close(writing)
    err = r.stderr.decode(errors="replace").replace("\r\n", "\n")
    with open(os.path.join(work, "JWC_TEMP.TXT"), "rb") as f:
        got = f.read()
    faults = []
    if r.returncode != 1:
        faults.append(f"exit {r.returncode}")
    if "test.js printed could not be written to standard output" not in err:
        faults.append(f"standard error {err!r}")
    if got != comment("done"):
        faults.append(f"host file {got!r}")
    return faults


def files_by_name(command, work, wine):
    """What k316.readText and SaveTempFile take by the names of this system: on Windows no
    reserved device name (it could open a serial port or wait), and the host's file in any case
    of its name; elsewhere no link that leads out of the folder, to a device or a folder, and
    the host's file only in the case of its name."""
    with open(os.path.join(work, "JWC_TEMP.TXT"), "wb") as f:
        f.write(HOST)
    with open(os.path.join(work, "param.txt"), "wb") as f:
        f.write(b"p")
    if wine:
        refused = ["NUL", "AUX", "COM1", "con.txt", "lpt1"]
    else:
        refused = []
        for name, target in [("zero.txt", "/dev/zero"), ("passwd", "/etc/passwd"),
                             ("tmp", "/tmp"), ("tty", "/dev/tty")]:
            if not os.path.lexists(os.path.join(work, name)):
                os.symlink(target, os.path.join(work, name))
            refused.append(name)
    with open(os.path.join(work, "test.js"), "w") as f:
        f.write("function caught(f) { try { return String(f()).trim(); } catch (e) { return e.name; } }\n"
                "var out = [caught(function () { return k316.readText('param.txt'); })];\n"
                "'" + " ".join(refused) + "'.split(' ').forEach(function (n) {\n"
                "  out.push(caught(function () { return k316.readText(n); })); });\n"
                "out.push(caught(function () { return jg.SaveTempFile('jwc_temp.txt'); }));\n"
                "jg.StopDazIvuve(); jg.S_Comment(out.join(' '));")
    r = subprocess.run(command + ["--file", "JWC_TEMP.TXT", "test.js"], cwd=work,
                       capture_output=True, timeout=120)
    with open(os.path.join(work, "JWC_TEMP.TXT"), "rb") as f:
        got = f.read()
    said = " ".join(["p"] + ["Error"] * len(refused) + ["true" if wine else "RangeError"])
    faults = []
    if r.returncode != 0:
        faults.append(f"exit {r.returncode}: {r.stderr!r}")
    if got != comment(said):
        faults.append(f"host file {got!r}")
    return faults


def main():
    command = sys.argv[2:] + [os.path.abspath(sys.argv[1])]
    wine = len(sys.argv) > 2
    failed = 0
    with tempfile.TemporaryDirectory() as work:
        for case in CASES:
            faults, took = run_case(command, work, *case)
            print(f"{'FAIL' if faults else 'ok  '} {case[0]} ({took:.1f} s)")
            for fault in faults:
                print("     " + fault)
            failed += bool(faults)
        checks = [("closed standard output", closed_output),
                  ("files by the names of the system",
                   lambda command, work: files_by_name(command, work, wine))]
        # Wine runs the program as a process of its own, which a signal to wine does not kill.
        if not wine:
            checks.append(("killed while running", killed))
        for what, check in checks:
            faults = check(command, work)
            print(f"{'FAIL' if faults else 'ok  '} {what}")
            for fault in faults:
                print("     " + fault)
            failed += bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
