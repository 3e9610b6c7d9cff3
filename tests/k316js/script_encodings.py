#!/usr/bin/env python3
"""k316js as the host runs it, natively or as k316js.exe under Wine, on scripts saved in each
encoding a Windows editor saves: UTF-8 with and without its mark, CP932 (Shift-JIS, Notepad's old
default), UTF-16LE and UTF-16BE with the mark, and with a #! first line. Each writes a Japanese
text into the answer, which must hold it right (a UTF-8 host file, so a UTF-8 answer), and each
stops at a mistake on its own line. The mistakes of the modern syntax table are in the tests'
own process (ModernScripts_test); this shows the program's reading of the file.

    script_encodings.py K316JS [EMULATOR...]
"""
import os
import subprocess
import sys
import tempfile

HOST = b"\xef\xbb\xbfhk 0\r\n0 0 10 10\r\n"
SCRIPT = ("#!/usr/bin/env k316js\n"
          "const t = `日本語の${'文字'}`;\n"
          "jg.S_Text(0, 1, 1, 1, 0, t);\n"
          "print(t.length);\n")
FAILING = "const t = '日本語';\n\nnull[t];\n"
ENCODINGS = [
    ("UTF-8 with its mark", lambda s: b"\xef\xbb\xbf" + s.encode("utf-8")),
    ("UTF-8 without a mark", lambda s: s.encode("utf-8")),
    ("CP932", lambda s: s.encode("cp932")),
    ("UTF-16LE", lambda s: b"\xff\xfe" + s.encode("utf-16-le")),
    ("UTF-16BE", lambda s: b"\xfe\xff" + s.encode("utf-16-be")),
]


def run(command, script_bytes):
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "JWC_TEMP.TXT"), "wb") as f:
            f.write(HOST)
        with open(os.path.join(work, "test.js"), "wb") as f:
            f.write(script_bytes)
        r = subprocess.run(command + ["--file", "JWC_TEMP.TXT", "test.js"], cwd=work,
                           capture_output=True, timeout=120)
        with open(os.path.join(work, "JWC_TEMP.TXT"), "rb") as f:
            return r.returncode, r.stdout, r.stderr, f.read()


def main():
    command = sys.argv[2:] + [os.path.abspath(sys.argv[1])]
    failed = 0
    for what, encode in ENCODINGS:
        status, out, err, answer = run(command, encode(SCRIPT))
        problems = []
        if status != 0:
            problems.append(f"exit {status}: {err!r}")
        if out.replace(b"\r\n", b"\n") != b"6\n":
            problems.append(f"printed {out!r}")
        if "日本語の文字".encode("utf-8") not in answer:
            problems.append(f"answer {answer!r}")
        status, out, err, answer = run(command, encode(FAILING))
        message = b"test.js:3: TypeError: cannot read property '\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e' of null"
        if status != 1 or err.replace(b"\r\n", b"\n") != b"k316js: " + message + b"\n":
            problems.append(f"the mistake: exit {status}, {err!r}")
        if answer != b"\xef\xbb\xbfh#" + message + b"\r\n":
            problems.append(f"the mistake's answer {answer!r}")
        print(("FAIL " if problems else "ok   ") + what)
        for p in problems:
            print("     " + p)
        failed += bool(problems)
    sys.exit(1 if failed else 0)


main()
