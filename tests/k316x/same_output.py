"""Runs a program and compares its standard output, byte for byte, with a file.

    same_output.py EXPECTED -- PROGRAM [ARGS...]
"""
import subprocess
import sys


def main():
    expected_path, separator, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    if separator != "--" or not command:
        sys.exit("usage: same_output.py EXPECTED -- PROGRAM [ARGS...]")
    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    expected = open(expected_path, "rb").read()
    if run.returncode != 0 or run.stdout != expected:
        sys.stderr.write("exit status %d\nstandard error:\n%s\n" %
                         (run.returncode, run.stderr.decode("utf-8", "replace")))
        sys.stderr.write("output:\n%s\nexpected:\n%s\n" %
                         (run.stdout.decode("utf-8", "replace"),
                          expected.decode("utf-8", "replace")))
        sys.exit(1)
    print("same output as %s" % expected_path)


main()
