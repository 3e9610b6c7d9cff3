"""k316x svg of the floor plan, rendered by rsvg-convert, has its pixels where the drawing says:
a wall line, a filled column, the outline of a round column, and nothing of the hidden layer
until --all-layers draws it.

    svg_pixels.py K316X FLOOR_PLAN RSVG_CONVERT
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png import read_png  # noqa: E402

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)      # the columns: the special colour 8421504
PINK = (255, 128, 255)      # colour 9, the hidden layer's sketch lines


def render(k316x, plan, rsvg, folder, *options):
    svg = os.path.join(folder, "plan.svg")
    png = os.path.join(folder, "plan.png")
    subprocess.run([k316x, "svg", plan, "-o", svg, *options], check=True)
    subprocess.run([rsvg, "-f", "png", "-w", "800", "-o", png, svg], check=True)
    head = open(svg, encoding="utf-8").read(600)
    view = [float(v) for v in re.search(r'viewBox="([^"]+)"', head).group(1).split()]
    width, height, rows = read_png(png)

    def pixel(x, y):
        """The colours of the pixel at the drawing's point (x, y), y up, and its neighbours."""
        px = int((x - view[0]) / view[2] * width)
        py = int((-y - view[1]) / view[3] * height)
        return [rows[py + dy][px + dx][:3] for dy in (-1, 0, 1) for dx in (-1, 0, 1)]

    return pixel


def near(colour, expected, tolerance=60):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def main():
    k316x, plan, rsvg = sys.argv[1:4]
    if not rsvg:
        sys.exit("rsvg-convert is missing: scripts/setup installs librsvg2-bin")
    failures = []

    def expect(what, colours, expected):
        """White must be all around the point; a colour must be at it or a neighbour, since a
        thin line can fall between two pixels."""
        found = all(near(c, expected) for c in colours) if expected == WHITE else any(
            near(c, expected) for c in colours)
        if not found:
            failures.append("%s: %s, expected %s" % (what, colours, expected))

    with tempfile.TemporaryDirectory() as folder:
        shown = render(k316x, plan, rsvg, folder)
        expect("the wall from (0,0) to (8000,0), at (2500,0)", shown(2500, 0), BLACK)
        expect("the wall from (4000,0) to (4000,6000), at (4000,4500)", shown(4000, 4500), BLACK)
        expect("inside the column at (8000,0)", shown(8050, 50), GREY)
        expect("inside the column at (0,6000)", shown(-60, 6060), GREY)
        expect("the round column's outline at (4150,3000)", shown(4150, 3000), BLACK)
        expect("inside the round column at (4070,3020)", shown(4070, 3020), WHITE)
        expect("the room, away from every line, at (2000,2000)", shown(2000, 2000), WHITE)
        expect("the hidden layer's diagonal at (6000,4500)", shown(6000, 4500), WHITE)
        everything = render(k316x, plan, rsvg, folder, "--all-layers")
        expect("the diagonal with --all-layers at (6000,4500)", everything(6000, 4500), PINK)
    if failures:
        sys.exit("\n".join(failures))
    print("the picture's pixels are where the drawing puts them")


main()
