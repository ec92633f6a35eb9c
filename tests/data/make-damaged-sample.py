#!/usr/bin/env python3
"""Makes damaged-texts-and-codes.mat from generated-10x10-seed7.mat: a file the
reader accepts whose values no window or generator could produce. Kept for
remaking the sample; the tests only read the .mat file."""
import pathlib
import struct

RECORD = 206
WIDTH = 10
here = pathlib.Path(__file__).parent
data = bytearray((here / "generated-10x10-seed7.mat").read_bytes())


def cell(row, col):
    return RECORD * (1 + row * WIDTH + col)


def number(at, value):
    data[at:at + 2] = struct.pack(">h", value)


def text(at, capacity, raw):
    assert len(raw) <= capacity
    data[at:at + 1 + capacity] = bytes([len(raw)]) + raw.ljust(capacity, b"\0")


# The system's code names no code.
number(6, 7)
# Node 1, the SAN: a message of quotes, backslashes, a NUL, control characters,
# the bytes Windows-1252 leaves undefined and the euro sign; a code and an ICE
# that have no name.
san = cell(2, 4)
text(san + 46, 63, b'"q" \\b\\ \x00nul \x01\x08\x1f\x7f \x81\x8d\x8f\x90\x9d \x80 \xe9t\xe9 </script>')
number(san + 44, 9)
number(san + 38, 77)
number(san + 40, 3)
# Node 3, a DS: a file name of the same kind, the largest value a file can hold,
# and a negative one, which no export lists.
ds = cell(4, 6)
text(ds + 110, 15, b'a"b\\c\x02\x81\xff')
number(ds + 14 + 2, 32767)
number(ds + 14 + 4, -5)
# Node 10, next to node 9 through a connector, turned into a numbered cell that
# is no node, with a code below 0.
number(cell(0, 2) + 0, 42)
number(cell(0, 2) + 44, -2)
# Node 2's number borne a second time, by node 11.
number(cell(6, 6) + 2, 2)

(here / "damaged-texts-and-codes.mat").write_bytes(data)
