#!/usr/bin/env python3
"""k316js --preview on each script of examples/scripts, natively or as k316js.exe under Wine:
the host's file stays byte for byte, the answer goes to its own file, and rsvg-convert renders
the picture with the drawing as read in grey and the answer in colour where the script puts it.

    preview_pictures.py K316JS DRAWING SCRIPTS_FOLDER RSVG_CONVERT [EMULATOR...]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "k316x"))
from png import read_png  # noqa: E402

WHITE = (255, 255, 255)
GREY = (180, 180, 180)  # the drawing under the answer

# script, its arguments, and points (x, y, what is drawn there): "grey", the drawing as read;
# "colour", the answer.
CASES = [
    ("move.js", ["10", "5"], [(50, 0, "grey"), (60, 5, "colour")]),
    ("polygons.js", [], [(60, 50, "colour"), (50, 0, "colour")]),
    ("layers.js", [], [(50, 0, "grey"), (60, 5, "white")]),
]


def near(colour, expected, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def main():
    k316js, drawing, scripts, rsvg = sys.argv[1:5]
    emulator = sys.argv[5:]
    if not rsvg:
        sys.exit("rsvg-convert is missing: scripts/setup installs librsvg2-bin")
    failures = []
    for script, args, points in CASES:
        with tempfile.TemporaryDirectory() as work:
            shutil.copy(drawing, os.path.join(work, "JWC_TEMP.TXT"))
            shutil.copy(os.path.join(scripts, script), os.path.join(work, script))
            r = subprocess.run(emulator + [k316js, "--file", "JWC_TEMP.TXT", "--answer",
                                           "answer.txt", "--preview", "preview.svg", script] +
                               args, cwd=work, capture_output=True, timeout=120)
            if r.returncode != 0:
                failures.append("%s ended with %d: %s" % (script, r.returncode, r.stderr))
                continue
            with open(drawing, "rb") as a, open(os.path.join(work, "JWC_TEMP.TXT"), "rb") as b:
                if a.read() != b.read():
                    failures.append("%s: the host's file changed" % script)
            if not os.path.exists(os.path.join(work, "answer.txt")):
                failures.append("%s: no answer.txt" % script)
            svg = os.path.join(work, "preview.svg")
            png = os.path.join(work, "preview.png")
            subprocess.run([rsvg, "-f", "png", "-w", "800", "-o", png, svg], check=True)
            head = open(svg, encoding="utf-8").read(600)
            view = [float(v) for v in re.search(r'viewBox="([^"]+)"', head).group(1).split()]
            width, height, rows = read_png(png)
            for x, y, what in points:
                px = int((x - view[0]) / view[2] * width)
                py = int((-y - view[1]) / view[3] * height)
                around = [rows[py + dy][px + dx][:3] for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
                if what == "white":
                    found = all(near(c, WHITE) for c in around)
                elif what == "grey":
                    found = any(near(c, GREY) for c in around)
                else:
                    found = any(not near(c, WHITE) and not near(c, GREY) for c in around)
                if not found:
                    failures.append("%s at (%g, %g): %s, expected %s" % (script, x, y, around,
                                                                         what))
    if failures:
        sys.exit("\n".join(failures))
    print("each example's preview shows the drawing in grey and its answer in colour")


main()
