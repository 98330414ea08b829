"""The table of failing files in tests/data/error_places.tsv, as the C++
tests read it (tests/support/ErrorPlaceCases.hpp): each row a file in one
encoding, with the kind and place its error must carry."""

import csv
import pathlib
import struct

TABLE = pathlib.Path(__file__).resolve().parents[1] / "data" / "error_places.tsv"

# The columns of an error's place, as the tool's JSON names them.
PLACE = ["header_line", "header_text", "element", "record", "record_count", "property",
         "property_name", "property_type", "line", "offset"]

# struct codes of the header's type words.
CODES = {"char": "b", "uchar": "B", "short": "h", "ushort": "H", "int": "i", "uint": "I",
         "float": "f"}


def read_cases(path=TABLE):
    with open(path, newline="") as table:
        lines = [line for line in table if not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))


def header(row):
    text = row["header"].replace("{format}", row["encoding"])
    return text.replace("\\n", "\n").replace("\\t", "\t").encode()


def body(row):
    ascii_body = row["encoding"] == "ascii"
    order = ">" if row["encoding"] == "binary_big_endian" else "<"
    data, separator = b"", b""
    for value in row["body"].split():
        if value == ";":
            data += b"\n" if ascii_body else b""
            separator = b""
            continue
        kind, text = value.split(":", 1)
        if ascii_body or kind == "text":
            data += separator + text.encode()
            separator = b" "
        else:
            code = CODES[kind]
            data += struct.pack(order + code, float(text) if code == "f" else int(text))
    return data


def contents(row):
    return header(row) + body(row)


def expected_place(row):
    """The row's place as the JSON gives it: numbers as numbers, "-" as null."""
    place = {}
    for column in PLACE:
        value = row[column]
        if value == "-":
            place[column] = None
        elif column in ("header_text", "element", "property_name", "property_type"):
            place[column] = value
        else:
            place[column] = int(value)
    return place
