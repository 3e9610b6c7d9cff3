#!/usr/bin/env python3
"""End-to-end tests of the real k316.exe under Wine, inside a private Xvfb display whose X
clipboard is set with xclip.

One Xvfb server and one fresh Wine prefix serve the whole run. Each case copies k316.exe into a
fresh folder with the files the host would leave there, puts its text on the X clipboard (or
leaves the clipboard without owner), runs the exe and compares the bytes of JWC_TEMP.TXT and of
the placement file k316.dat.

Usage: run_e2e.py --exe path/to/k316.exe [--ui-tests path/to/win32_ui_tests.exe]
                  [unittest options]
--ui-tests also runs the GoogleTest program of the Win32 window, which needs the display.
A missing Wine, Xvfb or xclip fails the run; nothing is skipped.
"""
import argparse
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

EXE = None      # set by main()
UI_TESTS = None  # the Win32 window tests, when given
SESSION = None  # the Xvfb display and the Wine prefix of this run

MARK = b"\xef\xbb\xbf"
NO_DATA = "h#クリップボード内にデータがありません。"
NO_DATA_ANSI = NO_DATA.encode("cp932") + b"\r\n"
NO_DATA_UTF8 = MARK + NO_DATA.encode("utf-8") + b"\r\n"
DEFAULT_PLACEMENT = MARK + b"50\r\n50\r\n320\r\n240\r\n"
# A host file as the host writes it without a mark: ANSI code page 932.
HOST_ANSI = "hq\r\nh#図面の線\r\n0 0 100 100\r\n".encode("cp932")
HOST_UTF8 = MARK + "hq\r\nh#図面の線\r\n0 0 100 100\r\n".encode("utf-8")
EXE_SECONDS = 120


class Session:
    """Xvfb on a free display and a Wine prefix made once, both removed at the end."""

    def __init__(self):
        missing = [t for t in ("wine", "wineserver", "wineboot", "Xvfb", "xclip")
                   if shutil.which(t) is None]
        if missing:
            raise RuntimeError("missing " + ", ".join(missing) + ": run scripts/setup")
        self.root = Path(tempfile.mkdtemp(prefix="k316-e2e-"))
        self.xvfb = None
        try:
            display = self._start_xvfb()
            self.env = dict(os.environ, DISPLAY=display, WINEPREFIX=str(self.root / "prefix"),
                            WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                            LC_ALL="ja_JP.UTF-8")
            self.env.pop("WAYLAND_DISPLAY", None)
            # First start of a prefix takes seconds; do it once, before any case.
            started = time.monotonic()
            subprocess.run(["wineboot", "--init"], env=self.env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
            self.wait_for_wine()
            print(f"e2e: Wine prefix ready in {time.monotonic() - started:.1f} s on {display}",
                  file=sys.stderr)
        except BaseException:
            self.close()
            raise

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        # -noreset: between two cases no client is left, and a server that resets then
        # refuses the next client for a moment.
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        return ":" + number.decode().strip()

    def wait_for_wine(self):
        """Waits until the prefix's wineserver has ended, so that the next start reads the X
        clipboard afresh instead of a copy the previous session kept."""
        subprocess.run(["wineserver", "-w"], env=self.env, check=False, timeout=120)

    def close(self):
        if hasattr(self, "env"):
            subprocess.run(["wineserver", "-k"], env=self.env, check=False,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self.xvfb is not None:
            self.xvfb.terminate()
            self.xvfb.wait(timeout=30)
        shutil.rmtree(self.root, ignore_errors=True)


def setUpModule():
    global SESSION
    SESSION = Session()


def tearDownModule():
    if SESSION is not None:
        SESSION.close()


class K316Case(unittest.TestCase):
    """One run of k316.exe in a fresh folder."""

    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="case-", dir=SESSION.root))
        shutil.copy(EXE, self.folder / "k316.exe")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def write(self, name, data):
        (self.folder / name).write_bytes(data)

    def read(self, name):
        return (self.folder / name).read_bytes()

    def run_k316(self, clipboard=None):
        """Runs the exe with clipboard (UTF-8 bytes) on the X clipboard, or with a clipboard
        that no program owns."""
        SESSION.wait_for_wine()
        owner = None
        if clipboard is not None:
            source = self.folder.parent / (self.folder.name + ".clip")
            source.write_bytes(clipboard)
            log = open(self.folder.parent / (self.folder.name + ".xclip"), "wb")
            # -quiet keeps xclip in the foreground, serving the selection until it is killed.
            owner = subprocess.Popen(
                ["xclip", "-selection", "clipboard", "-t", "UTF8_STRING", "-quiet", "-i",
                 str(source)],
                env=SESSION.env, stdout=log, stderr=log)
            log.close()
        try:
            self.assertEqual(self.clipboard_owned(expected=clipboard is not None),
                             clipboard is not None, self.xclip_report(owner))
            started = time.monotonic()
            subprocess.run(["wine", str(self.folder / "k316.exe")], env=SESSION.env,
                           cwd=self.folder, check=True, timeout=EXE_SECONDS,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.seconds = time.monotonic() - started
        finally:
            if owner is not None:
                owner.kill()
                owner.wait()
        self.assertEqual(sorted(p.name for p in self.folder.iterdir()),
                         ["JWC_TEMP.TXT", "k316.dat", "k316.exe"],
                         "no temporary file is left beside the answer")

    def clipboard_owned(self, expected):
        """Whether a program owns the X clipboard. xclip needs a moment to take it, so an owner
        that is expected is waited for."""
        deadline = time.monotonic() + (30 if expected else 0)
        while True:
            probe = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "TARGETS"],
                                   env=SESSION.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, timeout=30)
            if probe.returncode == 0 or time.monotonic() > deadline:
                return probe.returncode == 0
            time.sleep(0.05)

    def xclip_report(self, owner):
        if owner is None:
            return "a program owns the X clipboard although none should"
        log = (self.folder.parent / (self.folder.name + ".xclip")).read_bytes()
        return f"xclip does not own the X clipboard (exit {owner.poll()}, said {log!r})"


