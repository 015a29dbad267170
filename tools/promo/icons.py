"""The sample catalogue's icons, drawn here and written as PNG with zlib alone, so the
repository holds no image files. Each icon is a rounded tile with a gradient and a motif."""

import math
import struct
import zlib

SIDE = 256


def png_bytes(side, pixel):
    """An RGBA PNG of side x side pixels; pixel(x, y) gives (r, g, b, a) in 0..255."""
    rows = bytearray()
    for y in range(side):
        rows.append(0)  # filter: none
        for x in range(side):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def rounded_alpha(x, y, side, radius):
    """Coverage of a rounded square, softened over one pixel at the edge."""
    cx = min(max(x + 0.5, radius), side - radius)
    cy = min(max(y + 0.5, radius), side - radius)
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    return max(0.0, min(1.0, radius - d + 0.5))


def icon(top, bottom, motif):
    def pixel(x, y):
        a = rounded_alpha(x, y, SIDE, SIDE * 0.22)
        colour = mix(top, bottom, y / (SIDE - 1))
        m = motif((x + 0.5) / SIDE - 0.5, 0.5 - (y + 0.5) / SIDE)
        if m > 0:
            colour = mix(colour, (255, 255, 255), m)
        return (*colour, int(255 * a))
    return png_bytes(SIDE, pixel)


def edge(d, width=0.012):
    """1 inside (d < 0), 0 outside, a soft step of `width` between."""
    return max(0.0, min(1.0, 0.5 - d / width))


def quill(u, v):
    # A feather: a slanted ellipse with a spine.
    s, c = math.sin(0.7), math.cos(0.7)
    p, q = u * c + v * s, -u * s + v * c
    body = edge(math.hypot(p / 0.36, q / 0.13) - 1, 0.04)
    spine = edge(abs(q) - 0.008) * edge(abs(p) - 0.42)
    return max(body * 0.85, spine)


def beams(u, v):
    # Three beams crossing at a mirror.
    out = 0.0
    for angle in (0.0, 2.1, 4.2):
        p = u * math.cos(angle) + v * math.sin(angle)
        q = -u * math.sin(angle) + v * math.cos(angle)
        out = max(out, edge(abs(q) - 0.03) * edge(p - 0.0) * edge(-p - 0.4))
    return max(out, edge(math.hypot(u, v) - 0.1))


def waves(u, v):
    # Three rolling waves.
    out = 0.0
    for k in range(3):
        y0 = 0.18 - k * 0.18
        out = max(out, edge(abs(v - y0 - 0.05 * math.sin(u * 14)) - 0.03))
    return out * edge(abs(u) - 0.36)


def orbits(u, v):
    # Two tilted rings around a planet.
    out = edge(math.hypot(u, v) - 0.11)
    for tilt in (0.5, -0.5):
        p = u * math.cos(tilt) + v * math.sin(tilt)
        q = -u * math.sin(tilt) + v * math.cos(tilt)
        out = max(out, edge(abs(math.hypot(p / 0.36, q / 0.16) - 1) - 0.06, 0.05))
    return out


ICONS = {
    "quillory.png": ((142, 60, 192), (70, 30, 110), quill),
    "lumen-lanes.png": ((255, 170, 40), (200, 60, 30), beams),
    "tidepool-tiles.png": ((60, 190, 200), (30, 80, 160), waves),
    "orbit-knots.png": ((70, 80, 170), (20, 20, 60), orbits),
}


def write_icons(folder):
    for name, (top, bottom, motif) in ICONS.items():
        with open(folder / name, "wb") as out:
            out.write(icon(top, bottom, motif))
