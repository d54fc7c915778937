#!/usr/bin/env python3
"""Writes the demo's pictures and sounds into update/assets (run it after changing them)."""
import math
import struct
import wave
import zlib
from pathlib import Path

ASSETS = Path(__file__).resolve().parent / "update" / "assets"
WIDTH, HEIGHT, CORNER, BORDER = 128, 176, 14, 5


def write_png(path, width, height, pixel):
    """pixel(x, y) gives (r, g, b, a); y counts from the top."""
    rows = b"".join(
        b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def inside_card(x, y, inset=0):
    """Whether the pixel is on the card, a rectangle with rounded corners, shrunk by inset."""
    if not (inset <= x < WIDTH - inset and inset <= y < HEIGHT - inset):
        return False
    cx = min(max(x, CORNER), WIDTH - 1 - CORNER)
    cy = min(max(y, CORNER), HEIGHT - 1 - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= (CORNER - inset) ** 2


def on_border(x, y):
    return not inside_card(x, y, BORDER)


def diamond(x, y, cx, cy, rx, ry):
    return abs(x - cx) / rx + abs(y - cy) / ry <= 1


def face(x, y):
    # Light so that a renderer's tint shows; the emblem and the corner pips are darker.
    if not inside_card(x, y):
        return (0, 0, 0, 0)
    if on_border(x, y):
        return (60, 60, 70, 255)
    if diamond(x, y, WIDTH / 2, HEIGHT / 2, 34, 50):
        return (150, 150, 160, 255)
    if diamond(x, y, 22, 24, 9, 13) or diamond(x, y, WIDTH - 23, HEIGHT - 25, 9, 13):
        return (110, 110, 120, 255)
    return (250, 250, 250, 255)


def back(x, y):
    if not inside_card(x, y):
        return (0, 0, 0, 0)
    if on_border(x, y):
        return (230, 220, 190, 255)
    lattice = (x + y) % 16 < 2 or (x - y) % 16 < 2
    return (200, 170, 90, 255) if lattice else (40, 50, 110, 255)


def write_notes(path, notes, seconds, rate, loudness):
    """A mono 16-bit WAV file of sine notes one after another, each faded in and out."""
    frames = int(seconds * rate)
    fade = int(0.01 * rate)
    samples = []
    for frequency in notes:
        for i in range(frames):
            envelope = min(1.0, i / fade, (frames - 1 - i) / fade)
            samples.append(int(loudness * envelope * math.sin(2 * math.pi * frequency * i / rate)))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))


write_png(ASSETS / "cards" / "face.png", WIDTH, HEIGHT, face)
write_png(ASSETS / "cards" / "back.png", WIDTH, HEIGHT, back)
write_notes(ASSETS / "sounds" / "deal.wav", [660], 0.2, 22050, 12000)
# The music loops: a short, quiet arpeggio at a low rate keeps the update small.
write_notes(ASSETS / "sounds" / "theme.wav", [440, 523.25, 659.25, 523.25], 0.3, 8000, 5000)
