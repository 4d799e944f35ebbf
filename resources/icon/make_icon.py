#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the application icon, an atom: red nucleus, three orbits, three electrons.

One drawing, described in units of the icon's side, gives every form of it:
  resources/icon/mainicon.png   32 x 32, 16 colours, for the window
  resources/icon/mainicon.ico   the same pixels as a 16-colour image, and 16, 24, 32, 48 and 256
                                in full colour, as one Windows icon for the executable
  packaging/icons/chemtest-N.png   full colour, for the desktop entry
  packaging/icons/chemtest.svg     the same drawing as vector graphics
Needs Pillow.
"""

import io
import math
import struct
import sys
from pathlib import Path

from PIL import IcoImagePlugin, Image, ImageDraw

HERE = Path(__file__).resolve().parent
PACKAGING_ICONS = HERE.parent.parent / "packaging" / "icons"
DESKTOP_SIZES = (48, 64, 128, 256)
# The sizes Windows shows an executable's icon at: lists, the task bar, the Start menu, tiles.
EXE_SIZES = (16, 24, 32, 48, 256)
ICON_SIZE = 32
ICON_COLOURS = 16
SUPERSAMPLE = 8

CENTRE = 0.5
ORBIT_RX, ORBIT_RY = 0.39, 0.14
ORBIT_WIDTH = 0.056
# Without shades to smooth them, the small icon's orbits need two whole pixels to stay unbroken.
ICON_ORBIT_WIDTH = 0.068
ORBIT_TILTS = (0.0, 60.0, 120.0)
# Where each orbit's electron sits, as the ellipse's own angle; with the tilts above this puts
# the three electrons a third of a turn apart.
ELECTRON_PHASES = (0.0, 180.0, 0.0)
NUCLEUS_R = 0.15
ELECTRON_R = 0.08
OUTLINE = 0.022

ORBIT_COLOUR = "#3f7fd0"
# Each ball is a radial gradient lit from the upper left: highlight, body, rim.
NUCLEUS_STOPS = ((0.0, "#ffd0c4"), (0.45, "#e8473b"), (1.0, "#8e1c17"))
ELECTRON_STOPS = ((0.0, "#d6ecff"), (0.45, "#2f86e6"), (1.0, "#0e3f8a"))
NUCLEUS_OUTLINE = "#5e100c"
ELECTRON_OUTLINE = "#0a2a5e"
FOCUS = (0.34, 0.3)  # the gradient's focal point, in units of the ball's bounding box


def rgb(colour):
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def gradient_colour(stops, t):
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            f = (t - t0) / (t1 - t0)
            return tuple(round(a + (b - a) * f) for a, b in zip(rgb(c0), rgb(c1)))
    return rgb(stops[-1][1])


def orbit_point(tilt, phase):
    """The point at the ellipse's own angle phase on the orbit tilted by tilt, in units."""
    t, p = math.radians(tilt), math.radians(phase)
    x, y = ORBIT_RX * math.cos(p), ORBIT_RY * math.sin(p)
    return CENTRE + x * math.cos(t) - y * math.sin(t), CENTRE + x * math.sin(t) + y * math.cos(t)


def electrons():
    return [orbit_point(tilt, phase) for tilt, phase in zip(ORBIT_TILTS, ELECTRON_PHASES)]


def orbit_points(tilt, side):
    # Two steps past the start, so the line's joints close the ring without a notch.
    points = (orbit_point(tilt, 2 * k) for k in range(182))
    return [(side * x, side * y) for x, y in points]


def ball(draw, centre, radius, stops, outline, side):
    """Draws the circles an SVG focal radial gradient is made of, from the rim in to the focus."""
    cx, cy, r = side * centre[0], side * centre[1], side * radius
    o = side * OUTLINE
    draw.ellipse((cx - r - o, cy - r - o, cx + r + o, cy + r + o), fill=rgb(outline))
    fx, fy = cx + r * (2 * FOCUS[0] - 1), cy + r * (2 * FOCUS[1] - 1)
    steps = max(8, round(r))
    for i in range(steps, 0, -1):
        t = i / steps
        x, y = fx + (cx - fx) * t, fy + (cy - fy) * t
        draw.ellipse((x - r * t, y - r * t, x + r * t, y + r * t), fill=gradient_colour(stops, t))


