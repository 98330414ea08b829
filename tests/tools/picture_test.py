#!/usr/bin/env python3
"""Checks morviply --png: it renders the bundled samples and reads the PNG
files back (the tool writes their rows unfiltered, so zlib alone decodes
them), checking the picture's size, where the background and the model's
colours show, and that a point cloud shows its points.

Usage: picture_test.py MORVIPLY SAMPLES_FOLDER [unittest arguments]
"""

import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

import exit_statuses

TOOL = None
STATUS = None
SAMPLES = None
BACKGROUND = (40, 44, 52)


def read_png(path):
    """Answers (width, height, rows of (r, g, b) pixels) of an 8-bit RGB PNG
    whose rows are unfiltered."""
    data = pathlib.Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG signature"
    position, header, compressed = 8, None, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        stored_crc, = struct.unpack(">I", data[position + 8 + length:position + 12 + length])
        assert zlib.crc32(kind + body) == stored_crc, f"bad CRC in {kind}"
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    assert (depth, colour_type, interlace) == (8, 2, 0), header
    raw = zlib.decompress(compressed)
    stride = 1 + 3 * width
    assert len(raw) == stride * height
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0, f"row {y} is filtered ({line[0]})"
        rows.append([tuple(line[1 + 3 * x:4 + 3 * x]) for x in range(width)])
    return width, height, rows


def run(*arguments):
    done = subprocess.run([TOOL, "--no-progress", *map(str, arguments)], capture_output=True,
                          text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


def mean(values):
    values = list(values)
    return sum(values) / len(values) if values else 0.0


class Picture(unittest.TestCase):
    def setUp(self):
        self.folder_object = tempfile.TemporaryDirectory()
        self.folder = pathlib.Path(self.folder_object.name)

    def tearDown(self):
        self.folder_object.cleanup()

    def render(self, sample, *options):
        out = self.folder / (sample + ".png")
        status, _, err = run("--png", out, *options, SAMPLES / (sample + ".ply"))
        self.assertEqual(status, STATUS.Read, err)
        return read_png(out)

    def model_pixels(self, rows, x_range, y_range):
        return [rows[y][x] for y in y_range for x in x_range if rows[y][x] != BACKGROUND]

    def test_size_is_the_one_asked_for_or_512(self):
        for options, size in [(["--size", "100"], 100), ([], 512)]:
            with self.subTest(options=options):
                width, height, _ = self.render("prism", *options)
                self.assertEqual((width, height), (size, size))

    def test_the_cube_shows_its_near_faces_in_its_corner_colours(self):
        size = 128
        _, _, rows = self.render("cube", "--size", size)
        for x, y in [(0, 0), (size - 1, 0), (0, size - 1), (size - 1, size - 1)]:
            self.assertEqual(rows[y][x], BACKGROUND, (x, y))
        # The view's centre line meets the cube's near faces by the white
        # corner (1, 1, 1), and its far ones by the black (0, 0, 0).
        self.assertGreater(min(rows[size // 2][size // 2]), 100, rows[size // 2][size // 2])
        # Seen from the front, the right and above with +Y up, and coloured
        # by position: blue (0, 0, 1) lower left, green (0, 1, 0) at the top,
        # red (1, 0, 0) on the right.
        half = size // 2
        lower_left = self.model_pixels(rows, range(half), range(half, size))
        upper_right = self.model_pixels(rows, range(half, size), range(half))
        top = self.model_pixels(rows, range(size), range(size // 4))
        bottom = self.model_pixels(rows, range(size), range(size - size // 4, size))
        left = self.model_pixels(rows, range(size // 4), range(size))
        right = self.model_pixels(rows, range(size - size // 4, size), range(size))
        self.assertGreater(mean(p[2] - p[0] for p in lower_left), mean(p[2] - p[0] for p in upper_right) + 40)
        self.assertGreater(mean(p[1] for p in top), mean(p[1] for p in bottom) + 60)
        self.assertGreater(mean(p[0] - p[2] for p in right), mean(p[0] - p[2] for p in left) + 40)

    def test_the_nearer_of_two_squares_shows_whichever_comes_first(self):
        # A red square at z = 1 and a green one at z = 0, seen from +Z: the
        # red one is nearer, listed first or last.
        vertices = ["0 0 1 255 0 0", "1 0 1 255 0 0", "1 1 1 255 0 0", "0 1 1 255 0 0",
                    "0 0 0 0 255 0", "1 0 0 0 255 0", "1 1 0 0 255 0", "0 1 0 0 255 0"]
        for faces in (["4 0 1 2 3", "4 4 5 6 7"], ["4 4 5 6 7", "4 0 1 2 3"]):
            with self.subTest(faces=faces):
                path = self.folder / "squares.ply"
                path.write_text("ply\nformat ascii 1.0\nelement vertex 8\nproperty float x\n"
                                "property float y\nproperty float z\nproperty uchar red\n"
                                "property uchar green\nproperty uchar blue\nelement face 2\n"
                                "property list uchar int vertex_indices\nend_header\n"
                                + "\n".join(vertices + faces) + "\n")
                out = self.folder / "squares.png"
                status, _, err = run("--png", out, "--size", 64, path)
                self.assertEqual(status, STATUS.Read, err)
                _, _, rows = read_png(out)
                red, green, blue = rows[32][32]
                self.assertGreater(red, 60)
                self.assertEqual((green, blue), (0, 0))

    def test_a_mesh_without_colours_is_grey_and_shaded_by_its_faces(self):
        size = 96
        _, _, rows = self.render("prism", "--size", size)
        pixels = self.model_pixels(rows, range(size), range(size))
        self.assertGreater(len(pixels), size * size // 4)
        self.assertTrue(all(r == g == b for r, g, b in pixels))
        # Faces turned differently are lit differently.
        self.assertGreaterEqual(len(set(pixels)), 2)
        self.assertNotEqual(rows[size // 2][size // 2], BACKGROUND)

    def test_a_point_cloud_shows_its_points_as_dots_in_their_colours(self):
        size = 256
        _, _, rows = self.render("sphere-points", "--size", size)
        pixels = self.model_pixels(rows, range(size), range(size))
        # 100 points of a few pixels each, some hidden behind others.
        self.assertGreater(len(pixels), 150)
        self.assertLess(len(pixels), size * size // 20)
        self.assertGreater(len(set(pixels)), 50)

    def test_usage_errors(self):
        cube = SAMPLES / "cube.ply"
        cases = [
            (["--png", self.folder / "two.png", cube, cube], "--png"),
            (["--size", "64", cube], "--png"),
            (["--png", self.folder / "x.png", "--size", "8", cube], "--size"),
            (["--png", self.folder / "missing" / "x.png", cube], str(self.folder / "missing" / "x.png")),
        ]
        for arguments, text in cases:
            with self.subTest(arguments=arguments):
                status, _, err = run(*arguments)
                self.assertEqual(status, STATUS.Usage)
                self.assertIn(text, err)


if __name__ == "__main__":
    TOOL = sys.argv[1]
    SAMPLES = pathlib.Path(sys.argv[2])
    STATUS = exit_statuses.by_name(TOOL)
    sys.exit(0 if unittest.main(argv=[sys.argv[0]] + sys.argv[3:], exit=False).result.wasSuccessful()
             else 1)
