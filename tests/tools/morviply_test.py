#!/usr/bin/env python3
"""Checks the morviply command-line host end to end: it runs the built
program on the bundled samples and on small files written here, and checks
its reports and exit statuses.

Usage: morviply_test.py MORVIPLY SAMPLES_FOLDER [unittest arguments], with
MORVIPLY_TYPE_KEYWORDS naming the table of type names that the build writes
(type-keywords.txt beside the tool's build files).
"""

import csv
import fcntl
import json
import os
import pathlib
import pty
import re
import resource
import select
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import unittest

import error_places
import exit_statuses

TOOL = None
SAMPLES = None
STATUS = None

# The keys of a report as the tool writes them (report_keys): plain, with
# --dump, with --header and --dump, and of the error object. The guide is
# checked against them (Guide).
KEYS = None
DUMP_KEYS = None
ALL_KEYS = None
ERROR_KEYS = None
GUIDE = pathlib.Path(__file__).resolve().parents[2] / "docs" / "morviply.md"


def unplaced(**fields):
    """An error object whose place is not known at all (a file that did not
    open)."""
    return {**fields, **{key: None for key in error_places.PLACE}}

# What each sample gives, worked out from its header. The prism's fourth to
# sixth vertex properties are its normals: the colour slots are bound by
# position and take no float, so its vertices carry no colour.
SAMPLE_COUNTS = {
    "cube.ply": dict(points=8, polygons=6, corners=24, colors=8, invalid_polygons=0,
                     polygon_sizes={"4": 6}, bbox=[[0, 0, 0], [1, 1, 1]], warnings=[]),
    "prism.ply": dict(points=10, polygons=7, corners=30, colors=0, invalid_polygons=0,
                      polygon_sizes={"4": 5, "5": 2},
                      warnings=['vertex: the colours that the file declares ("red", "green", '
                                '"blue") are not read: the vertices\' red, green, blue slots hold '
                                '"nx" (float), "ny" (float), "nz" (float), and the vertices get '
                                'no colour']),
    "sphere-points.ply": dict(points=100, polygons=0, corners=0, colors=100,
                              invalid_polygons=0, polygon_sizes={}, warnings=[]),
}


def reject_constant(name):
    raise ValueError(f"not JSON: {name}")


def run(*arguments):
    """Runs the tool; answers its exit status, its JSON objects (when the
    output is JSON) or its text, and its standard error."""
    done = subprocess.run([TOOL, *map(str, arguments)], capture_output=True, text=True,
                          timeout=60)
    if "--json" in arguments:
        lines = done.stdout.splitlines()
        # NaN and infinities must come as strings: JSON has no such numbers.
        return done.returncode, [json.loads(line, parse_constant=reject_constant)
                                 for line in lines], done.stderr
    return done.returncode, done.stdout, done.stderr


def report_keys(*options):
    """The keys of the report that the tool writes with `options`, and those
    of its error object: of a file that does not open, so that the error is
    there."""
    with tempfile.TemporaryDirectory() as folder:
        _, [report], _ = run("--json", *options, pathlib.Path(folder) / "missing.ply")
    return list(report), list(report["error"])


def float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


# A reader of the few PLY layouts that the samples use, independent of the
# plug-in, to compare its data with.
def type_codes():
    """The struct code of each type name that the reader knows, from its
    table written at build time (MORVIPLY_TYPE_KEYWORDS)."""
    codes = {(1, "signed"): "b", (1, "unsigned"): "B", (2, "signed"): "h", (2, "unsigned"): "H",
             (4, "signed"): "i", (4, "unsigned"): "I", (4, "float"): "f", (8, "float"): "d"}
    table = pathlib.Path(os.environ["MORVIPLY_TYPE_KEYWORDS"]).read_text()
    rows = [line.split() for line in table.splitlines()]
    return {name: codes[int(width), kind] for name, width, kind in rows}


TYPES = type_codes()


def read_ply(path):
    data = path.read_bytes()
    end = data.index(b"end_header\n") + len(b"end_header\n")
    elements = []
    body_format = None
    for line in data[:end].decode("ascii").splitlines():
        words = line.split()
        if words[0] == "format":
            body_format = words[1]
        elif words[0] == "element":
            elements.append((words[1], int(words[2]), []))
        elif words[0] == "property":
            elements[-1][2].append(words[1:-1])
    values = iter(data[end:].decode("ascii").split()) if body_format == "ascii" else None
    order = "<" if body_format == "binary_little_endian" else ">"
    offset = end

    def take(type_name):
        nonlocal offset
        if values is not None:
            word = next(values)
            return float32(float(word)) if type_name == "float" else int(word)
        code = order + TYPES[type_name]
        (value,) = struct.unpack_from(code, data, offset)
        offset += struct.calcsize(code)
        return value

    records = {}
    for name, count, properties in elements:
        records[name] = []
        for _ in range(count):
            record = []
            for types in properties:
                if types[0] == "list":
                    record.append([take(types[2]) for _ in range(take(types[1]))])
                else:
                    record.append(take(types[0]))
            records[name].append(record)
    return records


class ToolTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = pathlib.Path(folder.name)

    def write(self, name, content):
        path = self.folder / name
        path.write_bytes(content.encode("ascii") if isinstance(content, str) else content)
        return path

    def assertReport(self, report, **expected):
        for key, value in expected.items():
            self.assertEqual(report[key], value, key)


class Samples(ToolTest):
    def test_each_sample_reads_whole(self):
        for name, counts in SAMPLE_COUNTS.items():
            with self.subTest(name):
                status, reports, _ = run("--json", "--no-progress", SAMPLES / name)
                self.assertEqual(status, STATUS.Read)
                self.assertEqual(len(reports), 1)
                self.assertEqual(list(reports[0]), KEYS)
                self.assertReport(reports[0], file=str(SAMPLES / name), recognized=True,
                                  read=True, cancelled=False, error=None, parts=1, **counts)

    def test_bounding_box_is_that_of_the_points(self):
        for name in SAMPLE_COUNTS:
            with self.subTest(name):
                _, [report], _ = run("--json", "--dump", SAMPLES / name)
                columns = list(zip(*report["point_data"]))
                self.assertEqual(report["bbox"], [[min(c) for c in columns],
                                                  [max(c) for c in columns]])

    def test_one_line_per_file_in_command_line_order(self):
        names = ["sphere-points.ply", "cube.ply", "prism.ply"]
        status, reports, _ = run("--json", *(SAMPLES / n for n in names))
        self.assertEqual(status, STATUS.Read)
        self.assertEqual([r["file"] for r in reports], [str(SAMPLES / n) for n in names])
        self.assertEqual([r["points"] for r in reports], [100, 8, 10])


class Dump(ToolTest):
    def test_data_are_the_files_values(self):
        for name in SAMPLE_COUNTS:
            with self.subTest(name):
                records = read_ply(SAMPLES / name)
                vertices = records["vertex"]
                faces = [face[0] for face in records.get("face", [])]
                colored = all(isinstance(v[3], int) for v in vertices)
                _, [report], _ = run("--json", "--dump", SAMPLES / name)
                self.assertEqual(list(report), DUMP_KEYS)
                self.assertEqual(report["point_data"], [v[:3] for v in vertices])
                self.assertEqual(report["polygon_data"], faces)
                self.assertEqual(report["color_data"],
                                 [[float32(c / 255.0) for c in v[3:6]] + [1.0]
                                  for v in vertices] if colored else [])
                self.assertEqual(report["color_indices"],
                                 [i for face in faces for i in face] if colored else [])

    def test_numbers_read_back_to_the_same_value(self):
        path = self.write("special.ply", "ply\nformat ascii 1.0\nelement vertex 2\n"
                          "property float x\nproperty float y\nproperty float z\nend_header\n"
                          "nan inf -inf\n0.1 -2.5e-10 3.4028235e38\n")
        status, [report], _ = run("--json", "--dump", path)
        self.assertEqual(status, STATUS.Read)
        tenth, tiny, largest = float32(0.1), float32(-2.5e-10), float32(3.4028235e38)
        self.assertEqual(report["point_data"], [["nan", "inf", "-inf"], [tenth, tiny, largest]])
        # The bounding box passes over NaN.
        self.assertEqual(report["bbox"], [[tenth, tiny, "-inf"], [tenth, "inf", largest]])

    def test_polygons_are_reported_as_the_host_holds_them(self):
        path = self.write("odd.ply", "ply\nformat ascii 1.0\nelement vertex 3\n"
                          "property float x\nproperty float y\nproperty float z\n"
                          "element face 4\nproperty list uchar int vertex_indices\nend_header\n"
                          "0 0 0\n1 0 0\n0 1 0\n"
                          "3 0 1 2\n2 0 1\n3 0 1 7\n6 0 1 2 0 1 2\n")
        status, [report], _ = run("--json", "--dump", path)
        self.assertEqual(status, STATUS.Read)
        self.assertReport(report, polygons=4, corners=14, invalid_polygons=2,
                          polygon_sizes={"2": 1, "3": 2, "6": 1},
                          polygon_data=[[0, 1, 2], [0, 1], [0, 1, 7], [0, 1, 2, 0, 1, 2]])


