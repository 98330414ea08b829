"""morviply.exe with file and plug-in names outside ASCII.

Usage: wide_paths.py MORVIPLY_EXE SAMPLE_PLY [EMULATOR...]

Copies the sample under names in Latin, CJK and Cyrillic script into a folder
whose own name is not ASCII either, with a copy of the plug-in in another
such folder, and runs the program on them (through the emulator, Wine, when
one is given). Windows hands a program these names in UTF-16 alone; output
that goes to a pipe is UTF-8. Under Wine the program also runs on a terminal
(through script(1)), where Wine gives it a console whose code page, 437,
has no spelling for these names: they must reach the terminal all the same.
"""

import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

NAMES = ["café.ply", "立方体.ply", "куб с пробелом.ply"]


def run(command, folder):
    # Wine turns the arguments it is given into UTF-16 from the locale's
    # character set.
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run(command, cwd=folder, env=environment, capture_output=True, timeout=300)


def main():
    program, sample, emulator = sys.argv[1], sys.argv[2], sys.argv[3:]
    failures = []
    with tempfile.TemporaryDirectory() as temporary:
        folder = os.path.join(temporary, "modèles 模型")
        plugins = os.path.join(temporary, "プラグイン")
        os.makedirs(folder)
        os.makedirs(plugins)
        for name in NAMES:
            shutil.copyfile(sample, os.path.join(folder, name))
        plugin = os.path.join(plugins, "MorviPLY.dll")
        shutil.copyfile(os.path.join(os.path.dirname(program), "MorviPLY.dll"), plugin)

        # Relative names, and a plug-in named by its full path.
        result = run(emulator + [program, "--json", "--no-progress", "--plugin", plugin] + NAMES, folder)
        if result.returncode != 0:
            failures.append(f"--json exit status {result.returncode}: {result.stderr.decode(errors='replace')}")
        reports = [json.loads(line) for line in result.stdout.decode("utf-8").splitlines() if line.strip()]
        if [report.get("file") for report in reports] != NAMES:
            failures.append(f"--json reports the files {[r.get('file') for r in reports]}, not {NAMES}")
        for report in reports:
            if report.get("read") is not True or report.get("points") != 8:
                failures.append(f"{report.get('file')}: not read as the sample: {report}")

        # The text report names the file in UTF-8.
        result = run(emulator + [program, "--no-progress", NAMES[1]], folder)
        text = result.stdout.decode("utf-8", errors="replace")
        if result.returncode != 0 or NAMES[1] not in text:
            failures.append(f"text report, exit status {result.returncode}, does not name {NAMES[1]}:\n{text}")

        # A name that is not there is said to be missing, by its own name.
        result = run(emulator + [program, "--no-progress", "ça n'existe pas.ply"], folder)
        errors = result.stderr.decode("utf-8", errors="replace")
        if result.returncode == 0 or "ça n'existe pas.ply" not in errors:
            failures.append(f"a missing file, exit status {result.returncode}, said:\n{errors}")

        # On a console: the text report, and the progress bar alone (standard
        # output goes elsewhere).
        if emulator and shutil.which("script"):
            for what, arguments, redirection in [("the text report", ["--no-progress"], ""),
                                                 ("the progress bar", ["--progress", "--json"], " >/dev/null")]:
                command = shlex.join(emulator + [program] + arguments + [NAMES[1]]) + redirection
                result = run(["script", "--quiet", "--return", "--command", command, "/dev/null"], folder)
                # Without the terminal's cursor movements.
                shown = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", result.stdout.decode("utf-8", errors="replace"))
                if result.returncode != 0 or NAMES[1] not in shown:
                    failures.append(f"on a console, exit status {result.returncode}, {what} does not "
                                    f"show {NAMES[1]}:\n{shown}")

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"morviply read {len(NAMES)} files by names outside ASCII")


if __name__ == "__main__":
    main()
