"""Draws the program's icon and writes it as a Windows .ico file: a stack of
three yellow plates in an array of four slots, on the program's purple, the
top one marked by an arrow. Drawn here, pixel by pixel, at 16 pixels, and
at 32 and 48 with each pixel repeated.

    python3 tools/make_icon.py doc/windows/sqstack.ico
"""

import struct
import sys

PURPLE = (0x80, 0x00, 0x80)
DARK = (0x50, 0x00, 0x50)
YELLOW = (0xFF, 0xE0, 0x40)
EDGE = (0xB0, 0x80, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)


# The icon on a grid of 16 by 16, one letter a pixel: drawn larger by
# repeating each pixel. p purple, d the array's dark walls, y a plate, e its
# lower edge, w the arrow at the top, . transparent.
GRID = [
    ".pppppppppppppp.",
    "pppppppppppppppp",
    "pppdppppppppdppp",
    "pppdppppppppdppp",
    "pppdppppppppdpwp",
    "pppdyyyyyyyydwww",
    "pppdeeeeeeeedwww",
    "pppdppppppppdpwp",
    "pppdyyyyyyyydppp",
    "pppdeeeeeeeedppp",
    "pppdppppppppdppp",
    "pppdyyyyyyyydppp",
    "pppdeeeeeeeedppp",
    "pppddddddddddppp",
    "pppppppppppppppp",
    ".pppppppppppppp.",
]
COLOURS = {"p": PURPLE, "d": DARK, "y": YELLOW, "e": EDGE, "w": WHITE}


def draw(size):
    """The icon at `size` pixels (a multiple of 16): rows of (r, g, b, a),
    top row first."""
    scale = size // 16
    pixels = []
    for line in GRID:
        row = []
        for letter in line:
            colour = COLOURS[letter] + (255,) if letter in COLOURS else (0, 0, 0, 0)
            row += [colour] * scale
        pixels += [row] * scale
    return pixels


def bitmap(pixels):
    """One image of the .ico: a BITMAPINFOHEADER, the 32-bit pixels bottom
    row first, then the AND mask (all clear: the alpha decides)."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    return header + rows + bytes(mask_row * size)


def icon(sizes):
    images = [bitmap(draw(size)) for size in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as f:
        f.write(icon([16, 32, 48]))
