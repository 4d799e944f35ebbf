#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the title window's picture and stores it where the program reads it.

The picture is a sodium atom (11 protons, 12 neutrons, shells of 2, 8 and 1 electrons) above
the outline of the periodic table, with sodium's cell marked. It is drawn four times larger and
scaled down, which gives clean edges at 150 x 200.

Writes resources/title.jpg (baseline JPEG, YCbCr) and puts the same bytes, as the stream of a
TJPEGImage, into the Picture.Data block of resources/TForm1.form. Needs Pillow and the
Liberation fonts.
"""

import io
import math
import re
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

RESOURCES = Path(__file__).resolve().parent.parent
JPEG_PATH = RESOURCES / "title.jpg"
DEFINITION_PATH = RESOURCES / "TForm1.form"

WIDTH, HEIGHT = 150, 200
SCALE = 4

WINDOW_GREY = (240, 240, 240)
PAPER = (248, 250, 253)
SHELL = (120, 146, 176)
PROTON = (222, 64, 58)
NEUTRON = (150, 162, 178)
ELECTRON = (34, 118, 214)
INK = (40, 52, 70)

ATOM_CENTRE = (75.0, 73.0)
SHELL_RADII = (27.0, 44.0, 61.0)
# Electrons per shell and the angle (degrees, clockwise from east) of the first one.
SHELL_ELECTRONS = ((2, 35.0), (8, 10.0), (1, -52.0))
PROTONS, NEUTRONS = 11, 12
NUCLEON_RADIUS = 3.6
ELECTRON_RADIUS = 4.4

# The long form of the table: which groups each of the seven periods fills.
PERIOD_GROUPS = [
    [1, 18],
    [1, 2, *range(13, 19)],
    [1, 2, *range(13, 19)],
    *[list(range(1, 19))] * 4,
]
TABLE_TOP = 138.0
CELL_PITCH_X, CELL_PITCH_Y = 7.0, 6.0
SODIUM_CELL = (3, 1)  # period, group


def block_colour(group):
    if group <= 2:
        return (244, 170, 166)
    if group <= 12:
        return (170, 200, 236)
    if group <= 17:
        return (247, 220, 140)
    return (212, 196, 238)


def px(value):
    return value * SCALE


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def font(style, size):
    name = subprocess.run(
        ["fc-match", "-f", "%{file}", f"Liberation Sans:style={style}"],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    if "Liberation" not in name:
        sys.exit("make_title_picture: Liberation Sans is not installed (fonts-liberation2)")
    return ImageFont.truetype(name, round(px(size)))


def sphere(draw, centre, radius, colour):
    """A shaded ball: dark rim, lit from the upper left."""
    x, y = px(centre[0]), px(centre[1])
    r = px(radius)
    rim = mix(colour, (0, 0, 0), 0.35)
    draw.ellipse((x - r, y - r, x + r, y + r), fill=rim)
    steps = max(4, round(r))
    for i in range(steps):
        t = i / steps
        rr = r * (0.9 - 0.75 * t)
        cx, cy = x - 0.35 * r * t, y - 0.35 * r * t
        shade = mix(colour, (255, 255, 255), 0.75 * t * t)
        draw.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), fill=shade)


def glow(image, box, colour, blur):
    """Lightens the ellipse in box towards colour, with edges blurred by blur pixels."""
    mask = Image.new("L", image.size, 0)
    ImageDraw.Draw(mask).ellipse(tuple(px(v) for v in box), fill=255)
    image.paste(colour, (0, 0), mask.filter(ImageFilter.GaussianBlur(px(blur))))


def paper(image):
    # The edges keep the window's grey, so the picture has no border to show where it ends,
    # even where the image control is smaller than the picture and cuts it off.
    image.paste(WINDOW_GREY, (0, 0, *image.size))
    glow(image, (6, 4, WIDTH - 6, HEIGHT - 14), PAPER, 9)
    cx, cy = ATOM_CENTRE
    glow(image, (cx - 64, cy - 64, cx + 64, cy + 64), (255, 255, 255), 6)


def nucleus(draw):
    """Lays the nucleons on a sunflower spiral, which keeps the cluster round; the outer ones are
    drawn first so the middle stands out."""
    golden_angle = math.pi * (3 - math.sqrt(5))
    cx, cy = ATOM_CENTRE
    count = PROTONS + NEUTRONS
    for i in reversed(range(count)):
        r = 0.95 * NUCLEON_RADIUS * math.sqrt(i + 0.5)
        a = i * golden_angle
        # Every other nucleon a proton mixes the two kinds all over the cluster.
        colour = PROTON if i % 2 == 0 and i < 2 * PROTONS else NEUTRON
        sphere(draw, (cx + r * math.cos(a), cy + r * math.sin(a)), NUCLEON_RADIUS, colour)


def atom(image):
    draw = ImageDraw.Draw(image)
    cx, cy = ATOM_CENTRE
    for r in SHELL_RADII:
        draw.ellipse(
            (px(cx - r), px(cy - r), px(cx + r), px(cy + r)), outline=SHELL, width=round(px(1.1))
        )
    nucleus(draw)
    for r, (count, first) in zip(SHELL_RADII, SHELL_ELECTRONS):
        for k in range(count):
            a = math.radians(first + 360.0 * k / count)
            sphere(draw, (cx + r * math.cos(a), cy + r * math.sin(a)), ELECTRON_RADIUS, ELECTRON)


def symbol(image):
    """The element's symbol with its mass and atomic numbers, as a chemist writes it."""
    draw = ImageDraw.Draw(image)
    big, small = font("Bold", 17), font("Bold", 7.5)
    draw.text((px(18), px(12)), str(PROTONS + NEUTRONS), font=small, fill=INK, anchor="rs")
    draw.text((px(18), px(21)), str(PROTONS), font=small, fill=INK, anchor="rs")
    draw.text((px(19), px(21)), "Na", font=big, fill=PROTON, anchor="ls")


