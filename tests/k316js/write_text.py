#!/usr/bin/env python3
"""k316.writeText in the program as the host runs it, natively or as k316js.exe under Wine: the
bytes of each encoding and line break, and the names it refuses (the host's file, the script, a
device of Windows, a name with a folder), with the host's file and the script left as they were.

    write_text.py K316JS [EMULATOR...]
"""
import os
import subprocess
import sys
import tempfile

HOST = b"\xef\xbb\xbfhk 0\r\n0 0 10 10\r\n"
SCRIPT = r"""
k316.writeText('bom.csv', 'x,y\n点,1\n');
k316.writeText('plain.txt', 'a\r\nb\n', {encoding: 'utf-8', newline: 'lf'});
k316.writeText('ansi.txt', '点 ｱ\n', {encoding: 'ansi'});
['JWC_TEMP.TXT', 'test.js', 'NUL', 'COM1', 'aux.txt', '..\\out.txt', '../out.txt'].forEach(function (n) {
    try { k316.writeText(n, 'x'); print(n + ': written'); } catch (e) { print(n + ': refused'); }
});
"""
FILES = {
    "bom.csv": b"\xef\xbb\xbfx,y\r\n\xe7\x82\xb9,1\r\n",
    "plain.txt": b"a\nb\n",
    "ansi.txt": b"\x93\x5f \xb1\r\n",
}
REFUSED = ["JWC_TEMP.TXT", "test.js", "NUL", "COM1", "aux.txt", "..\\out.txt", "../out.txt"]


def main():
    command = sys.argv[2:] + [sys.argv[1]]
    failures = []
    with tempfile.TemporaryDirectory() as top:
        work = os.path.join(top, "work")
        os.mkdir(work)
        with open(os.path.join(work, "JWC_TEMP.TXT"), "wb") as f:
            f.write(HOST)
        with open(os.path.join(work, "test.js"), "w", encoding="utf-8") as f:
            f.write(SCRIPT)
        r = subprocess.run(command + ["--file", "JWC_TEMP.TXT", "test.js"], cwd=work,
                           capture_output=True, timeout=120)
        if r.returncode != 0:
            sys.exit("k316js ended with %d: %s" % (r.returncode, r.stderr))
        printed = r.stdout.decode("utf-8").replace("\r\n", "\n").splitlines()
        if printed != [n + ": refused" for n in REFUSED]:
            failures.append("printed %r" % printed)
        for name, expected in FILES.items():
            with open(os.path.join(work, name), "rb") as f:
                got = f.read()
            if got != expected:
                failures.append("%s: %r, expected %r" % (name, got, expected))
        with open(os.path.join(work, "JWC_TEMP.TXT"), "rb") as f:
            if f.read() != b"\xef\xbb\xbfhq\r\n":
                failures.append("the answer is not hq")
        with open(os.path.join(work, "test.js"), encoding="utf-8") as f:
            if f.read() != SCRIPT:
                failures.append("the script changed")
        if os.path.exists(os.path.join(top, "out.txt")):
            failures.append("out.txt was written beside the folder")
    if failures:
        sys.exit("\n".join(failures))
    print("writeText writes each encoding and refuses what it must")


main()
