#!/usr/bin/env python3
"""Checks the morviply command-line host end to end: it runs the built
program on the bundled samples and on small files written here, and checks
its reports and exit statuses.

Usage: morviply_test.py MORVIPLY SAMPLES_FOLDER [unittest arguments]
"""

import json
import pathlib
import signal
import struct
import subprocess
import sys
import tempfile
import unittest

TOOL = None
SAMPLES = None

KEYS = ["file", "recognized", "read", "error", "parts", "points", "polygons",
        "corners", "colors", "invalid_polygons", "polygon_sizes", "bbox"]
DUMP_KEYS = KEYS + ["point_data", "polygon_data", "color_data", "color_indices"]

# What each sample gives, worked out from its header. The prism's fourth to
# sixth vertex properties are its normals: the colour slots are bound by
# position and take no float, so its vertices carry no colour.
SAMPLE_COUNTS = {
    "cube.ply": dict(points=8, polygons=6, corners=24, colors=8, invalid_polygons=0,
                     polygon_sizes={"4": 6}, bbox=[[0, 0, 0], [1, 1, 1]]),
    "prism.ply": dict(points=10, polygons=7, corners=30, colors=0, invalid_polygons=0,
                      polygon_sizes={"4": 5, "5": 2}),
    "sphere-points.ply": dict(points=100, polygons=0, corners=0, colors=100,
                              invalid_polygons=0, polygon_sizes={}),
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


def float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


# A reader of the few PLY layouts that the samples use, independent of the
# plug-in, to compare its data with.
TYPES = {"char": "b", "uchar": "B", "short": "h", "ushort": "H", "int": "i",
         "uint": "I", "float": "f"}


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
                self.assertEqual(status, 0)
                self.assertEqual(len(reports), 1)
                self.assertEqual(list(reports[0]), KEYS)
                self.assertReport(reports[0], file=str(SAMPLES / name), recognized=True,
                                  read=True, error=None, parts=1, **counts)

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
        self.assertEqual(status, 0)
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
        self.assertEqual(status, 0)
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
        self.assertEqual(status, 0)
        self.assertReport(report, polygons=4, corners=14, invalid_polygons=2,
                          polygon_sizes={"2": 1, "3": 2, "6": 1},
                          polygon_data=[[0, 1, 2], [0, 1], [0, 1, 7], [0, 1, 2, 0, 1, 2]])


class ExitStatus(ToolTest):
    MALFORMED = ("ply\nformat ascii 1.0\nelement vertex 3\n"
                 "property float x\nproperty float y\nproperty float z\nend_header\n"
                 "0 0 0\n1 1 1\n1 x 1\n")

    def test_usage_errors(self):
        for arguments in ([], ["--bogus", "a.ply"], ["--cancel-at", "101", "a.ply"],
                          ["--cancel-at", "half", "a.ply"], ["--progress", "--no-progress", "a.ply"]):
            with self.subTest(arguments):
                status, out, err = run(*arguments)
                self.assertEqual(status, 2)
                self.assertEqual(out, "")
                self.assertNotEqual(err, "")

    def test_plugin_that_does_not_load(self):
        status, out, err = run("--plugin", self.folder / "none.so", SAMPLES / "cube.ply")
        self.assertEqual(status, 2)
        self.assertEqual(out, "")
        self.assertIn("cannot load the plug-in", err)

    def test_missing_file_is_transferred_empty(self):
        path = self.folder / "missing.ply"
        status, [report], _ = run("--json", path)
        self.assertEqual(status, 1)
        self.assertReport(report, recognized=True, read=False, error=None, parts=1, points=0,
                          polygons=0, polygon_sizes={}, bbox=None)

    def test_unrecognised_file_is_not_read(self):
        path = self.write("cube.txt", (SAMPLES / "cube.ply").read_bytes())
        status, [report], _ = run("--json", path)
        self.assertEqual(status, 4)
        self.assertReport(report, recognized=False, read=None, error=None, parts=0, points=0,
                          bbox=None)

    def test_error_reports_its_type_and_message_and_keeps_the_records_before(self):
        truncated_header = (b"ply\nformat binary_little_endian 1.0\nelement vertex 2\n"
                            b"property float x\nproperty float y\nproperty float z\nend_header\n")
        unended = "ply\nformat ascii 1.0\nelement vertex 1\n"
        cases = [
            ("bad-token.ply", self.MALFORMED, "morvi::internal::PLYRM_MalformedValue",
             'Element "vertex", record 3 of 3, property 2 "y" of type "float": '
             'the value "x" does not convert (line 10, byte offset 114)',
             [[0, 0, 0], [1, 1, 1]]),
            # Cut inside the second vertex, after its x.
            ("truncated.ply", truncated_header + struct.pack("<4f", 1, 2, 3, 4),
             "morvi::internal::PLYRM_ReadError",
             'Element "vertex", record 2 of 2, property 2 "y" of type "float": '
             f"the data ends before the value (byte offset {len(truncated_header) + 16})",
             [[1, 2, 3]]),
            ("unended-header.ply", unended, "morvi::internal::PLYRM_ReadError",
             f'Missing "end_header": the header does not end (byte offset {len(unended)})', []),
        ]
        for name, content, error_type, message, points in cases:
            with self.subTest(name):
                status, [report], _ = run("--json", "--dump", self.write(name, content))
                self.assertEqual(status, 3)
                self.assertEqual(report["error"], {"type": error_type, "message": message})
                self.assertReport(report, recognized=True, read=None, parts=1,
                                  points=len(points), point_data=points)

    def test_several_files_give_the_highest_status(self):
        bad = self.write("bad-token.ply", self.MALFORMED)
        unrecognised = self.write("notes.txt", "")
        cases = [
            ([SAMPLES / "cube.ply", self.folder / "missing.ply"], 1),
            ([bad, self.folder / "missing.ply", SAMPLES / "cube.ply"], 3),
            ([unrecognised, bad], 4),
        ]
        for files, expected in cases:
            with self.subTest(files):
                status, reports, _ = run("--json", *files)
                self.assertEqual(status, expected)
                self.assertEqual(len(reports), len(files))


class Cancellation(ToolTest):
    def test_cancel_before_the_read(self):
        status, [report], _ = run("--json", "--cancel-at", "0", SAMPLES / "cube.ply")
        self.assertEqual(status, 1)
        self.assertReport(report, read=False, error=None, parts=1, points=0, polygons=0)

    def test_cancel_midway_keeps_the_records_read(self):
        # The cube's eight vertices take the body's progress past 50 %.
        status, [report], _ = run("--json", "--cancel-at", "50", SAMPLES / "cube.ply")
        self.assertEqual(status, 1)
        self.assertReport(report, read=False, error=None, parts=1, polygons=0)
        self.assertGreater(report["points"], 0)
        self.assertLess(report["points"], 8)

    def test_every_file_is_cancelled(self):
        status, reports, _ = run("--json", "--cancel-at", "0", SAMPLES / "cube.ply",
                                 SAMPLES / "prism.ply")
        self.assertEqual(status, 1)
        self.assertEqual([r["read"] for r in reports], [False, False])


class Interrupt(ToolTest):
    def test_ctrl_c_cancels_the_read(self):
        count = 1000000
        path = self.write("large.ply", "ply\nformat ascii 1.0\n"
                          f"element vertex {count}\nproperty float x\nproperty float y\n"
                          "property float z\nend_header\n" + "1 2 3\n" * count)
        # Run from a background job, the tool would inherit Ctrl-C ignored.
        tool = subprocess.Popen([TOOL, "--json", "--progress", str(path)], text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        # The bar is drawn as soon as the read is being watched.
        tool.stderr.read(1)
        tool.send_signal(signal.SIGINT)
        out, _ = tool.communicate(timeout=60)
        self.assertEqual(tool.returncode, 1)
        report = json.loads(out)
        self.assertReport(report, read=False, error=None, parts=1)
        self.assertLess(report["points"], count)


class TextReport(ToolTest):
    def test_figures_of_the_cube(self):
        status, out, err = run(SAMPLES / "cube.ply")
        self.assertEqual(status, 0)
        self.assertEqual(err, "")
        lines = [" ".join(line.split()) for line in out.splitlines()]
        self.assertEqual(lines[0], str(SAMPLES / "cube.ply"))
        for line in ["points 8", "polygons 6 (6 of 4 vertices)", "colours 8",
                     "invalid polygons 0", "bounding box [0, 0, 0] to [1, 1, 1]"]:
            self.assertIn(line, lines)
        self.assertRegex(out, r"read +[0-9.e+-]+ m?s, [0-9.e+-]+ MB/s\n")

    def test_failures_are_one_line_naming_the_file(self):
        bad = self.write("bad-token.ply", ExitStatus.MALFORMED)
        unrecognised = self.write("notes.txt", "")
        missing = self.folder / "missing.ply"
        cases = [
            (bad, 3, "morvi::internal::PLYRM_MalformedValue: "),
            (missing, 1, "cannot be opened"),
            (unrecognised, 4, "not a file that the plug-in reads"),
        ]
        for path, expected_status, text in cases:
            with self.subTest(path.name):
                status, out, err = run(path)
                self.assertEqual(status, expected_status)
                self.assertEqual(len(err.splitlines()), 1)
                self.assertTrue(err.startswith(f"morviply: {path}: "), err)
                self.assertIn(text, err)

    def test_records_before_an_error_are_reported(self):
        status, out, _ = run(self.write("bad-token.ply", ExitStatus.MALFORMED))
        self.assertEqual(status, 3)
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
        self.assertEqual(status, 0)
        self.assertEqual(len(reports), 1)
        self.assertIn("100.0%", err)
        self.assertIn("prism.ply", err)

    def test_no_bar_without_a_terminal(self):
        for arguments in (["--json"], ["--json", "--no-progress"]):
            with self.subTest(arguments):
                _, _, err = run(*arguments, SAMPLES / "prism.ply")
                self.assertEqual(err, "")


if __name__ == "__main__":
    TOOL = sys.argv[1]
    SAMPLES = pathlib.Path(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