def table(image):
    draw = ImageDraw.Draw(image)
    left = (WIDTH - (18 * CELL_PITCH_X - 1)) // 2

    def cell(period, group, grow=0.0):
        x = left + (group - 1) * CELL_PITCH_X
        y = TABLE_TOP + (period - 1) * CELL_PITCH_Y
        w, h = CELL_PITCH_X - 1, CELL_PITCH_Y - 1
        return tuple(px(v) for v in (x - grow, y - grow, x + w + grow, y + h + grow))

    for period, groups in enumerate(PERIOD_GROUPS, start=1):
        for group in groups:
            draw.rectangle(cell(period, group), fill=block_colour(group))
    draw.rectangle(
        cell(*SODIUM_CELL, grow=1.0),
        fill=PROTON,
        outline=mix(PROTON, (0, 0, 0), 0.4),
        width=round(px(0.75)),
    )


def draw_picture():
    image = Image.new("RGB", (px(WIDTH), px(HEIGHT)))
    paper(image)
    atom(image)
    symbol(image)
    table(image)
    return image.resize((WIDTH, HEIGHT), Image.LANCZOS)


def jpeg_bytes(image):
    out = io.BytesIO()
    image.save(out, "JPEG", quality=90, progressive=False, optimize=False, subsampling=0)
    return out.getvalue()


def frame_header(data):
    """Returns (SOF marker, component count) of a JPEG stream, read from its segments."""
    if data[:2] != b"\xff\xd8":
        raise ValueError("no SOI marker")
    pos = 2
    while pos + 4 <= len(data):
        if data[pos] != 0xFF:
            raise ValueError(f"no marker at byte {pos}")
        marker = data[pos + 1]
        length = int.from_bytes(data[pos + 2 : pos + 4], "big")
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            return marker, data[pos + 9]
        if marker == 0xDA:
            break
        pos += 2 + length
    raise ValueError("no frame header before the scan")


def stream(jpeg):
    """The picture as the form file stores it: the class name as a short string, then the JPEG."""
    name = b"TJPEGImage"
    return bytes([len(name)]) + name + jpeg


def with_picture_data(text, data):
    """Replaces the digits between 'Picture.Data = {' and its '}', leaving the rest as it is."""
    opens = list(re.finditer(rb"^( *)Picture\.Data = \{", text, re.MULTILINE))
    if len(opens) != 1:
        raise ValueError(f"expected one Picture.Data block, found {len(opens)}")
    start = opens[0].end()
    end = text.find(b"}", start)
    if end < 0:
        raise ValueError("Picture.Data block has no closing brace")
    newline = b"\r\n" if b"\r\n" in text else b"\n"
    indent = opens[0].group(1) + b"  "
    digits = data.hex().upper().encode("ascii")
    lines = [indent + digits[i : i + 64] for i in range(0, len(digits), 64)]
    return text[:start] + newline + newline.join(lines) + text[end:]


def picture_data(text):
    block = re.search(rb"Picture\.Data = \{([0-9A-F\s]*)\}", text)
    if block is None:
        raise ValueError("Picture.Data block not found")
    return bytes.fromhex(block.group(1).decode("ascii"))


def main():
    jpeg = jpeg_bytes(draw_picture())
    marker, components = frame_header(jpeg)
    if marker != 0xC0 or components != 3:
        sys.exit(f"make_title_picture: frame SOF{marker - 0xC0} with {components} components")
    check = Image.open(io.BytesIO(jpeg))
    if check.size != (WIDTH, HEIGHT) or check.mode != "RGB":
        sys.exit(f"make_title_picture: wrote {check.size} {check.mode}")
    JPEG_PATH.write_bytes(jpeg)
    print(f"wrote {JPEG_PATH.name}: {len(jpeg)} bytes")

    if not DEFINITION_PATH.exists():
        sys.exit(f"make_title_picture: {DEFINITION_PATH.name} not found; only {JPEG_PATH.name} written")
    old = DEFINITION_PATH.read_bytes()
    new = with_picture_data(old, stream(jpeg))
    if picture_data(new) != stream(jpeg):
        sys.exit("make_title_picture: Picture.Data does not read back as written")
    DEFINITION_PATH.write_bytes(new)
    print(f"updated Picture.Data in {DEFINITION_PATH.name}")


if __name__ == "__main__":
    main()
