#!/usr/bin/env python3
"""The encoder of the failure table's files: what it writes for each kind of
value, and that it refuses, naming the row's line, what it does not know
rather than guess. Usage: write_error_places_test.py ENCODER"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

ENCODER = None
COLUMNS = "name\tencoding\theader\tbody\tkind\toffset\n"
HEADER = "ply\\nformat {format} 1.0\\nend_header\\n"


class Encoder(unittest.TestCase):
    def encode(self, *rows):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        table = folder / "table.tsv"
        table.write_text("# a comment\n" + COLUMNS + "".join(row + "\n" for row in rows), encoding="utf-8")
        return folder / "files", subprocess.run([sys.executable, ENCODER, table, folder / "files"],
                                                capture_output=True, text=True)

    def test_writes_each_row_and_the_list_of_files(self):
        files, run = self.encode(f"cr\tascii\tply\\rend_header\\r\tuchar:1 text:x ; float:2\tmalformed header\t4",
                                 f"packed\tbinary_big_endian\t{HEADER}\tuchar:1 short:-2 float32:1.5 ;\tk\t5")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual((files / "cr.ascii.ply").read_bytes(), b"ply\rend_header\r1 x\n2")
        self.assertEqual((files / "packed.binary_big_endian.ply").read_bytes(),
                         b"ply\nformat binary_big_endian 1.0\nend_header\n\x01\xff\xfe\x3f\xc0\x00\x00")
        self.assertEqual((files / "places.tsv").read_text(encoding="utf-8").splitlines(),
                         ["name\tencoding\tkind\toffset\tfile",
                          "cr\tascii\tmalformed header\t4\tcr.ascii.ply",
                          "packed\tbinary_big_endian\tk\t5\tpacked.binary_big_endian.ply"])

    def test_refuses_what_it_does_not_know(self):
        cases = {
            "an unknown type word": (f"r\tbinary_little_endian\t{HEADER}\tfloat:0 quad:1\tk\t0", "'quad'"),
            "an unknown type word in ASCII": (f"r\tascii\t{HEADER}\tquad:1\tk\t0", "'quad'"),
            "an unknown escape": ("r\tascii\tply\\qend_header\\n\t\tk\t0", "\\q"),
            "a value out of its type's range": (f"r\tbinary_little_endian\t{HEADER}\tuchar:256\tk\t0", "uchar:256"),
            "a value without its type": (f"r\tascii\t{HEADER}\t7\tk\t0", "'7'"),
            "an unknown encoding": (f"r\tbinary_middle_endian\t{HEADER}\t\tk\t0", "binary_middle_endian"),
            "a missing field": (f"r\tascii\t{HEADER}\t\tk", "5 fields"),
        }
        for what, (row, named) in cases.items():
            with self.subTest(what):
                files, run = self.encode(row)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("table.tsv:3:", run.stderr)
                self.assertIn(named, run.stderr)

    def test_refuses_a_second_row_of_a_name_and_encoding(self):
        files, run = self.encode(f"r\tascii\t{HEADER}\t\tk\t0", f"r\tascii\t{HEADER}\t\tk\t1")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("table.tsv:4: a second row r in ascii", run.stderr)


if __name__ == "__main__":
    ENCODER = sys.argv.pop(1)
    unittest.main()