class ExitStatus(ToolTest):
    MALFORMED = ("ply\nformat ascii 1.0\nelement vertex 3\n"
                 "property float x\nproperty float y\nproperty float z\nend_header\n"
                 "0 0 0\n1 1 1\n1 x 1\n")

    def test_usage_errors(self):
        for arguments in ([], ["--bogus", "a.ply"], ["--cancel-at", "101", "a.ply"],
                          ["--cancel-at", "half", "a.ply"], ["--cancel-at", "nan", "a.ply"],
                          ["--progress", "--no-progress", "a.ply"],
                          ["--fail-allocations", "header", "a.ply"],
                          ["-j", "0", "a.ply"], ["--jobs", "two", "a.ply"],
                          # The failing allocator is the whole process's.
                          ["-j", "2", "--fail-allocations", "read", "a.ply"],
                          ["--shard", "4/4", "a.ply"], ["--shard", "1", "a.ply"],
                          ["--shard", "-1/4", "a.ply"], ["--shard", "1/0", "a.ply"],
                          ["--shard", "1/4x", "a.ply"], ["--null", "a.ply"],
                          ["--files-from", self.folder / "missing.txt"]):
            with self.subTest(arguments):
                status, out, err = run(*arguments)
                self.assertEqual(status, STATUS.Usage)
                self.assertEqual(out, "")
                self.assertNotEqual(err, "")

    def test_plugin_that_does_not_load(self):
        status, out, err = run("--plugin", self.folder / "none.so", SAMPLES / "cube.ply")
        self.assertEqual(status, STATUS.Usage)
        self.assertEqual(out, "")
        self.assertIn("cannot load the plug-in", err)

    def test_missing_file_is_transferred_empty(self):
        path = self.folder / "missing.ply"
        status, [report], _ = run("--json", path)
        self.assertEqual(status, STATUS.NotRead)
        self.assertReport(report, recognized=True, read=False, cancelled=False,
                          error=unplaced(kind="cannot open", step="open", type=None,
                                         message="no such file"),
                          parts=1, points=0, polygons=0, polygon_sizes={}, bbox=None)

    def test_unrecognised_file_is_not_read(self):
        path = self.write("cube.txt", (SAMPLES / "cube.ply").read_bytes())
        status, [report], _ = run("--json", path)
        self.assertEqual(status, STATUS.NotRecognized)
        self.assertReport(report, recognized=False, read=None, error=None, parts=0, points=0,
                          bbox=None)

    def test_error_reports_its_type_and_message_and_keeps_the_records_before(self):
        truncated_header = (b"ply\nformat binary_little_endian 1.0\nelement vertex 2\n"
                            b"property float x\nproperty float y\nproperty float z\nend_header\n")
        unended = "ply\nformat ascii 1.0\nelement vertex 1\n"
        cases = [
            ("bad-token.ply", self.MALFORMED, "malformed value",
             "boost::wrapexcept<morvi::internal::PLYRM_MalformedValue>",
             'Element "vertex", record 3 of 3, property 2 "y" of type "float": '
             'the value "x" does not convert (line 10, byte offset 114)',
             [[0, 0, 0], [1, 1, 1]]),
            # Cut inside the second vertex, after its x.
            ("truncated.ply", truncated_header + struct.pack("<4f", 1, 2, 3, 4),
             "data ends early", "morvi::internal::PLYRM_ReadError",
             'Element "vertex", record 2 of 2, property 2 "y" of type "float": '
             f"the data ends before the value (byte offset {len(truncated_header) + 16})",
             [[1, 2, 3]]),
            ("unended-header.ply", unended, "malformed header", "morvi::internal::PLYRM_ReadError",
             f'Missing "end_header": the header does not end (byte offset {len(unended)})', []),
        ]
        for name, content, kind, error_type, message, points in cases:
            with self.subTest(name):
                status, [report], _ = run("--json", "--dump", self.write(name, content))
                self.assertEqual(status, STATUS.Error)
                self.assertEqual(list(report["error"]), ERROR_KEYS)
                self.assertEqual({key: report["error"][key] for key in ERROR_KEYS[:4]},
                                 {"kind": kind, "step": "read", "type": error_type,
                                  "message": message})
                self.assertReport(report, recognized=True, read=None, parts=1,
                                  points=len(points), point_data=points)

    # A regular file whose read fails: the loopback interface's speed, which
    # the system refuses to give (EINVAL), under a name the plug-in takes.
    UNREADABLE = pathlib.Path("/sys/class/net/lo/speed")

    @unittest.skipUnless(UNREADABLE.is_file(), "no sysfs here, so no file whose read fails")
    def test_a_read_that_fails_is_no_end_of_the_data(self):
        path = self.folder / "speed.ply"
        path.symlink_to(self.UNREADABLE)
        message = f"cannot read: {os.strerror(22)} (at byte 0 of {self.UNREADABLE.stat().st_size})"
        status, [report], _ = run("--json", path)
        self.assertEqual(status, STATUS.Error)
        self.assertEqual({key: report["error"][key] for key in ERROR_KEYS[:4]},
                         {"kind": "error", "step": "read", "type": "morvi::internal::Base_FileReadError",
                          "message": message})
        status, _, errors = run("--no-progress", path)
        self.assertEqual(status, STATUS.Error)
        self.assertIn(f"{path}: error: {message}\n", errors)

    def test_several_files_give_the_highest_status(self):
        bad = self.write("bad-token.ply", self.MALFORMED)
        unrecognised = self.write("notes.txt", "")
        cases = [
            ([SAMPLES / "cube.ply", self.folder / "missing.ply"], STATUS.NotRead),
            ([bad, self.folder / "missing.ply", SAMPLES / "cube.ply"], STATUS.Error),
            ([unrecognised, bad], STATUS.NotRecognized),
        ]
        for files, expected in cases:
            with self.subTest(files):
                status, reports, _ = run("--json", *files)
                self.assertEqual(status, expected)
                self.assertEqual(len(reports), len(files))


class Guide(ToolTest):
    """The guide's tables of exit statuses and of JSON keys, against the
    tool's own."""

    @staticmethod
    def table(title):
        """The body rows of the guide's table under the line `title`, each a
        list of its cells."""
        lines = GUIDE.read_text(encoding="utf-8").splitlines()
        rows = []
        for line in lines[lines.index(title) + 1:]:
            if line.startswith("|"):
                rows.append([cell.strip() for cell in line.strip().strip("|").split("|")])
            elif rows:
                break
        return rows[2:]

    def assertKeysAmong(self, keys, text):
        """The keys come, in their order, among the words in backquotes of
        `text`, which also gives the values that they take."""
        words = iter(re.findall(r"`([^`]+)`", text))
        self.assertTrue(all(key in words for key in keys), f"{keys} not in order in: {text}")

    def test_exit_statuses_are_the_tools(self):
        rows = self.table("Exit status (with several files, the highest met):")
        self.assertEqual([(int(number), meaning.replace("`", "")) for number, meaning in rows],
                         [(number, meaning) for number, _, meaning in exit_statuses.listed(TOOL)])

    def test_json_keys_are_the_tools_in_its_order(self):
        rows = self.table("JSON keys, in this order:")
        self.assertEqual([key for cell, _ in rows for key in re.findall(r"`([^`]+)`", cell)],
                         ALL_KEYS)
        values = {cell: value for cell, value in rows}
        self.assertKeysAmong(ERROR_KEYS, values["`error`"])
        _, [report], _ = run("--json", "--header", SAMPLES / "cube.ply")
        header = report["header"]
        element = header["elements"][0]
        self.assertKeysAmong(list(header) + list(element) + list(element["properties"][0]),
                             values["`header`"])


class Cancellation(ToolTest):
    def test_cancel_before_the_read(self):
        status, [report], _ = run("--json", "--cancel-at", "0", SAMPLES / "cube.ply")
        self.assertEqual(status, STATUS.NotRead)
        self.assertReport(report, read=False, cancelled=True, error=None, parts=1, points=0,
                          polygons=0)

    def test_cancel_midway_keeps_the_records_read(self):
        # The cube's eight vertices take the body's progress past 50 %.
        status, [report], _ = run("--json", "--cancel-at", "50", SAMPLES / "cube.ply")
        self.assertEqual(status, STATUS.NotRead)
        self.assertReport(report, read=False, error=None, parts=1, polygons=0)
        self.assertGreater(report["points"], 0)
        self.assertLess(report["points"], 8)

    def test_every_file_is_cancelled(self):
        status, reports, _ = run("--json", "--cancel-at", "0", SAMPLES / "cube.ply",
                                 SAMPLES / "prism.ply")
        self.assertEqual(status, STATUS.NotRead)
        self.assertEqual([r["read"] for r in reports], [False, False])