def render(size, orbit_width=ORBIT_WIDTH):
    """The icon in full colour with alpha, drawn large and scaled down for smooth edges."""
    side = size * SUPERSAMPLE
    image = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for tilt in ORBIT_TILTS:
        draw.line(
            orbit_points(tilt, side),
            fill=rgb(ORBIT_COLOUR),
            width=round(side * orbit_width),
            joint="curve",
        )
    ball(draw, (CENTRE, CENTRE), NUCLEUS_R, NUCLEUS_STOPS, NUCLEUS_OUTLINE, side)
    for point in electrons():
        ball(draw, point, ELECTRON_R, ELECTRON_STOPS, ELECTRON_OUTLINE, side)
    return image.resize((size, size), Image.LANCZOS)


def svg():
    side = DESKTOP_SIZES[-1]

    def n(value):
        return f"{value * side:.5g}"

    def gradient(name, stops):
        rows = "".join(f'\n      <stop offset="{t:g}" stop-color="{c}"/>' for t, c in stops)
        return (
            f'    <radialGradient id="{name}" fx="{FOCUS[0]:g}" fy="{FOCUS[1]:g}">{rows}\n'
            f"    </radialGradient>\n"
        )

    def ball(centre, r, fill, outline):
        x, y = n(centre[0]), n(centre[1])
        return (
            f'  <circle cx="{x}" cy="{y}" r="{n(r + OUTLINE)}" fill="{outline}"/>\n'
            f'  <circle cx="{x}" cy="{y}" r="{n(r)}" fill="{fill}"/>\n'
        )

    c = n(CENTRE)
    orbits = "".join(
        f'    <ellipse cx="{c}" cy="{c}" rx="{n(ORBIT_RX)}" ry="{n(ORBIT_RY)}" '
        f'transform="rotate({tilt:g} {c} {c})"/>\n'
        for tilt in ORBIT_TILTS
    )
    balls = ball((CENTRE, CENTRE), NUCLEUS_R, "url(#nucleus)", NUCLEUS_OUTLINE)
    balls += "".join(ball(p, ELECTRON_R, "url(#electron)", ELECTRON_OUTLINE) for p in electrons())
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" '
        f'viewBox="0 0 {side} {side}">\n'
        "  <defs>\n"
        + gradient("nucleus", NUCLEUS_STOPS)
        + gradient("electron", ELECTRON_STOPS)
        + "  </defs>\n"
        + f'  <g fill="none" stroke="{ORBIT_COLOUR}" stroke-width="{n(ORBIT_WIDTH)}">\n'
        + orbits
        + "  </g>\n"
        + balls
        + "</svg>\n"
    )


def icon_palette():
    """The 15 colours the small icon may use: those of the drawing, five shades of each ball."""
    mid = tuple((a + b) // 2 for a, b in zip(rgb(ORBIT_COLOUR), rgb(ELECTRON_OUTLINE)))
    colours = [rgb(ORBIT_COLOUR), mid, rgb(NUCLEUS_OUTLINE), rgb(ELECTRON_OUTLINE)]
    for stops in (NUCLEUS_STOPS, ELECTRON_STOPS):
        colours += [gradient_colour(stops, t) for t in (0.1, 0.3, 0.5, 0.7, 0.9)]
    colours += [(255, 255, 255)]
    assert len(colours) == ICON_COLOURS - 1
    return colours


def sixteen_colours(image):
    """Maps each pixel of the 32-pixel icon to the nearest colour of icon_palette().

    Index 0 is black and stands for transparent, as an icon's transparent pixels must be black
    for its AND mask to show what lies beneath.
    """
    colours = icon_palette()

    def nearest(pixel):
        return min(
            range(len(colours)),
            key=lambda i: sum((a - b) ** 2 for a, b in zip(pixel, colours[i])),
        )

    result = Image.new("P", image.size)
    result.putpalette([c for colour in [(0, 0, 0), *colours] for c in colour])
    result.putdata([nearest(p[:3]) + 1 if p[3] >= 128 else 0 for p in image.getdata()])
    result.info["transparency"] = 0
    return result


def and_mask(transparent, w, h):
    """An icon's AND mask, bottom-up: a set bit where what lies beneath shows through."""
    stride = (w + 31) // 32 * 4
    mask = b""
    for y in reversed(range(h)):
        bits = 0
        for x in range(w):
            bits |= transparent(x, y) << (8 * stride - 1 - x)
        mask += bits.to_bytes(stride, "big")
    return mask


def bitmap_header(w, h, bits, data_size):
    # The height counts the colour bitmap and the AND mask below it.
    return struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bits, 0, data_size, 0, 0, 0, 0)


