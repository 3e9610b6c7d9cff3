#!/usr/bin/env python3
"""The real k316.exe under Wine against bad input and failures: a read-only exchange file, a
host file of several hundred megabytes, clipboard text that looks binary or holds characters
outside the Basic Multilingual Plane, and placement files of garbage and of numbers far outside
the screen. Every time the tool ends, and the answer is whole or absent, never half written.

Runs on the session and cases of run_e2e.py.
Usage: robustness_e2e.py --exe path/to/k316.exe --gen path/to/k316gen.exe [unittest options]
"""
import os
import re
import stat
import subprocess
import sys
import time
from pathlib import Path

import run_e2e
from run_e2e import HOST_ANSI, MARK, NO_DATA_ANSI, K316Case, setUpModule, tearDownModule  # noqa: F401

GEN = None  # k316gen.exe, set by main()


class ReadOnlyExchangeFile(K316Case):
    """A read-only JWC_TEMP.TXT cannot be written, and Windows deletes no read-only file: the
    host's file stays as the host wrote it, whichever answer the tool tried to give."""

    def run_over_read_only_host_file(self, clipboard):
        self.write("JWC_TEMP.TXT", HOST_ANSI)
        host = self.folder / "JWC_TEMP.TXT"
        host.chmod(stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        self.run_k316(clipboard)
        self.assertEqual(self.read("JWC_TEMP.TXT"), HOST_ANSI)
        self.assertFalse(host.stat().st_mode & (stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))

    def test_clipboard_text(self):
        self.run_over_read_only_host_file("10 20\n30 40".encode("utf-8"))

    def test_empty_clipboard(self):
        self.run_over_read_only_host_file(None)


class LargeHostFile(K316Case):
    def test_host_file_of_300_megabytes(self):
        started = time.monotonic()
        subprocess.run(["wine", str(GEN), "300M", "ansi", "JWC_TEMP.TXT"], env=run_e2e.SESSION.env,
                       cwd=self.folder, check=True, timeout=300,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        generated = time.monotonic() - started
        size = (self.folder / "JWC_TEMP.TXT").stat().st_size
        self.assertGreater(size, 300 << 20)
        # The whole file is read into the library before the answer is written.
        self.run_k316(None)
        self.assertEqual(self.read("JWC_TEMP.TXT"), NO_DATA_ANSI)
        print(f"e2e: host file of {size / 1e6:.0f} MB generated in {generated:.1f} s, "
              f"read and answered in {self.seconds:.1f} s", file=sys.stderr)


class ClipboardText(K316Case):
    def hand_back(self, text):
        self.write("JWC_TEMP.TXT", HOST_ANSI)
        self.run_k316(text.encode("utf-8"))
        # X programs break lines with LF; Wine hands them to Windows programs as CR LF.
        return self.read("JWC_TEMP.TXT")

    def test_binary_looking_text_goes_back_whole(self):
        text = ("".join(chr(c) for c in range(1, 0x20)) + "\x7f" +
                "".join(chr(c) for c in range(0x80, 0x100)) +
                "a\ufeffb\ufffdc\uffffd\ue000e\u2028f\u0085g\r\r\n")
        self.assertEqual(self.hand_back(text),
                         MARK + text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8"))

    def test_text_with_surrogate_pairs_goes_back_whole(self):
        text = "𠮷野家 0 0 1 1\n😀 𝄞\n" + "\U0010FFFD" * 1000 + "\n" + "𩸽" * 20000
        self.assertEqual(self.hand_back(text), MARK + text.replace("\n", "\r\n").encode("utf-8"))

    def test_text_ends_at_its_first_nul(self):
        # Windows text on the clipboard ends at U+0000; what follows never reaches the tool.
        self.assertEqual(self.hand_back("12 34\x0056 78"), MARK + b"12 34")

    def test_bytes_that_are_no_utf8_arrive_as_replacement_characters(self):
        self.write("JWC_TEMP.TXT", HOST_ANSI)
        self.run_k316(b"ab\xed\xa0\x80cd\xff\xfe\xc0\xafef")
        answer = self.read("JWC_TEMP.TXT")
        self.assertTrue(answer.startswith(MARK))
        self.assertRegex(answer[len(MARK):].decode("utf-8"), "^ab\ufffd+cd\ufffd+ef$")


class PlacementFile(K316Case):
    """Garbage and numbers far outside the screen: each line still sets its value by the rule
    (a line that is no number sets 0); the window system keeps a window's position within its
    coordinates and its size between its smallest and largest window, and the file is written
    back with what the window then has."""

    def run_with_placement(self, data):
        self.write("k316.dat", data)
        self.write("JWC_TEMP.TXT", HOST_ANSI)
        self.run_k316(b"1 2")
        self.assertEqual(self.read("JWC_TEMP.TXT"), MARK + b"1 2")
        written = self.read("k316.dat")
        match = re.fullmatch(rb"\xef\xbb\xbf(-?\d+)\r\n(-?\d+)\r\n(\d+)\r\n(\d+)\r\n", written)
        self.assertIsNotNone(match, f"placement file written as {written!r}")
        left, top, width, height = (int(v) for v in match.groups())
        for v in (left, top):
            self.assertLessEqual(abs(v), 32768)
        # Xvfb's screen is 1024 x 768; the largest window is a little larger than the screen.
        self.assertTrue(0 < width <= 1100 and 0 < height <= 850, (width, height))
        return left, top, width, height

    def test_integer_extremes(self):
        self.run_with_placement(b"2147483647\r\n-2147483648\r\n2147483647\r\n-2147483648\r\n")

    def test_binary_garbage(self):
        left, top, _, _ = self.run_with_placement(bytes(range(256)) * 3)
        self.assertEqual((left, top), (0, 0))

    def test_unreadable_file_gives_the_defaults_and_is_replaced(self):
        # Opens, but its first read fails, for root as well.
        os.symlink("/proc/self/mem", self.folder / "k316.dat")
        self.write("JWC_TEMP.TXT", HOST_ANSI)
        self.run_k316(b"1 2")
        self.assertFalse((self.folder / "k316.dat").is_symlink())
        self.assertEqual(self.read("k316.dat"), run_e2e.DEFAULT_PLACEMENT)


def main():
    global GEN
    args = sys.argv[1:]
    if "--gen" not in args or args.index("--gen") + 1 >= len(args):
        sys.exit("usage: robustness_e2e.py --exe k316.exe --gen k316gen.exe [unittest options]")
    at = args.index("--gen")
    GEN = Path(args[at + 1]).resolve()
    del sys.argv[at + 1:at + 3]
    run_e2e.main()


if __name__ == "__main__":
    main()