class HeldTool:
    """The tool run with its reads held (MORVIPLY_TEST_HOLD): each read of a
    file whose name holds `name` waits once its progress reaches `percent`
    (0: before the file is opened), so that a test knows where the reads
    are when it acts. A held read never goes on unless released; the tool
    must not wait for it."""

    def __init__(self, arguments, percent, name="", **options):
        held_read, held_write = os.pipe()
        release_read, self.release = os.pipe()
        env = dict(os.environ, MORVIPLY_TEST_HOLD=f"{percent} {held_write} {release_read} {name}")
        # Run from a background job, the tool would inherit Ctrl-C ignored.
        self.tool = subprocess.Popen([TOOL, *map(str, arguments)], env=env,
                                     pass_fds=(held_write, release_read),
                                     preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL),
                                     **{"stdout": subprocess.PIPE, "stderr": subprocess.PIPE, **options})
        os.close(held_write)
        os.close(release_read)
        self.held = held_read

    def wait_until_held(self, reads):
        """Returns once `reads` reads are held."""
        count = 0
        while count < reads:
            chunk = os.read(self.held, reads - count)
            if not chunk:
                raise AssertionError(f"{count} of {reads} reads were held before the tool ended")
            count += len(chunk)

    def release_one(self):
        os.write(self.release, b"r")

    def handled_ctrl_c(self):
        """Whether the tool's handler has taken a Ctrl-C: it then leaves
        SIGINT to its default action, which ends the program."""
        status = pathlib.Path(f"/proc/{self.tool.pid}/status").read_text()
        caught = int(re.search(r"^SigCgt:\s*([0-9a-f]+)$", status, re.M)[1], 16)
        return not caught & (1 << (signal.SIGINT - 1))

    def close(self):
        for descriptor in (self.held, self.release):
            os.close(descriptor)


class Interrupt(ToolTest):
    """Ctrl-C prints what the run has and ends the program at once, without
    waiting for the reads in progress: each is reported as cancelled, with
    how far it came."""

    def test_ctrl_c_reports_how_far_the_read_came_and_reads_no_further_file(self):
        count = 20000
        path = self.write("large.ply", ascii_vertices(count))
        body = len("1 2 3\n") * count
        size = path.stat().st_size
        # Held before the open (which the host cannot cancel), in the body,
        # and after the last record: the program ends without the read.
        cases = [(0, "open", lambda records: records == 0, "while opening the file"),
                 (50, "read", lambda records: 0 < records < count, "while reading"),
                 (100, "read", lambda records: records == count, "while reading")]
        for percent, step, records_fit, words in cases:
            with self.subTest(percent=percent):
                # One file at a time: the second is not started while the
                # first is read.
                held = HeldTool(["-j", "1", "--json", "--progress", path, SAMPLES / "cube.ply"], percent)
                self.addCleanup(held.close)
                held.wait_until_held(1)
                held.tool.send_signal(signal.SIGINT)
                out, err = (text.decode() for text in held.tool.communicate(timeout=60))
                self.assertEqual(held.tool.returncode, STATUS.Interrupted)
                [report] = [json.loads(line) for line in out.splitlines()]
                self.assertReport(report, file=str(path), read=False, cancelled=True, error=None,
                                  parts=None, points=None, bbox=None)
                stopped = report["stopped"]
                self.assertEqual((stopped["step"], stopped["record_count"], stopped["file_bytes"]),
                                 (step, count, size))
                self.assertTrue(records_fit(stopped["records"]), stopped)
                # The bytes that the records stand for: the header's, then the
                # body's share.
                self.assertAlmostEqual(stopped["bytes"], 0 if step == "open" else
                                       size - body + stopped["records"] * body / count, delta=1)
                # The bar is wiped, and never shows a read it did not see.
                self.assertNotIn("100.0%", err)
                self.assertRegex(err, r"\r *\r$")
                held = HeldTool(["-j", "1", path], percent, text=True)
                self.addCleanup(held.close)
                held.wait_until_held(1)
                held.tool.send_signal(signal.SIGINT)
                out, _ = held.tool.communicate(timeout=60)
                self.assertEqual(held.tool.returncode, STATUS.Interrupted)
                self.assertEqual(out.splitlines()[0], str(path))
                self.assertRegex(" ".join(out.split()),
                                 rf"^\S+ read cancelled by Ctrl-C after [0-9.e+-]+ m?s, {words}: "
                                 rf"\d+ of {count} records, (about )?\d+ of {size} bytes; "
                                 rf"the model is not converted$")

    @unittest.skipIf(os.environ.get("MORVIPLY_SANITIZED"),
                     "a sanitizer keeps a handler of its own on SIGINT, so that the tool's cannot be seen going")
    def test_a_second_ctrl_c_ends_the_program_at_once(self):
        # The first Ctrl-C comes while the tool prints a report that its
        # output, which nobody reads, cannot take: it cannot end the run, and
        # the second ends the program by the signal.
        dumped = self.write("dumped.ply", ascii_vertices(20000))
        held = HeldTool(["-j", "1", "--json", "--dump", dumped, self.write("held.ply", ascii_vertices(10))],
                        50, name="held")
        self.addCleanup(held.close)
        # The second file is read once the first one's report is made.
        held.wait_until_held(1)
        held.tool.send_signal(signal.SIGINT)
        # Two signals sent before the first is taken would be taken as one.
        while not held.handled_ctrl_c():
            self.assertIsNone(held.tool.poll(), "the first Ctrl-C ended the program")
        held.tool.send_signal(signal.SIGINT)
        held.tool.communicate(timeout=60)
        self.assertEqual(held.tool.returncode, -signal.SIGINT)


class TextReport(ToolTest):
    def test_figures_of_the_cube(self):
        status, out, err = run(SAMPLES / "cube.ply")
        self.assertEqual(status, STATUS.Read)
        self.assertEqual(err, "")
        lines = [" ".join(line.split()) for line in out.splitlines()]
        self.assertEqual(lines[0], str(SAMPLES / "cube.ply"))
        for line in ["points 8", "polygons 6 (6 of 4 vertices)", "colours 8",
                     "invalid polygons 0", "bounding box [0, 0, 0] to [1, 1, 1]"]:
            self.assertIn(line, lines)
        self.assertRegex(out, r"read +[0-9.e+-]+ m?s, [0-9.e+-]+ MB/s\n")
        self.assertRegex(out, r"conversion +[0-9.e+-]+ m?s\n")

    def test_failures_are_one_line_naming_the_file(self):
        bad = self.write("bad-token.ply", ExitStatus.MALFORMED)
        unrecognised = self.write("notes.txt", "")
        missing = self.folder / "missing.ply"
        cases = [
            (bad, STATUS.Error, "malformed value: "),
            (missing, STATUS.NotRead, "cannot open: no such file"),
            (unrecognised, STATUS.NotRecognized, "not a file that the plug-in reads"),
        ]
        for path, expected_status, text in cases:
            with self.subTest(path.name):
                status, out, err = run(path)
                self.assertEqual(status, expected_status)
                self.assertEqual(len(err.splitlines()), 1)
                self.assertTrue(err.startswith(f"morviply: {path}: "), err)
                self.assertIn(text, err)
                # The kind is told in words, never by a C++ type name.
                self.assertNotIn("::", err)

    def test_records_before_an_error_are_reported(self):
        status, out, _ = run(self.write("bad-token.ply", ExitStatus.MALFORMED))
        self.assertEqual(status, STATUS.Error)
        self.assertRegex(out, r"points +2\n")
        self.assertIn("failed after", out)

    def test_dump_lists_the_data(self):
        _, out, _ = run("--dump", SAMPLES / "cube.ply")
        lines = [" ".join(line.split()) for line in out.splitlines()]
        self.assertIn("point 7 [1, 1, 1]", lines)
        self.assertIn("polygon 5 1 3 7 5", lines)
        self.assertIn("colour 1 1 0 0 1", lines)


class Progress(ToolTest):
    def test_bar_on_standard_error_only(self):
        status, reports, err = run("--json", "--progress", SAMPLES / "prism.ply")
        self.assertEqual(status, STATUS.Read)
        self.assertEqual(len(reports), 1)
        self.assertIn("100.0%", err)
        self.assertIn("prism.ply", err)

    def test_a_cancelled_read_keeps_the_bar_where_it_stopped(self):
        # The read ends at once once cancelled: its progress then goes to
        # 100, which the bar must not show.
        path = self.write("large.ply", ascii_vertices(20000))
        status, _, err = run("--json", "--progress", "--cancel-at", "50", path)
        self.assertEqual(status, STATUS.NotRead)
        self.assertRegex(err, r" 50\.\d%")
        self.assertNotIn("100.0%", err)
        self.assertIn("converting the model", err)

    def test_no_bar_without_a_terminal(self):
        for arguments in (["--json"], ["--json", "--no-progress"]):
            with self.subTest(arguments):
                _, _, err = run(*arguments, SAMPLES / "prism.ply")
                self.assertEqual(err, "")


def ascii_vertices(count):
    """An ASCII file of `count` vertices, which takes a while to read when
    the count is large."""
    return ("ply\nformat ascii 1.0\n"
            f"element vertex {count}\nproperty float x\nproperty float y\n"
            "property float z\nend_header\n" + "1 2 3\n" * count)


