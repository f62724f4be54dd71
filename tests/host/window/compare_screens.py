#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares what a window showed with the headless run of the same keys.

  compare_screens.py screens CAPTURE.xwd HEADLESS.png   the window's picture
  compare_screens.py states WINDOW.json HEADLESS.json   the game's state, every field

The window's picture is sampled at the centre of each screen pixel's area (the
smoothing of the scaling only touches pixel edges); at least 99% of the samples
must match the headless screenshot within a small tolerance. Only the Python
standard library is used: the capture is X's own window dump format.
"""
import json
import struct
import sys
import zlib

TOLERANCE = 24      # per colour channel, out of 255
MIN_MATCHING = 0.99


def read_xwd(path):
    """The dump's size and a function giving the (r, g, b) of one pixel: a picture
    of a full screen holds millions of pixels, of which only the samples are read."""
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    ncolors = fields[19]
    if version != 7 or pixmap_format != 2 or bits_per_pixel != 32:
        raise SystemExit(f"{path}: not a 32-bit colour window dump")
    start = header_size + 12 * ncolors
    order = "<" if byte_order == 0 else ">"

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        return (value & mask) >> shift

    def pixel(x, y):
        (value,) = struct.unpack_from(f"{order}I", data, start + y * bytes_per_line + 4 * x)
        return channel(value, red_mask), channel(value, green_mask), channel(value, blue_mask)

    return width, height, pixel


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, bit_depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if bit_depth != 8 or colour_type not in (2, 6) or interlace != 0:
        raise SystemExit(f"{path}: not an 8-bit RGB PNG")
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def picture_rectangle(width, height):
    """The 4:3 rectangle the window back end draws the picture into."""
    if width * 3 > height * 4:
        w = (height * 4 + 1) // 3
        return (width - w) // 2, 0, w, height
    h = (width * 3 + 2) // 4
    return 0, (height - h) // 2, width, h


def compare_screens(capture_path, headless_path):
    cw, ch, capture = read_xwd(capture_path)
    hw, hh, headless = read_png(headless_path)
    x0, y0, w, h = picture_rectangle(cw, ch)
    total = matching = 0
    for y in range(hh):
        py = y0 + int((y + 0.5) * h / hh)
        for x in range(hw):
            px = x0 + int((x + 0.5) * w / hw)
            total += 1
            if all(abs(a - b) <= TOLERANCE for a, b in zip(capture(px, py), headless[y][x])):
                matching += 1
    share = matching / total
    print(f"window {cw}x{ch}, picture {w}x{h} at {x0},{y0}; screen {hw}x{hh}: "
          f"{matching} of {total} samples match ({share:.2%})")
    return share >= MIN_MATCHING


def compare_states(window_path, headless_path):
    window, headless = json.load(open(window_path)), json.load(open(headless_path))
    differences = [name for name in sorted(set(window) | set(headless))
                   if window.get(name) != headless.get(name)]
    for name in differences:
        print(f"{name}: window {window.get(name)!r}, headless {headless.get(name)!r}")
    return not differences


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in ("screens", "states"):
        raise SystemExit(__doc__)
    compare = compare_screens if sys.argv[1] == "screens" else compare_states
    sys.exit(0 if compare(sys.argv[2], sys.argv[3]) else 1)