def sixteen_colour_image(image):
    """A 4-bit icon image: palette, colour bitmap, AND mask, both bottom-up."""
    w, h = image.size
    pixels = list(image.getdata())
    stride = (w * 4 + 31) // 32 * 4
    xor = b""
    for y in reversed(range(h)):
        row = pixels[y * w : (y + 1) * w]
        xor += bytes(row[x] << 4 | row[x + 1] for x in range(0, w, 2)).ljust(stride, b"\0")
    mask = and_mask(lambda x, y: pixels[y * w + x] == 0, w, h)
    palette = image.getpalette()[: 3 * ICON_COLOURS]
    colours = b"".join(
        bytes((palette[i + 2], palette[i + 1], palette[i], 0)) for i in range(0, len(palette), 3)
    )
    return bitmap_header(w, h, 4, len(xor) + len(mask)) + colours + xor + mask


def full_colour_image(image):
    """A 32-bit icon image with alpha; 256 pixels and more as PNG, as Windows stores them."""
    w, h = image.size
    if w >= 256:
        out = io.BytesIO()
        image.save(out, "PNG")
        return out.getvalue()
    pixels = list(image.getdata())
    rows = (pixels[y * w : (y + 1) * w] for y in reversed(range(h)))
    xor = b"".join(bytes((b, g, r, a)) for row in rows for r, g, b, a in row)
    mask = and_mask(lambda x, y: pixels[y * w + x][3] == 0, w, h)
    return bitmap_header(w, h, 32, len(xor) + len(mask)) + xor + mask


def ico_bytes(images):
    """A Windows icon of several images, each given as (width, colour count, bits, data)."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for side, colours, bits, data in images:
        # 0 stands for 256 in the one-byte width and height.
        entries += struct.pack(
            "<BBBBHHII", side % 256, side % 256, colours, 0, 1, bits, len(data), offset
        )
        offset += len(data)
    return directory + entries + b"".join(data for *_, data in images)


def same_pixels(a, b):
    """True when two RGBA images show the same thing (colours of transparent pixels aside)."""
    if a.size != b.size:
        return False
    return all(
        p[3] == q[3] and (p[3] == 0 or p[:3] == q[:3]) for p, q in zip(a.getdata(), b.getdata())
    )


def main():
    icon = sixteen_colours(render(ICON_SIZE, ICON_ORBIT_WIDTH))
    png_path, ico_path = HERE / "mainicon.png", HERE / "mainicon.ico"
    icon.save(png_path, bits=4)
    full_colour = {size: render(size) for size in EXE_SIZES}
    images = [(ICON_SIZE, ICON_COLOURS, 4, sixteen_colour_image(icon))]
    images += [(size, 0, 32, full_colour_image(full_colour[size])) for size in EXE_SIZES]
    ico_path.write_bytes(ico_bytes(images))

    # Read everything back with Pillow's own decoders: each image must show what was drawn.
    expected = icon.convert("RGBA")
    with Image.open(png_path) as back:
        if not same_pixels(back.convert("RGBA"), expected):
            sys.exit(f"make_icon: {png_path.name} does not read back as drawn")
    with ico_path.open("rb") as file:
        ico = IcoImagePlugin.IcoFile(file)
        readings = [(expected, ico.getimage((ICON_SIZE, ICON_SIZE), 4))]
        readings += [(full_colour[size], ico.getimage((size, size), 32)) for size in EXE_SIZES]
        for drawn, back in readings:
            if not same_pixels(back.convert("RGBA"), drawn):
                sys.exit(f"make_icon: the {drawn.size[0]}-pixel image of {ico_path.name} differs")
    print(f"wrote {png_path.name}, {ico_path.name}")

    PACKAGING_ICONS.mkdir(exist_ok=True)
    for size in DESKTOP_SIZES:
        render(size).save(PACKAGING_ICONS / f"chemtest-{size}.png")
    (PACKAGING_ICONS / "chemtest.svg").write_text(svg(), encoding="utf-8")
    print(f"wrote {len(DESKTOP_SIZES)} PNGs and chemtest.svg in packaging/icons")


if __name__ == "__main__":
    main()
