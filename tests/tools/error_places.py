"""The table of failing files in tests/data/error_places.tsv, as the C++
tests read it (tests/support/ErrorPlaceCases.hpp): each row a file in one
encoding, with the kind and place its error must carry. The files are
written at build time by tests/support/write_error_places.py into the folder
that MORVIPLY_ERROR_PLACES names."""

import csv
import os
import pathlib

# The columns of an error's place, as the tool's JSON names them.
PLACE = ["header_line", "header_text", "element", "record", "record_count", "property",
         "property_name", "property_type", "line", "offset"]


def folder():
    if "MORVIPLY_ERROR_PLACES" not in os.environ:
        raise RuntimeError("MORVIPLY_ERROR_PLACES names no folder of the table's files: run the test through ctest")
    return pathlib.Path(os.environ["MORVIPLY_ERROR_PLACES"])


def read_cases():
    with open(folder() / "places.tsv", newline="", encoding="utf-8") as table:
        return list(csv.DictReader(table, delimiter="\t", quoting=csv.QUOTE_NONE))


def contents(row):
    return (folder() / row["file"]).read_bytes()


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
