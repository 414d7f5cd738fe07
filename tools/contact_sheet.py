#!/usr/bin/env python3
"""Lays screenshots out on one sheet, each shrunk to a cell with its name under it.

    tools/contact_sheet.py OUTPUT.png SHOT.png [SHOT.png ...] [--columns N] [--cell W]

Reads and writes PNG with the standard library alone (8-bit grey, RGB or RGBA, not
interlaced), so it runs where no image tool is installed. Names are written in a small built-in
pixel font, upper-case letters, digits and a few signs.
"""

import argparse
import os
import struct
import sys
import zlib

# A 3 x 5 pixel font: each glyph is five rows of three bits.
FONT = {
    'A': '010101111101101', 'B': '110101110101110', 'C': '011100100100011',
    'D': '110101101101110', 'E': '111100110100111', 'F': '111100110100100',
    'G': '011100101101011', 'H': '101101111101101', 'I': '111010010010111',
    'J': '001001001101010', 'K': '101101110101101', 'L': '100100100100111',
    'M': '101111111101101', 'N': '110101101101101', 'O': '010101101101010',
    'P': '110101110100100', 'Q': '010101101110011', 'R': '110101110101101',
    'S': '011100010001110', 'T': '111010010010010', 'U': '101101101101111',
    'V': '101101101101010', 'W': '101101111111101', 'X': '101101010101101',
    'Y': '101101010010010', 'Z': '111001010100111', '0': '111101101101111',
    '1': '010110010010111', '2': '110001010100111', '3': '110001010001110',
    '4': '101101111001001', '5': '111100110001110', '6': '011100111101111',
    '7': '111001010010010', '8': '111101111101111', '9': '111101111001110',
    '-': '000000111000000', '_': '000000000000111', '.': '000000000000010',
    ' ': '000000000000000',
}


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """Returns (width, height, rows of RGB bytes)."""
    with open(path, 'rb') as handle:
        data = handle.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(f'{path}: not a PNG')
    offset, idat, header = 8, [], None
    while offset < len(data):
        length, kind = struct.unpack('>I4s', data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        offset += 12 + length
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat.append(body)
        elif kind == b'IEND':
            break
    width, height, depth, colour, _, _, interlace = header
    channels = {0: 1, 2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f'{path}: only 8-bit grey, RGB or RGBA without interlace')
    raw = zlib.decompress(b''.join(idat))
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 255
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, corner)) & 255
        previous = line
        if channels == 3:
            rows.append(bytes(line))
        elif channels == 4:
            rows.append(bytes(b for i in range(0, stride, 4) for b in line[i:i + 3]))
        else:
            rows.append(bytes(b for v in line for b in (v, v, v)))
    return width, height, rows


def write_png(path, width, height, pixels):
    raw = b''.join(b'\x00' + bytes(pixels[y * width * 3:(y + 1) * width * 3])
                   for y in range(height))

    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body +
                struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff))

    with open(path, 'wb') as handle:
        handle.write(b'\x89PNG\r\n\x1a\n')
        handle.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        handle.write(chunk(b'IDAT', zlib.compress(raw, 6)))
        handle.write(chunk(b'IEND', b''))


def shrink(width, height, rows, cell_width):
    """Box-filters the picture down to cell_width across, keeping its proportions."""
    scale = width / cell_width
    out_width = cell_width
    out_height = max(1, int(height / scale))
    out = bytearray(out_width * out_height * 3)
    for y in range(out_height):
        top, bottom = int(y * scale), max(int(y * scale) + 1, int((y + 1) * scale))
        # Every other source row and column is enough for a thumbnail.
        sample_rows = range(top, min(bottom, height), 2)
        for x in range(out_width):
            left, right = int(x * scale), max(int(x * scale) + 1, int((x + 1) * scale))
            total, count = [0, 0, 0], 0
            for sy in sample_rows:
                row = rows[sy]
                for sx in range(left, min(right, width), 2):
                    total[0] += row[sx * 3]
                    total[1] += row[sx * 3 + 1]
                    total[2] += row[sx * 3 + 2]
                    count += 1
            at = (y * out_width + x) * 3
            if count:
                out[at:at + 3] = bytes(v // count for v in total)
    return out_width, out_height, out


def draw_text(sheet, sheet_width, text, x, y, scale=2):
    for letter in text.upper():
        bits = FONT.get(letter, FONT['.'])
        for row in range(5):
            for column in range(3):
                if bits[row * 3 + column] == '1':
                    for dy in range(scale):
                        for dx in range(scale):
                            px, py = x + column * scale + dx, y + row * scale + dy
                            at = (py * sheet_width + px) * 3
                            if 0 <= px < sheet_width and 0 <= at < len(sheet) - 2:
                                sheet[at:at + 3] = b'\xff\xff\xff'
        x += 4 * scale


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('output')
    parser.add_argument('shots', nargs='+')
    parser.add_argument('--columns', type=int, default=6)
    parser.add_argument('--cell', type=int, default=320)
    arguments = parser.parse_args()
    cells = []
    for path in arguments.shots:
        try:
            cells.append((os.path.splitext(os.path.basename(path))[0],
                          shrink(*read_png(path), arguments.cell)))
        except (OSError, ValueError) as error:
            print(f'contact_sheet: skipped {error}', file=sys.stderr)
    if not cells:
        print('contact_sheet: no pictures', file=sys.stderr)
        return 1
    label_height, gap = 16, 6
    cell_height = max(picture[1] for _, picture in cells) + label_height
    columns = min(arguments.columns, len(cells))
    rows = (len(cells) + columns - 1) // columns
    width = columns * (arguments.cell + gap) + gap
    height = rows * (cell_height + gap) + gap
    sheet = bytearray(b'\x20\x22\x28' * (width * height))
    for index, (name, (cell_width, cell_rows, pixels)) in enumerate(cells):
        left = gap + (index % columns) * (arguments.cell + gap)
        top = gap + (index // columns) * (cell_height + gap)
        for y in range(cell_rows):
            at = ((top + y) * width + left) * 3
            sheet[at:at + cell_width * 3] = pixels[y * cell_width * 3:(y + 1) * cell_width * 3]
        # Long test names keep their end, which names the step.
        shown = name if len(name) * 8 <= cell_width else name[-(cell_width // 8):]
        draw_text(sheet, width, shown, left, top + cell_rows + 3)
    write_png(arguments.output, width, height, sheet)
    print(f'{arguments.output}: {len(cells)} screens')
    return 0


if __name__ == '__main__':
    sys.exit(main())