def without_times(text):
    """The text report without its times, which change from run to run, and
    without the summary's sum of the reads on several threads."""
    text = re.sub(r" \([0-9.e+-]+ m?s of reads on \d+ threads\)$", "", text, flags=re.M)
    return re.sub(r"[0-9.e+-]+ (m?s|MB/s)", "TIME", text)


class Jobs(ToolTest):
    """-j N reads N files at a time; the output is that of one file after
    the other."""

    def assertSameAsOneAtATime(self, jobs, *arguments):
        """Runs the tool with -j `jobs` and with -j 1: the same status, the
        same JSON lines or the same text but for the times, the same errors.
        Answers the status, the output and the errors."""
        status, out, err = run("-j", jobs, *arguments)
        single_status, single_out, single_err = run("-j", 1, *arguments)
        self.assertEqual(status, single_status)
        if "--json" in arguments:
            self.assertEqual(out, single_out)
        else:
            self.assertEqual(without_times(out), without_times(single_out))
        self.assertEqual(err, single_err)
        return status, out, err

    def finished_last(self, *arguments):
        """Runs the tool with -j 4 and the progress line, its first file held
        until the line says that the other files are done, so that their
        reports wait for the first one's. Answers the output."""
        files = [argument for argument in arguments if str(argument).endswith(".ply")]
        held = HeldTool(["-j", 4, "--progress", *arguments], 50, name=files[0].name)
        self.addCleanup(held.close)
        done = f"{len(files) - 1}/{len(files)} files".encode()
        drawn = b""
        while done not in drawn:
            chunk = os.read(held.tool.stderr.fileno(), 4096)
            self.assertTrue(chunk, "the later files were never shown done")
            drawn += chunk
        held.release_one()
        out, _ = held.tool.communicate(timeout=60)
        self.assertEqual(held.tool.returncode, STATUS.Read)
        return out.decode()

    def test_reports_come_in_the_order_of_the_files(self):
        # The first file ends last: the reports of those after it wait.
        first = self.write("first.ply", ascii_vertices(3000))
        files = [first, SAMPLES / "cube.ply", SAMPLES / "prism.ply", SAMPLES / "sphere-points.ply",
                 SAMPLES / "cube.ply"]
        out = self.finished_last("--json", *files)
        self.assertEqual(out, subprocess.run([TOOL, "-j", "1", "--json", *map(str, files)], capture_output=True,
                                             text=True, timeout=60).stdout)
        reports = [json.loads(line) for line in out.splitlines()]
        self.assertEqual([r["file"] for r in reports], [str(f) for f in files])
        self.assertEqual([r["points"] for r in reports], [3000, 8, 10, 100, 8])
        out = self.finished_last(*files)
        self.assertEqual(without_times(out), without_times(run("-j", 1, *files)[1]))
        names = [line for line in out.splitlines() if not line.startswith(" ")]
        self.assertEqual(names[:-1], [str(f) for f in files])
        self.assertRegex(names[-1], r"^5 files: 5 read, 0 failed, 3126 points, 19 polygons, ")

    def test_each_report_is_that_of_its_own_file(self):
        # File i holds i vertices: a report that went to another file, or
        # two threads' lines run together, would show.
        files = [self.write(f"file-{i:03}.ply", ascii_vertices(i)) for i in range(200)]
        status, reports, _ = run("-j", 8, "--json", *files)
        self.assertEqual(status, STATUS.Read)
        self.assertEqual([(r["file"], r["points"]) for r in reports],
                         [(str(f), i) for i, f in enumerate(files)])

    def test_a_failing_file_among_good_ones(self):
        bad = self.write("bad-token.ply", ExitStatus.MALFORMED)
        missing = self.folder / "missing.ply"
        unrecognised = self.write("notes.txt", "")
        truncated = self.write("truncated.ply", ascii_vertices(3)[:-4])
        files = [SAMPLES / "cube.ply", bad, missing, unrecognised, SAMPLES / "prism.ply", truncated]
        status, reports, _ = self.assertSameAsOneAtATime(3, "--json", *files)
        self.assertEqual(status, STATUS.NotRecognized)
        self.assertEqual([r["file"] for r in reports], [str(f) for f in files])
        self.assertEqual([r["error"] and r["error"]["kind"] for r in reports],
                         [None, "malformed value", "cannot open", None, None, "data ends early"])
        status, out, err = self.assertSameAsOneAtATime(3, *files)
        self.assertEqual(status, STATUS.NotRecognized)
        self.assertEqual([line.split(": ")[1] for line in err.splitlines()],
                         [str(bad), str(missing), str(unrecognised), str(truncated)])
        self.assertRegex(out.splitlines()[-1], r"^6 files: 2 read, 4 failed, ")

    def test_ctrl_c_cancels_every_read_in_progress(self):
        # The first file is read whole; the next four are held in their
        # bodies, one on each thread, so that the last is never started.
        count = 20000
        held = [self.write(f"held-{i}.ply", ascii_vertices(count)) for i in range(4)]
        files = [SAMPLES / "cube.ply", *held, SAMPLES / "prism.ply"]
        for mode in (["--json"], []):
            with self.subTest(mode):
                tool = HeldTool(["-j", "4", "--progress", *mode, *files], 50, name="held-", text=True)
                self.addCleanup(tool.close)
                tool.wait_until_held(4)
                tool.tool.send_signal(signal.SIGINT)
                out, _ = tool.tool.communicate(timeout=60)
                self.assertEqual(tool.tool.returncode, STATUS.Interrupted)
                if mode:
                    reports = [json.loads(line) for line in out.splitlines()]
                    self.assertEqual([r["file"] for r in reports], [str(f) for f in files[:5]])
                    self.assertReport(reports[0], read=True, stopped=None, points=8)
                    for report in reports[1:]:
                        self.assertReport(report, read=False, cancelled=True, error=None, points=None)
                        self.assertEqual(report["stopped"]["step"], "read")
                        self.assertLess(report["stopped"]["records"], count)
                else:
                    names = [line for line in out.splitlines() if not line.startswith(" ")]
                    self.assertEqual(names[:-1], [str(f) for f in files[:5]])
                    self.assertRegex(names[-1], r"^6 files: 1 read, 0 failed, 4 cancelled, 1 not read, "
                                                r"8 points, 6 polygons, ")

    def test_files_are_read_on_the_threads_that_could_start(self):
        # Three of eight threads start (MORVIPLY_TEST_THREADS, as on a system
        # out of threads): they read every file, and the tool says so once.
        files = [SAMPLES / "cube.ply", SAMPLES / "prism.ply", self.folder / "missing.ply"] * 5
        done = subprocess.run([TOOL, "-j", "8", "--json", *map(str, files)], capture_output=True, text=True,
                              timeout=60, env=dict(os.environ, MORVIPLY_TEST_THREADS="3"))
        self.assertEqual(done.returncode, STATUS.NotRead, done.stderr)
        self.assertEqual([json.loads(line)["file"] for line in done.stdout.splitlines()], list(map(str, files)))
        self.assertEqual(done.stderr, "morviply: 3 of 8 threads started (Resource temporarily unavailable): "
                                      "reading 3 files at a time\n")
        # Not even one thread: an error, before any file.
        done = subprocess.run([TOOL, "--json", *map(str, files)], capture_output=True, text=True, timeout=60,
                              env=dict(os.environ, MORVIPLY_TEST_THREADS="0"))
        self.assertEqual((done.returncode, done.stdout), (STATUS.Error, ""))
        self.assertRegex(done.stderr, r"^morviply: cannot start a thread to read the files; .+: "
                                      r"Resource temporarily unavailable\n$")

    def test_one_progress_line_for_the_run(self):
        files = [self.write("large.ply", ascii_vertices(1000000)), SAMPLES / "cube.ply",
                 SAMPLES / "prism.ply"]
        done = subprocess.run([TOOL, "-j", "2", "--json", "--progress", *map(str, files)],
                              capture_output=True, timeout=60)
        self.assertEqual(done.returncode, STATUS.Read)
        self.assertEqual(len(done.stdout.splitlines()), 3)
        err = done.stderr.decode()
        self.assertIn("/3 files", err)
        # Not a bar per file: no file is named, and the line is redrawn in
        # place, never ended, and wiped at the end.
        self.assertNotIn("large.ply", err)
        self.assertNotIn("\n", err)
        self.assertRegex(err, r"\r *\r$")

    @unittest.skipIf(os.environ.get("MORVIPLY_SANITIZED"),
                     "a sanitizer's allocator keeps freed memory back")
    def test_memory_holds_no_more_than_the_reads_in_progress(self):
        # While the first file is read, the other thread reads the second
        # over and over: each model is to go once its report is made, not
        # wait for the first file's.
        slow = self.write("slow.ply", ascii_vertices(1500000))
        count = 200000
        fast = self.write("fast.ply", ("ply\nformat binary_little_endian 1.0\n"
                                       f"element vertex {count}\nproperty float x\n"
                                       "property float y\nproperty float z\nend_header\n").encode()
                          + struct.pack("<3f", 1, 2, 3) * count)

        def peak(copies):
            # The first file is held until the progress line says that the
            # others are done.
            held = HeldTool(["-j", "2", "--json", "--progress", slow, *[fast] * copies], 50, name="slow",
                            stdout=subprocess.DEVNULL)
            self.addCleanup(held.close)
            drawn = b""
            while f"{copies}/{copies + 1} files".encode() not in drawn:
                chunk = os.read(held.tool.stderr.fileno(), 4096)
                self.assertTrue(chunk, "the other files were never shown done")
                drawn += chunk
            held.release_one()
            while os.read(held.tool.stderr.fileno(), 4096):
                pass
            _, status, usage = os.wait4(held.tool.pid, 0)
            held.tool.returncode = os.waitstatus_to_exitcode(status)
            held.tool.stderr.close()
            self.assertEqual(held.tool.returncode, STATUS.Read)
            return usage.ru_maxrss * 1024

        # Twelve models of 200 000 points held at once would take 50 MB more.
        self.assertLess(peak(12) - peak(1), 20e6)

    def test_output_of_the_corpus_is_that_of_one_file_at_a_time(self):
        if CORPUS is None:
            self.skipTest("no corpus")
        files = sorted(CORPUS.glob("*.ply"))
        self.assertEqual(len(files), 125)
        self.assertSameAsOneAtATime(4, "--json", *files)
        self.assertSameAsOneAtATime(4, *files)