class HandBack(K316Case):
    def test_two_lines_from_the_x_clipboard_host_without_mark(self):
        # X programs break lines with LF; Wine hands them to Windows programs as CR LF.
        self.write("JWC_TEMP.TXT", HOST_ANSI)
        self.run_k316("10 20 線\n30 40 ～".encode("utf-8"))
        self.assertEqual(self.read("JWC_TEMP.TXT"), MARK + "10 20 線\r\n30 40 ～".encode("utf-8"))
        self.assertEqual(self.read("k316.dat"), DEFAULT_PLACEMENT)

    def test_two_lines_with_cr_lf_host_in_utf8(self):
        self.write("JWC_TEMP.TXT", HOST_UTF8)
        self.run_k316(b"10 20\r\n30 40")
        self.assertEqual(self.read("JWC_TEMP.TXT"), MARK + b"10 20\r\n30 40")

    def test_text_goes_back_unstripped(self):
        self.write("JWC_TEMP.TXT", HOST_ANSI)
        self.run_k316("  1 2\t\r\n\u3000\r\n".encode("utf-8"))
        self.assertEqual(self.read("JWC_TEMP.TXT"), MARK + "  1 2\t\r\n\u3000\r\n".encode("utf-8"))

    def test_no_host_file(self):
        self.run_k316(b"1 2")
        self.assertEqual(self.read("JWC_TEMP.TXT"), MARK + b"1 2")

    def test_empty_clipboard_host_without_mark(self):
        self.write("JWC_TEMP.TXT", HOST_ANSI)
        self.run_k316(None)
        self.assertEqual(self.read("JWC_TEMP.TXT"), NO_DATA_ANSI)

    def test_empty_clipboard_host_in_utf8(self):
        self.write("JWC_TEMP.TXT", HOST_UTF8)
        self.run_k316(None)
        self.assertEqual(self.read("JWC_TEMP.TXT"), NO_DATA_UTF8)

    def test_clipboard_of_blanks_tabs_and_ideographic_spaces(self):
        self.write("JWC_TEMP.TXT", HOST_ANSI)
        self.run_k316(" \t\u3000\n \u3000\t ".encode("utf-8"))
        self.assertEqual(self.read("JWC_TEMP.TXT"), NO_DATA_ANSI)

    def test_megabytes_of_clipboard_text_go_back_whole(self):
        lines = [f"{i}.5 {i * 2}.25 {i * 3} {i * 4} 線{i % 97} " + "x" * 60 for i in range(30000)]
        text = "\n".join(lines)
        self.write("JWC_TEMP.TXT", HOST_ANSI)
        self.run_k316(text.encode("utf-8"))
        answer = self.read("JWC_TEMP.TXT")
        expected = MARK + text.replace("\n", "\r\n").encode("utf-8")
        self.assertEqual(len(answer), len(expected))
        self.assertTrue(answer == expected, "the answer differs from the clipboard text")
        print(f"e2e: {len(expected) / 1e6:.1f} MB handed back in {self.seconds:.1f} s",
              file=sys.stderr)


class Placement(K316Case):
    def test_written_with_the_defaults_when_none_existed(self):
        self.run_k316(b"1 2")
        self.assertEqual(self.read("k316.dat"), DEFAULT_PLACEMENT)

    def test_restored_from_an_existing_file(self):
        placement = MARK + b"100\r\n120\r\n400\r\n300\r\n"
        self.write("k316.dat", placement)
        self.run_k316(b"1 2")
        self.assertEqual(self.read("k316.dat"), placement)

    def test_two_lines_keep_the_default_size(self):
        self.write("k316.dat", b"30\r\n40\r\n")
        self.run_k316(b"1 2")
        self.assertEqual(self.read("k316.dat"), MARK + b"30\r\n40\r\n320\r\n240\r\n")


class Win32Window(unittest.TestCase):
    def test_window_controls_dialog_keys_and_memo(self):
        if UI_TESTS is None:
            self.skipTest("no --ui-tests given")
        SESSION.wait_for_wine()
        result = subprocess.run(["wine", str(UI_TESTS)], env=SESSION.env, cwd=SESSION.root,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
        output = result.stdout.decode("utf-8", "replace")
        self.assertEqual(result.returncode, 0, output)
        print("e2e: " + output.strip().splitlines()[-1], file=sys.stderr)


def main():
    global EXE, UI_TESTS
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", required=True, type=Path)
    parser.add_argument("--ui-tests", type=Path)
    args, rest = parser.parse_known_args()
    EXE = args.exe.resolve()
    for exe in (EXE, args.ui_tests):
        if exe is not None and not exe.is_file():
            parser.error(f"no such file: {exe}")
    UI_TESTS = args.ui_tests.resolve() if args.ui_tests else None
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
