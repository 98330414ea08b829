#!/usr/bin/env python3
"""Writes the files of the table of failing files (tests/data/error_places.tsv)
into a folder, once, at build time: every suite (C++, the tool's, Java, C#)
reads these same files rather than encoding the rows itself.

Usage: write_error_places.py TABLE FOLDER

FOLDER receives one file per row, named NAME.ENCODING.ply, and places.tsv:
the table without its header and body columns, with the column "file"
naming the row's file. A row this encoder does not understand (an unknown
encoding, type word or escape, a value out of its type's range, a second row
of the same name and encoding) stops the build with the row's line.
"""

import csv
import pathlib
import re
import struct
import sys

ENCODINGS = {"ascii": None, "binary_little_endian": "<", "binary_big_endian": ">"}

# struct codes of the header's type words, their aliases included.
CODES = {"char": "b", "int8": "b", "uchar": "B", "uint8": "B",
         "short": "h", "int16": "h", "ushort": "H", "uint16": "H",
         "int": "i", "int32": "i", "uint": "I", "uint32": "I",
         "float": "f", "float32": "f", "double": "d", "float64": "d"}

# The escapes of the header column; any other backslash is refused.
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", "0": "\0"}

# The columns the files replace.
CONTENT_COLUMNS = ("header", "body")


class RowError(Exception):
    pass


def header(text, encoding):
    def unescape(match):
        escape = match.group(1).decode("utf-8", "replace")
        if escape.startswith("x"):
            return bytes([int(escape[1:], 16)])
        if escape not in ESCAPES:
            raise RowError(f"unknown escape \\{escape} in the header (known: \\n \\r \\t \\\\ \\0 \\xHH)")
        return ESCAPES[escape].encode()
    text = text.replace("{format}", encoding).encode("utf-8")
    return re.sub(rb"\\(x[0-9A-Fa-f]{2}|.?)", unescape, text)


def body(text, encoding):
    order = ENCODINGS[encoding]
    data, separator = b"", b""
    for value in text.split():
        if value == ";":
            data += b"\n" if order is None else b""
            separator = b""
            continue
        kind, colon, number = value.partition(":")
        if not colon:
            raise RowError(f"body value {value!r} is not TYPE:VALUE")
        if order is None or kind == "text":
            if kind != "text" and kind not in CODES:
                raise RowError(f"unknown type word {kind!r} in the body")
            data += separator + number.encode("utf-8")
            separator = b" "
            continue
        if kind not in CODES:
            raise RowError(f"unknown type word {kind!r} in the body")
        code = CODES[kind]
        try:
            data += struct.pack(order + code, float(number) if code in "fd" else int(number))
        except (ValueError, struct.error) as error:
            raise RowError(f"body value {value!r}: {error}") from None
    return data


def main(table_path, folder_path):
    folder = pathlib.Path(folder_path)
    folder.mkdir(parents=True, exist_ok=True)
    with open(table_path, newline="", encoding="utf-8") as table:
        lines = list(enumerate(table, start=1))
    rows = [(number, line) for number, line in lines if line.strip() and not line.startswith("#")]
    columns = rows[0][1].rstrip("\r\n").split("\t")
    kept = [column for column in columns if column not in CONTENT_COLUMNS] + ["file"]
    seen = set()
    manifest = []
    for number, line in rows[1:]:
        values = line.rstrip("\r\n").split("\t")
        try:
            if len(values) != len(columns):
                raise RowError(f"{len(values)} fields, where the table has {len(columns)} columns")
            row = dict(zip(columns, values))
            if row["encoding"] not in ENCODINGS:
                raise RowError(f"unknown encoding {row['encoding']!r}")
            name = f"{row['name']}.{row['encoding']}.ply"
            if not re.fullmatch(r"[A-Za-z0-9_.-]+", name):
                raise RowError(f"name {row['name']!r} is not a file name (letters, digits, '-', '_')")
            if name in seen:
                raise RowError(f"a second row {row['name']} in {row['encoding']}")
            seen.add(name)
            (folder / name).write_bytes(header(row["header"], row["encoding"])
                                        + body(row["body"], row["encoding"]))
        except RowError as error:
            sys.exit(f"{table_path}:{number}: {error}; correct the row")
        row["file"] = name
        manifest.append("\t".join(row[column] for column in kept))
    (folder / "places.tsv").write_text("\n".join(["\t".join(kept)] + manifest) + "\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: write_error_places.py TABLE FOLDER")
    main(sys.argv[1], sys.argv[2])