class FileNames(ToolTest):
    @unittest.skipIf(sys.platform == "win32", "Windows names are UTF-16, never bare bytes")
    def test_name_that_is_not_utf8_is_read(self):
        # Latin-1 "café.ply": the byte 0xE9 is no UTF-8, and Linux allows it.
        path = bytes(self.folder) + b"/caf\xe9.ply"
        with open(path, "wb") as file:
            file.write((SAMPLES / "cube.ply").read_bytes())
        done = subprocess.run([TOOL, "--json", "--no-progress", path], capture_output=True,
                              timeout=60)
        self.assertEqual(done.returncode, STATUS.Read, done.stderr)
        self.assertIn(b'"read":true', done.stdout.replace(b" ", b""))


CORPUS = None

# Corpus files whose colours the reader does not take as the file means
# them: normals, texture coordinates or a confidence value stand where it
# reads red, green, blue, or the colours are floats; and one whose colour is
# read from (flags, red, green).
HIDDEN_COLOUR_LOSS = [
    "LuxCoreRender__LuxCore__pyunittests__resources__scenes__simple__simple-mat-back2.ply",
    "LuxCoreRender__LuxCore__scenes__bump__mat_light_interp.ply",
    "LuxCoreRender__LuxCore__scenes__classroom__rubber.ply",
    "LuxCoreRender__LuxCore__scenes__luxball__luxball-light1.ply",
    "PDAL__PDAL__test__data__ply__text_extradim.ply",
    "assimp__assimp__test__models__PLY__float-color.ply",
    "assimp__assimp__test__models__PLY__pond.0.ply",
    "daavoo__pyntcloud__tests__data__diamond_ascii.ply",
    "daavoo__pyntcloud__tests__data__diamond_ascii_vertex_index.ply",
    "google__draco__testdata__Box.ply",
    "google__draco__testdata__delim_test.ply",
    "mikedh__trimesh__models__multi.ply",
    "pyvista__vtk-data__Data__horse.ply",
]
BONE = "cnr-isti-vclab__PyMeshLab__pymeshlab__tests__sample_meshes__bone.ply"

VERTEX_HEADER = "ply\nformat ascii 1.0\nelement vertex 1\n{}end_header\n{}\n"


def vertex_file(properties, values):
    """An ASCII file of one vertex with the given "TYPE NAME" properties."""
    lines = "".join(f"property {p}\n" for p in properties)
    return VERTEX_HEADER.format(lines, values)


