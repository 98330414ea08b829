#!/usr/bin/env python3
"""Reads every sample and every corpus file through a managed program that
uses only the published bindings (the Java or the C# ModelReport, given after
"--") and through morviply --json, and fails where they differ: the point,
polygon, corner and colour counts, the bounding box, whether the read
succeeded, and the message of a refused file. One read per file is also
cancelled at half its progress in both, which must stop at the same record.

Usage: compare_with_morviply.py --morviply PATH --samples DIR --corpus DIR
           -- REPORT-COMMAND...
"""

import argparse
import json
import math
import pathlib
import subprocess
import sys

COUNTS = ('points', 'polygons', 'corners', 'colors')

# The error types of morviply's report, and the managed classes they are
# thrown as.
ERROR_CLASSES = {'ReadError': 'PLY_ReadError', 'lexical_cast': 'BadLexicalCastException',
                 'MalformedValue': 'BadLexicalCastException'}

# A file of many records for the cancelled read.
CANCELLED_SAMPLE = 'sphere-points.ply'
CANCEL_AT = '50'


def number(value):
    return {'inf': math.inf, '-inf': -math.inf, 'nan': math.nan}.get(value, value) \
        if isinstance(value, str) else float(value)


def same_box(tool, managed):
    if tool is None or managed is None:
        return tool is None and managed is None
    pairs = zip((number(v) for corner in tool for v in corner),
                (number(v) for corner in managed for v in corner))
    return all(a == b or (math.isnan(a) and math.isnan(b)) for a, b in pairs)


def managed_class(tool_type):
    for part, name in ERROR_CLASSES.items():
        if part in tool_type:
            return name
    return None


def differences(tool, managed):
    found = []
    if bool(tool['read']) != bool(managed['read']):
        found.append(f"read: morviply {tool['read']}, managed {managed['read']}")
    tool_error, managed_error = tool['error'], managed['error']
    if (tool_error is None) != (managed_error is None):
        found.append(f'error: morviply {tool_error}, managed {managed_error}')
    elif tool_error is not None:
        expected = managed_class(tool_error['type'])
        if expected is None or not managed_error['type'].endswith(expected):
            found.append(f"error class: morviply {tool_error['type']}, managed {managed_error['type']}")
        if tool_error['message'] != managed_error['message']:
            found.append(f"message: morviply {tool_error['message']!r}, managed {managed_error['message']!r}")
    for key in COUNTS:
        if tool[key] != managed[key]:
            found.append(f'{key}: morviply {tool[key]}, managed {managed[key]}')
    if not same_box(tool['bbox'], managed['bbox']):
        found.append(f"bbox: morviply {tool['bbox']}, managed {managed['bbox']}")
    return found


def reports(command, files, tool=False):
    """One report a file; morviply's exit status tells how the reads went,
    the managed program's whether it ran."""
    result = subprocess.run(command + [str(f) for f in files], capture_output=True, text=True, check=False)
    if not tool and result.returncode != 0:
        sys.exit(f'{command[-1]} failed ({result.returncode}):\n{result.stdout}{result.stderr}')
    return [json.loads(line) for line in result.stdout.splitlines()]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--morviply', required=True)
    parser.add_argument('--samples', required=True, type=pathlib.Path)
    parser.add_argument('--corpus', required=True, type=pathlib.Path)
    parser.add_argument('report', nargs=argparse.REMAINDER)
    args = parser.parse_args()
    report = args.report[1:] if args.report[:1] == ['--'] else args.report

    files = sorted(args.samples.glob('*.ply'))
    corpus = sorted(args.corpus.glob('*.ply')) if args.corpus.is_dir() else []
    files += corpus

    failures = 0
    runs = [([], files), (['--cancel-at', CANCEL_AT], [args.samples / CANCELLED_SAMPLE])]
    for options, run_files in runs:
        managed = reports(report[:] + options, run_files)
        for path, managed_report in zip(run_files, managed):
            tool = reports([args.morviply, '--json', '--no-progress'] + options, [path], tool=True)[0]
            found = differences(tool, managed_report)
            if options and tool['read'] is not False:
                found.append(f'the read with {" ".join(options)} was not cancelled')
            if found:
                failures += 1
                print(f'DIFFERS: {path.name} {" ".join(options)}')
                for line in found:
                    print(f'  {line}')
        if len(managed) != len(run_files):
            failures += 1
            print(f'the managed program reported {len(managed)} of {len(run_files)} files')

    checked = len(files) + 1
    print(f'{checked - failures} of {checked} reads agree with morviply')
    if not corpus:
        print(f'corpus not found at {args.corpus}: only the samples were compared')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