class FileLists(ToolTest):
    """--files-from reads the files of a list, as it is written; --shard K/N
    reads the Kth of N parts of the whole list."""

    def files(self):
        """Files whose names a list must take as written: spaces, non-ASCII,
        a file that does not open."""
        names = ["plain.ply", "two words.ply", "caf\u00e9 \u4e09.ply", "missing.ply"]
        files = [self.folder / name for name in names]
        for path, sample in zip(files[:3], ["cube.ply", "prism.ply", "sphere-points.ply"]):
            path.write_bytes((SAMPLES / sample).read_bytes())
        return [*files, SAMPLES / "cube.ply"]

    def listed(self, *arguments, list_bytes):
        """Runs the tool with `list_bytes` on standard input; answers the
        status, the JSON reports and standard error."""
        done = subprocess.run([TOOL, "--json", *map(str, arguments)], input=list_bytes,
                              capture_output=True, timeout=60)
        return (done.returncode, [json.loads(line) for line in done.stdout.splitlines()],
                done.stderr.decode())

    def test_a_list_gives_the_reports_of_the_same_files_as_arguments(self):
        files = self.files()
        status, expected, _ = run("--json", "-j", 1, *files)
        names = [os.fsencode(f) for f in files]
        for separator, options in ((b"\n", []), (b"\0", ["--null"])):
            for jobs in (1, 3):
                with self.subTest(separator=separator, jobs=jobs):
                    # A last path without its separator is read too.
                    listed_status, reports, _ = self.listed(
                        "-j", jobs, "--files-from", "-", *options,
                        list_bytes=separator.join(names))
                    self.assertEqual(listed_status, status)
                    self.assertEqual([r.pop("position") for r in reports], list(range(len(files))))
                    self.assertEqual(reports, expected)
        # Files of the command line come first; an empty line names no file.
        list_file = self.write("list.txt", b"\n".join(names[1:]) + b"\n\n")
        _, reports, _ = run("--json", "--files-from", list_file, files[0])
        self.assertEqual([(r["file"], r["position"]) for r in reports],
                         [(str(f), i) for i, f in enumerate(files)])

    def test_shards_read_every_file_once_in_list_order(self):
        # The list names the cube twice: each keeps its own position.
        files = self.files() + [SAMPLES / "prism.ply"] * 3
        names = b"\n".join(os.fsencode(f) for f in files[2:]) + b"\n"
        _, whole, _ = self.listed("-j", 1, "--files-from", "-", *files[:2], list_bytes=names)
        merged = []
        for shard in range(4):
            with self.subTest(shard=shard):
                _, reports, _ = self.listed("-j", 2, "--shard", f"{shard}/4", "--files-from", "-",
                                            *files[:2], list_bytes=names)
                self.assertEqual([r["position"] for r in reports],
                                 list(range(shard, len(files), 4)))
                merged += reports
                done = subprocess.run([TOOL, "--shard", f"{shard}/4", "--files-from", "-",
                                       *map(str, files[:2])], input=names, capture_output=True,
                                      timeout=60)
                self.assertRegex(done.stdout.decode().splitlines()[-1],
                                 rf"^shard {shard} of 4, {len(reports)} files: ")
        self.assertEqual(sorted(merged, key=lambda r: r["position"]), whole)

    def test_a_list_that_does_not_read(self):
        for name, make in (("missing.txt", lambda path: None), ("folder", os.mkdir)):
            with self.subTest(name):
                path = self.folder / name
                make(path)
                status, out, err = run("--files-from", path, SAMPLES / "cube.ply")
                self.assertEqual(status, STATUS.Usage)
                self.assertEqual(out.splitlines()[:1], [] if name == "missing.txt" else [str(SAMPLES / "cube.ply")])
                self.assertRegex(err, rf"^morviply: the list of files {re.escape(str(path))} "
                                      r"(does not open|cannot be read on after 0 paths): ")

    def test_progress_counts_the_files_of_a_list(self):
        # The list's length is known only at its end: files done, no bar.
        names = f"{SAMPLES / 'cube.ply'}\n{SAMPLES / 'prism.ply'}\n".encode()
        done = subprocess.run([TOOL, "--json", "--progress", "-j", "2", "--files-from", "-"],
                              input=names, capture_output=True, timeout=60)
        self.assertEqual(done.returncode, STATUS.Read)
        err = done.stderr.decode()
        self.assertIn("2 files done, 0 reading", err)
        self.assertNotIn("%", err)
        self.assertRegex(err, r"\r *\r$")

    def first_line(self, tool):
        """The first line of the tool's output; a tool that waits for the
        end of its list writes none, and fails here rather than hang."""
        ready, _, _ = select.select([tool.stdout], [], [], 60)
        if not ready:
            tool.kill()
            tool.communicate()
            self.fail("no report while the list was still being written")
        return tool.stdout.readline()

    def test_the_first_file_is_read_before_the_list_ends(self):
        # The first report comes while the list's writer still holds the
        # pipe open: the tool reads as the list comes, not after its end.
        tool = subprocess.Popen([TOOL, "--json", "-j", "4", "--files-from", "-"],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        tool.stdin.write(f"{SAMPLES / 'cube.ply'}\n".encode())
        tool.stdin.flush()
        first = json.loads(self.first_line(tool))
        self.assertReport(first, file=str(SAMPLES / "cube.ply"), position=0, read=True)
        out, _ = tool.communicate(f"{SAMPLES / 'prism.ply'}\n".encode(), timeout=60)
        self.assertEqual(tool.returncode, STATUS.Read)
        self.assertEqual([json.loads(line)["position"] for line in out.splitlines()], [1])

    def test_ctrl_c_while_the_list_is_silent(self):
        tool = subprocess.Popen([TOOL, "--files-from", "-"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        tool.stdin.write(f"{SAMPLES / 'cube.ply'}\n".encode())
        tool.stdin.flush()
        # Once the first report is out, the tool waits for the next path.
        self.assertEqual(self.first_line(tool).decode(), f"{SAMPLES / 'cube.ply'}\n")
        # The pipe stays open: the tool ends on the signal, not on the list's end.
        tool.send_signal(signal.SIGINT)
        try:
            tool.wait(timeout=60)
        except subprocess.TimeoutExpired:
            tool.kill()
            tool.wait()
            self.fail("Ctrl-C did not end the wait for the list")
        out = tool.stdout.read().decode()
        tool.stdin.close()
        tool.stdout.close()
        tool.stderr.close()
        self.assertEqual(tool.returncode, STATUS.Interrupted)
        self.assertRegex(out.splitlines()[-1], r"^1 files: 1 read, 0 failed, ")


class Header(ToolTest):
    def listing(self, content, name="file.ply"):
        status, [report], _ = run("--json", "--header", self.write(name, content))
        return status, report["header"]

    def test_normals_and_an_element_of_another_name(self):
        content = ("ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
                   "property float z\nproperty float nx\nproperty float ny\nproperty float nz\n"
                   "property uchar red\nproperty uchar green\nproperty uchar blue\n"
                   "element material 1\nproperty uchar diffuse_red\n"
                   "element face 1\nproperty list uchar int vertex_indices\nend_header\n"
                   "0 0 0 0 0 1 255 0 0\n7\n1 0\n")
        status, header = self.listing(content)
        self.assertEqual(status, STATUS.Read)
        self.assertEqual(header["format"], "ascii")
        vertex, material, face = header["elements"]
        self.assertEqual((vertex["name"], vertex["count"], vertex["use"]), ("vertex", 1, "read"))
        self.assertEqual([(p["name"], p["type"], p["use"], p["slot"]) for p in vertex["properties"]],
                         [("x", "float", "x", None), ("y", "float", "y", None),
                          ("z", "float", "z", None),
                          ("nx", "float", "passed over", "red"),
                          ("ny", "float", "passed over", "green"),
                          ("nz", "float", "passed over", "blue"),
                          ("red", "uchar", "passed over", None),
                          ("green", "uchar", "passed over", None),
                          ("blue", "uchar", "passed over", None)])
        self.assertEqual((material["name"], material["use"]), ("material", "passed over"))
        self.assertEqual([p["use"] for p in material["properties"]], ["passed over"])
        self.assertEqual([(p["type"], p["use"]) for p in face["properties"]],
                         [("list uchar int", "vertex indices")])

        status, out, _ = run("--header", self.write("file.ply", content))
        lines = [" ".join(line.split()) for line in out.splitlines()]
        for line in ["header format ascii", "element vertex 1 read",
                     "1 float x x", "4 float nx passed over: bound to red, but the vertices take "
                     "no colour from it", "7 uchar red passed over",
                     "element material 1 passed over: the reader reads no element of this name",
                     "1 list uchar int vertex_indices vertex indices"]:
            self.assertIn(line, lines)

    def test_every_slot_of_every_element(self):
        content = ("ply\nformat ascii 1.0\n"
                   "element multi_texture_vertex 0\nproperty int a\nproperty float b\n"
                   "property float c\n"
                   "element multi_texture_face 0\nproperty int d\nproperty int e\n"
                   "property list uchar int f\n"
                   "element face 0\nproperty list uchar int g\nproperty list uchar float h\n"
                   "property list uchar float i\nend_header\n")
        status, header = self.listing(content)
        self.assertEqual(status, STATUS.Read)
        self.assertEqual([[p["use"] for p in e["properties"]] for e in header["elements"]],
                         [["first value", "second value", "third value"],
                          ["first value", "second value", "list"],
                          ["vertex indices", "second list", "third list"]])

    def test_a_refusal_is_shown_where_it_applies(self):
        header_text = ("ply\nformat binary_little_endian 1.0\nelement vertex 1\n"
                       "property double x\nproperty float y\nproperty float z\nend_header\n")
        status, header = self.listing(header_text.encode() + struct.pack("<dff", 1, 2, 3))
        self.assertEqual(status, STATUS.Error)
        [vertex] = header["elements"]
        self.assertEqual(vertex["use"], "refused")
        x = vertex["properties"][0]
        self.assertEqual(x["use"], "refused")
        self.assertIn('"x"', x["reason"])

    def test_a_comment_line_is_shown_in_the_slot_it_takes(self):
        content = ("ply\nformat ascii 1.0\nelement vertex 1\ncomment made by hand\nproperty float x\n"
                   "property float y\nproperty float z\nend_header\n0 0 0\n")
        status, header = self.listing(content)
        self.assertEqual(status, STATUS.Error)
        [vertex] = header["elements"]
        self.assertIn("no property line declares x: line 1 of the element is a comment line", vertex["reason"])
        comment, x, y, _ = vertex["properties"]
        self.assertEqual((comment["type"], comment["slot"]), ("comment", "x"))
        self.assertEqual((x["name"], x["use"], y["use"]), ("x", "y", "z"))
        _, out, _ = run("--header", self.write("file.ply", content))
        self.assertRegex(out, r"\n +-  comment \(comment line\) +passed over: a comment line takes the line of x")
        self.assertRegex(out, r"\n +1  float x +y\n")

    def test_a_scalar_line_where_a_list_is_read_is_passed_over(self):
        content = ("ply\nformat ascii 1.0\nelement vertex 0\nproperty float x\nproperty float y\n"
                   "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                   "property int flags\nend_header\n3 0 1 2 7\n")
        status, header = self.listing(content)
        self.assertEqual(status, STATUS.Read)
        flags = header["elements"][1]["properties"][1]
        self.assertEqual((flags["use"], flags["slot"], flags["reason"]),
                         ("passed over", "second list",
                          "a scalar line stands where the second list is read: the line is "
                          "passed over and the second list stays empty"))

    def test_header_that_does_not_parse_is_null(self):
        status, header = self.listing("ply\nformat ascii 1.0\nelement vertex -1\nend_header\n")
        self.assertEqual(status, STATUS.Error)
        self.assertIsNone(header)

    def test_no_header_key_without_the_option(self):
        _, [report], _ = run("--json", SAMPLES / "cube.ply")
        self.assertNotIn("header", report)


class Warnings(ToolTest):
    def warnings(self, content):
        _, [report], _ = run("--json", self.write("file.ply", content))
        return report["warnings"]

    def test_names_against_slots(self):
        cases = [
            ("matching names", ["float x", "float y", "float z", "uchar red", "uchar green",
                                "uchar blue", "uchar alpha"], "0 0 0 1 2 3 4", []),
            ("no colour", ["float x", "float y", "float z"], "0 0 0", []),
            ("a colour read from a property named otherwise",
             ["float x", "float y", "float z", "int flags", "uchar red", "uchar green",
              "uchar blue"], "0 0 0 0 1 2 3",
             ['vertex: red, green, blue are read from "flags", "red", "green" '
              '(properties 4, 5, 6)']),
            ("float colours",
             ["float x", "float y", "float z", "float red", "float green", "float blue"],
             "0 0 0 1 1 1",
             ['vertex: the colours that the file declares ("red", "green", "blue") are not '
              'read: the vertices\' red, green, blue slots hold "red" (float), "green" (float), '
              '"blue" (float), and the vertices get no colour']),
            ("coordinates named otherwise", ["float a", "float b", "float c"], "0 0 0",
             ['vertex: x, y, z are read from "a", "b", "c" (properties 1, 2, 3)']),
        ]
        for name, properties, values, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.warnings(vertex_file(properties, values)), expected)

    def test_colours_of_faces_are_not_read(self):
        content = ("ply\nformat ascii 1.0\nelement vertex 0\nproperty float x\nproperty float y\n"
                   "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                   "property uchar red\nproperty uchar green\nproperty uchar blue\nend_header\n"
                   "0 1 2 3\n")
        self.assertEqual(self.warnings(content),
                         ['face: the colours that the file declares ("red", "green", "blue") '
                          'are not read'])

    def test_elements_without_records_lose_nothing(self):
        properties = ["float x", "float y", "float z", "float red", "float green", "float blue"]
        content = vertex_file(properties, "").replace("element vertex 1", "element vertex 0")
        self.assertEqual(self.warnings(content), [])

    def test_records_of_an_element_passed_over(self):
        content = ("ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                   "property float z\nelement tristrips 1\nproperty list int int vertex_indices\n"
                   "element material 0\nproperty uchar red\nend_header\n0 0 0\n1 0 0\n0 1 0\n"
                   "4 0 1 2 -1\n")
        self.assertEqual(self.warnings(content),
                         ['element "tristrips", 1 record, is passed over: the reader reads vertex '
                          'and face elements'])
        if CORPUS is not None:
            _, [igea], _ = run("--json", CORPUS / "alecjacobson__common-3d-test-models__data__igea.ply")
            self.assertEqual(igea["polygons"], 0)
            self.assertIn('element "tristrips", 1 record, is passed over: the reader reads vertex '
                          'and face elements', igea["warnings"])

    def test_header_that_reads_otherwise_than_it_looks(self):
        # A count is read by its leading digits, and a format that no reader
        # knows leaves a file without records empty: both read, with a word.
        xyz = "property float x\nproperty float y\nproperty float z\n"
        cases = [
            ("a count with more than digits", f"ply\nformat ascii 1.0\nelement vertex 0x10\n{xyz}end_header\n",
             ['vertex: the count "0x10" is read as 0, its leading digits; write the count as digits alone']),
            ("a count of a float", f"ply\nformat ascii 1.0\nelement vertex 1.0\n{xyz}end_header\n0 0 0\n",
             ['vertex: the count "1.0" is read as 1, its leading digits; write the count as digits alone']),
            ("plain counts", f"ply\nformat ascii 1.0\nelement vertex 1\n{xyz}end_header\n0 0 0\n", []),
            ("an unknown format without records",
             f"ply\nformat ascii2 1.0\nelement vertex 0\n{xyz}end_header\n",
             ['the header names no known format, and no element that is read has records, so the file '
              'reads as an empty model; write "format ascii 1.0", "format binary_little_endian 1.0" or '
              '"format binary_big_endian 1.0"']),
        ]
        for name, content, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.warnings(content), expected)

    def test_names_from_the_file_reach_the_terminal_escaped(self):
        # A name that would clear the screen and retitle the window, in the
        # error, in a warning and in the header listing alike.
        name = "\x1b[2J\x1b]0;owned\x07z"
        content = vertex_file(["float x", f"float {name}", "float z"], "0 q 0")
        path = self.write("file.ply", content.encode("latin-1"))
        status, out, err = run("--header", path)
        self.assertEqual(status, STATUS.Error)
        for text in (out, err):
            self.assertNotIn("\x1b", text)
            self.assertNotIn("\x07", text)
        self.assertIn('"\\x1b[2J\\x1b]0;owned\\x07z"', err)
        self.assertIn('"\\x1b[2J\\x1b]0;owned\\x07z"', out)

    def test_text_report_carries_the_warnings(self):
        path = self.write("file.ply", vertex_file(["float a", "float b", "float c"], "0 0 0"))
        _, out, _ = run(path)
        self.assertIn('  warning           vertex: x, y, z are read from "a", "b", "c"', out)

    def test_corpus_files_that_lose_their_colours_say_so(self):
        if CORPUS is None:
            self.skipTest("no corpus")
        for name in HIDDEN_COLOUR_LOSS + [BONE]:
            with self.subTest(name):
                _, [report], _ = run("--json", CORPUS / name)
                self.assertEqual(report["error"], None)
                self.assertEqual(report["colors"] > 0, name == BONE)
                self.assertTrue(any(w.startswith("vertex: ") and "red, green, blue" in w
                                    for w in report["warnings"]), report["warnings"])
                _, out, _ = run(CORPUS / name)
                self.assertIn("  warning           vertex: ", out)
        _, [bone], _ = run("--json", CORPUS / BONE)
        self.assertIn('"flags"', bone["warnings"][0])

    def test_corpus_files_whose_names_fit_their_slots_give_none(self):
        if CORPUS is None:
            self.skipTest("no corpus")
        fitting = []
        with open(CORPUS.parent / "classes.tsv", encoding="utf-8") as table:
            for row in csv.DictReader(table, delimiter="\t"):
                if row["A_exact"] == "yes" and not row["slot_name_mismatch"]:
                    fitting.append(CORPUS / row["file"])
        self.assertGreater(len(fitting), 20)
        _, reports, _ = run("--json", *fitting)
        self.assertEqual([(r["file"], r["warnings"]) for r in reports if r["warnings"]], [])


class Errors(ToolTest):
    def test_each_kind_in_text_and_json(self):
        binary = ("ply\nformat binary_little_endian 1.0\nelement vertex 1\n{}property float y\n"
                  "property float z\nend_header\n")
        cases = [
            ("not a PLY file", "hello world\n", "not a PLY file"),
            ("malformed header", "ply\nformat ascii 1.0\nelement vertex -1\nend_header\n",
             "malformed header"),
            ("element line that runs into end_header",
             "ply\nformat ascii 1.0\nelement vertex 1end_header\n0 0 0\n", "malformed header"),
            ("malformed value", ExitStatus.MALFORMED, "malformed value"),
            ("data ends early",
             binary.format("property float x\n").encode() + struct.pack("<2f", 1, 2),
             "data ends early"),
            ("ASCII data that ends early",
             "ply\nformat ascii 1.0\nelement vertex 2\nproperty float x\nproperty float y\n"
             "property float z\nend_header\n1 2 3\n4 5", "data ends early"),
            ("unsupported type",
             binary.format("property double x\n").encode() + struct.pack("<dff", 1, 2, 3),
             "unsupported type"),
            ("unsupported layout",
             binary.format("comment x follows\nproperty float x\n").encode()
             + struct.pack("<3f", 1, 2, 3), "unsupported layout"),
            ("unsupported format",
             "ply\nformat ASCII 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
             "property float z\nend_header\n0 0 0\n", "unsupported format"),
        ]
        for name, content, kind in cases:
            with self.subTest(name):
                path = self.write("file.ply", content)
                status, [report], _ = run("--json", path)
                self.assertEqual(status, STATUS.Error)
                self.assertEqual(report["error"]["kind"], kind)
                self.assertEqual(report["error"]["step"], "read")
                self.assertIn("::", report["error"]["type"])
                status, _, err = run(path)
                self.assertEqual(status, STATUS.Error)
                # The kind is told in words, never by the C++ type (a header
                # view's own message, "string_view::substr", is Boost's).
                self.assertNotIn(report["error"]["type"], err)
                self.assertRegex(err, rf"^morviply: {re.escape(str(path))}: {kind}(, line \d+ `[^`]*`)?: ")

    def test_the_kinds_are_the_plugins_words(self):
        # PLY_ErrorKindWord holds them; the README lists them and the table
        # uses no other.
        source = (SAMPLES.parent / "include" / "PLY_ErrorPlace.hpp").read_text()
        function = source[source.index("PLY_ErrorKindWord"):source.index("struct PLY_ErrorPlace")]
        words = set(re.findall(r'return "([^"]+)";', function)) - {"error"}
        self.assertEqual(len(words), 8)
        readme = " ".join((SAMPLES.parent / "README.md").read_text().split())
        for word in words:
            self.assertIn(f'"{word}"', readme)
        self.assertLessEqual({row["kind"] for row in error_places.read_cases()}, words)

    def test_each_row_of_the_table_of_places(self):
        # The table that the C++ tests read too: the kind and every field of
        # the place, and in the text the header line where there is one.
        for row in error_places.read_cases():
            with self.subTest(f"{row['name']} {row['encoding']}"):
                path = self.write("file.ply", error_places.contents(row))
                status, [report], _ = run("--json", path)
                self.assertEqual(status, STATUS.Error)
                error = report["error"]
                self.assertEqual(error["kind"], row["kind"])
                self.assertEqual({key: error[key] for key in error_places.PLACE},
                                 error_places.expected_place(row))
                status, _, err = run(path)
                place = (f", line {row['header_line']} `{row['header_text']}`"
                         if row["header_line"] != "-" else "")
                self.assertTrue(err.startswith(f"morviply: {path}: {row['kind']}{place}: "), err)

    def test_a_keyword_in_a_comment_is_hinted_at(self):
        content = ("ply\nformat ascii 1.0\ncomment the element list\nelement vertex 1\nproperty float x\n"
                   "property float y\nproperty float z\nend_header\n0 0 0\n")
        status, _, err = run(self.write("file.ply", content))
        self.assertEqual(status, STATUS.Error)
        self.assertTrue(err.startswith("morviply: "), err)
        self.assertIn("malformed header, line 3 `comment the element list`: ", err)
        self.assertIn("a word of this comment line", err)
        # A failing line that is no comment gets no hint.
        status, _, err = run(self.write("other.ply", content.replace("comment the element list\n", "")
                                        .replace("vertex 1", "vertex x")))
        self.assertNotIn("comment", err)

    def test_open_failures_say_why(self):
        directory = self.folder / "folder.ply"
        directory.mkdir()
        fifo = self.folder / "pipe.ply"
        os.mkfifo(fifo)
        device = self.folder / "null.ply"
        device.symlink_to(os.devnull)
        sock = socket.socket(socket.AF_UNIX)
        self.addCleanup(sock.close)
        sock.bind(str(self.folder / "socket.ply"))
        cases = [
            (self.folder / "missing.ply", "no such file"),
            (directory, "is a directory"),
            (fifo, "is a named pipe"),
            (device, "is a device"),
            (self.folder / "socket.ply", "is a socket"),
        ]
        for path, why in cases:
            with self.subTest(why):
                with FifoWriter(fifo):
                    status, [report], _ = run("--json", path)
                self.assertEqual(status, STATUS.NotRead)
                self.assertReport(report, read=False, cancelled=False,
                                  error=unplaced(kind="cannot open", step="open", type=None,
                                                 message=why))
                with FifoWriter(fifo):
                    status, _, err = run(path)
                self.assertEqual(err, f"morviply: {path}: cannot open: {why}\n")

    def test_permission_denied(self):
        # The superuser opens every file: the tool then runs as nobody, in a
        # folder that everyone may search.
        as_nobody = os.geteuid() == 0
        self.folder.chmod(0o755)
        cases = [("locked.ply", 0o000, 0o755), ("hidden/cube.ply", 0o644, 0o000)]
        for name, file_mode, folder_mode in cases:
            with self.subTest(name):
                path = self.folder / name
                path.parent.mkdir(exist_ok=True)
                path.write_bytes((SAMPLES / "cube.ply").read_bytes())
                path.chmod(file_mode)
                path.parent.chmod(folder_mode)
                self.addCleanup(path.parent.chmod, 0o755)
                done = subprocess.run([TOOL, "--json", str(path)], capture_output=True, text=True,
                                      timeout=60,
                                      preexec_fn=(lambda: os.setuid(65534)) if as_nobody else None)
                [report] = [json.loads(line) for line in done.stdout.splitlines()]
                self.assertEqual(report["error"], unplaced(kind="cannot open", step="open",
                                                           type=None, message="permission denied"))


class FifoWriter:
    """Opens a named pipe's writing end now and then while a test runs, so
    that a reader that opens the pipe with a blocking open returns."""

    def __init__(self, path):
        self.path = path
        self.done = threading.Event()
        self.thread = threading.Thread(target=self.poke)

    def poke(self):
        while not self.done.wait(0.01):
            try:
                os.close(os.open(self.path, os.O_WRONLY | os.O_NONBLOCK))
            except OSError:
                pass

    def __enter__(self):
        self.thread.start()

    def __exit__(self, *_):
        self.done.set()
        self.thread.join()


class Memory(ToolTest):
    def test_out_of_memory_names_its_step(self):
        cases = [
            ("read", None, "not enough memory to read the file", "failed after"),
            ("conversion", True, "not enough memory to convert the model", "conversion failed"),
        ]
        for step, read, message, line in cases:
            with self.subTest(step):
                status, [report], _ = run("--json", "--fail-allocations", step, SAMPLES / "cube.ply")
                self.assertEqual(status, STATUS.Error)
                self.assertReport(report, read=read, points=0)
                self.assertEqual(report["error"]["kind"], "out of memory")
                self.assertEqual(report["error"]["step"], step)
                self.assertTrue(report["error"]["message"].startswith(message))
                status, out, err = run("--fail-allocations", step, SAMPLES / "cube.ply")
                self.assertIn("out of memory", err)
                self.assertIn(message, err)
                self.assertIn(line, " ".join(out.split()))

    def test_a_file_too_large_for_memory(self):
        # A sparse file larger than the address space the tool may take.
        path = self.write("huge.ply", "ply\nformat binary_little_endian 1.0\nelement vertex 1\n"
                          "property float x\nproperty float y\nproperty float z\nend_header\n")
        size = 8 << 30
        os.truncate(path, size)
        limit = 2 << 30
        done = subprocess.run(
            [TOOL, "--json", str(path)], capture_output=True, text=True, timeout=60,
            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))
        [report] = [json.loads(line) for line in done.stdout.splitlines()]
        # A stream that fails to hold the contents either raises std::bad_alloc
        # or answers that the file did not open; both are told as memory.
        error = report["error"]
        self.assertEqual(error["kind"], "out of memory", error)
        self.assertIn(error["step"], ["open", "read"])
        self.assertRegex(error["message"], rf"^not enough memory to (load|read) the file "
                                           rf"\({size} bytes\)$")


class Version(ToolTest):
    def test_versions_of_tool_and_plugin(self):
        project = (SAMPLES.parent / "CMakeLists.txt").read_text()
        version = re.search(r"project\(MorviPLY VERSION ([0-9.]+)", project).group(1)
        status, out, _ = run("--version")
        self.assertEqual(status, STATUS.Read)
        lines = out.splitlines()
        self.assertEqual(lines[0], f"morviply {version}")
        self.assertTrue(lines[1].startswith(f"MorviPLY plug-in {version} "), lines)

    def test_help_lists_every_exit_status(self):
        _, out, _ = run("--help")
        section = out.split("\nExit status:\n", 1)[1].split("\nWith several files", 1)[0]
        # A meaning too long for one line goes on, indented, on the next ones.
        listed = re.findall(r"^  (\d+) +(.+(?:\n {7}\S.*)*)", section, re.M)
        self.assertEqual([(int(number), " ".join(meaning.split())) for number, meaning in listed],
                         [(number, meaning) for number, _, meaning in exit_statuses.listed(TOOL)])


class Summary(ToolTest):
    def test_last_line_sums_up_several_files(self):
        missing = self.folder / "missing.ply"
        status, out, _ = run("-j", "1", SAMPLES / "cube.ply", SAMPLES / "prism.ply", missing)
        self.assertEqual(status, STATUS.NotRead)
        self.assertRegex(out.splitlines()[-1],
                         r"^3 files: 2 read, 1 failed, 18 points, 13 polygons, [0-9.e+-]+ m?s$")
        # Files read at the same time: the run's time, then the sum of the
        # reads, said to be that.
        status, out, _ = run("-j", "2", SAMPLES / "cube.ply", SAMPLES / "prism.ply")
        self.assertRegex(out.splitlines()[-1],
                         r"^2 files: 2 read, 0 failed, 18 points, 13 polygons, [0-9.e+-]+ m?s "
                         r"\([0-9.e+-]+ m?s of reads on 2 threads\)$")

    def test_no_summary_for_one_file_or_in_json(self):
        for arguments in ([SAMPLES / "cube.ply"], ["--json", SAMPLES / "cube.ply", SAMPLES / "prism.ply"]):
            with self.subTest(arguments):
                _, out, _ = run(*arguments)
                self.assertNotIn("files:", str(out))


class Terminal(ToolTest):
    def test_bar_fits_an_80_column_terminal(self):
        name = "scan-" + "x" * 46 + "-middle-" + "y" * 37 + ".ply"
        self.assertEqual(len(name), 100)
        count = 200000
        path = self.write(name, "ply\nformat ascii 1.0\n"
                          f"element vertex {count}\nproperty float x\nproperty float y\n"
                          "property float z\nend_header\n" + "1 2 3\n" * count)
        controller, terminal = pty.openpty()
        fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
        tool = subprocess.Popen([TOOL, "--json", str(path)], stdout=subprocess.PIPE,
                                stderr=terminal)
        os.close(terminal)
        drawn = b""
        while True:
            try:
                chunk = os.read(controller, 65536)
            except OSError:
                break
            if not chunk:
                break
            drawn += chunk
        tool.communicate(timeout=60)
        os.close(controller)
        self.assertEqual(tool.returncode, STATUS.Read)
        text = drawn.decode()
        # Every redraw starts at the line's start and never wraps.
        self.assertNotIn("\n", text)
        lines = [line for line in text.split("\r") if line.strip()]
        self.assertGreater(len(lines), 0)
        for line in lines:
            self.assertLess(len(line), 80, line)
        self.assertTrue(any("100.0%" in line for line in lines), lines)
        self.assertTrue(any("converting the model" in line for line in lines), lines)
        # The name is shortened in the middle: both of its ends stay.
        self.assertTrue(all(line.startswith("scan-x") and "..." in line for line in lines), lines)
        self.assertTrue(any("y.ply" in line for line in lines), lines)


if __name__ == "__main__":
    TOOL = sys.argv[1]
    SAMPLES = pathlib.Path(sys.argv[2])
    STATUS = exit_statuses.by_name(TOOL)
    KEYS, ERROR_KEYS = report_keys()
    DUMP_KEYS, _ = report_keys("--dump")
    ALL_KEYS, _ = report_keys("--shard", "0/1", "--header", "--dump")
    corpus = SAMPLES.resolve().parent.parent / "shared" / "corpus" / "files"
    CORPUS = corpus if corpus.is_dir() else None
    result = unittest.main(argv=[sys.argv[0]] + sys.argv[3:], exit=False).result
    if CORPUS is None:
        print(f"morviply_test: corpus not found at {corpus}: the corpus checks did not run")
    sys.exit(0 if result.wasSuccessful() else 1)
