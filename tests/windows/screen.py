#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the X screen shows, read back as a pupil reads it: the screen grabbed
(ImageMagick's import), enlarged and read by OCR (tesseract), word by word with
each word's place. The tests of the installed program find what to click by
its caption, and read the numbers and the verdict from the pixels.

    screen.py shot FILE              the screen as a PNG file
    screen.py text                   the lines of text on the screen
    screen.py find PHRASE [--last]   "X Y": the middle of the phrase, the first
                                     (or last, lowest) place it stands; exit 1
                                     where it is not on the screen
    screen.py wait PHRASE SECONDS    waits until the phrase is on the screen,
                                     then prints "X Y" as find does; exit 1,
                                     printing the screen's text, if it never is
    screen.py digits CROP...         for each part of the screen that a CROP
                                     ("WxH+X+Y") gives, a box's inside, the whole
                                     number written there, a line each (empty
                                     where there is none)
A look stops at the first of its readings that finds what it looks for.
Where ADDIZIONE_SCREEN_FILE names a PNG file, a look reads that picture in
place of the X screen: a browser's screenshot, which the page's tests take
(tests/web).
"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# tesseract reads captions of a few pixels better enlarged: three times at
# 100 %, less where the display's scale (ADDIZIONE_DISPLAY_SCALE, in percent)
# has drawn them larger, so that tesseract reads letters of one size at every
# scale.
ENLARGEMENT = 300 / int(os.environ.get("ADDIZIONE_DISPLAY_SCALE", "100"))

# The part of the screen a look reads ("WxH", from the screen's top-left
# corner; ADDIZIONE_READ_PART, the whole screen where it is not given): where
# the window's controls stand, not the empty rest of a maximised window.
READ_PART = os.environ.get("ADDIZIONE_READ_PART")

# Three ways to read the screen, tried in turn until one finds what is looked
# for: the brightest of each pixel's channels, where black captions stand out
# of every coloured fill; the darkest, where a coloured caption (the result
# box's red digits) stands out of white; and grey, where red stands out of
# cyan (the computer's option).
# Each reading ends in one grey channel, handed to tesseract uncompressed
# (PGM): writing the enlarged screen as a PNG took longer than reading it.
READINGS = (["-separate", "-evaluate-sequence", "Max"], ["-separate", "-evaluate-sequence", "Min"],
            ["-colorspace", "Gray"])


# tesseract on one thread: on a grab this size its threads cost more than they
# give: it reads in less than half the time on two cores.
TESSERACT = dict(os.environ, OMP_THREAD_LIMIT="1")


def tesseract(image, *options):
    return subprocess.run(["tesseract", image, "stdout", *options], check=True, capture_output=True, text=True,
                          env=TESSERACT).stdout


def grab(path):
    if os.environ.get("ADDIZIONE_SCREEN_FILE"):
        shutil.copyfile(os.environ["ADDIZIONE_SCREEN_FILE"], path)
    else:
        subprocess.run(["import", "-window", "root", path], check=True)


def read(shot, reading):
    """The words of one reading of a grab: (text, left, top, width, height,
    line key)."""
    big = f"{shot}.{reading}.pgm"
    part = ["-crop", f"{READ_PART}+0+0", "+repage"] if READ_PART else []
    subprocess.run(["convert", shot, *part, *READINGS[reading], "-resize", f"{ENLARGEMENT * 100:g}%", big],
                   check=True)
    tsv = tesseract(big, "--psm", "11", "tsv")
    found = []
    for row in tsv.splitlines()[1:]:
        cells = row.split("\t")
        if len(cells) < 12 or not cells[11].strip():
            continue
        left, top, width, height = (int(int(cells[i]) / ENLARGEMENT) for i in (6, 7, 8, 9))
        found.append((cells[11].strip(), left, top, width, height, (reading,) + tuple(cells[1:5])))
    return found


class Screen:
    """One grab of the screen, read no more often than asked."""

    def __init__(self, folder):
        self.shot = f"{folder}/screen.png"
        grab(self.shot)
        with open(self.shot, "rb") as image:
            self.digest = hashlib.sha256(image.read()).digest()
        self.readings = {}

    def words(self, reading):
        if reading not in self.readings:
            self.readings[reading] = read(self.shot, reading)
        return self.readings[reading]

    def all_words(self):
        return [word for reading in range(len(READINGS)) for word in self.words(reading)]

    def places(self, phrase):
        """Where the phrase stands, in the first reading that finds it."""
        for reading in range(len(READINGS)):
            boxes = list(places(phrase, self.words(reading)))
            if boxes:
                return boxes
        return []


def lines(found):
    grouped = {}
    for word in found:
        grouped.setdefault(word[5], []).append(word)
    return sorted(grouped.values(), key=lambda line: (line[0][2], line[0][1]))


def bare(text):
    return re.sub(r"[^\w+=']", "", text)


def places(phrase, found):
    """The boxes (left, top, right, bottom) where the phrase stands in a line,
    its blanks aside: OCR may read "12 + 5" as one word or as three."""
    wanted = bare(phrase)
    for line in lines(found):
        texts = [bare(word[0]) for word in line]
        joined = "".join(texts)
        at = joined.find(wanted)
        while at >= 0:
            span, start = [], 0
            for word, text in zip(line, texts):
                if start < at + len(wanted) and start + len(text) > at:
                    span.append(word)
                start += len(text)
            yield (min(w[1] for w in span), min(w[2] for w in span),
                   max(w[1] + w[3] for w in span), max(w[2] + w[4] for w in span))
            at = joined.find(wanted, at + 1)


def middle(boxes, last=False):
    """"X Y": the middle of the first of the boxes down the screen, or of the
    last."""
    left, top, right, bottom = sorted(boxes, key=lambda box: (box[1], box[0]))[-1 if last else 0]
    return f"{(left + right) // 2} {(top + bottom) // 2}"


def screen_text(found):
    return "\n".join(" ".join(word[0] for word in line) for line in lines(found))


def main(arguments):
    command = arguments[0]
    with tempfile.TemporaryDirectory() as folder:
        if command == "shot":
            grab(arguments[1])
        elif command == "text":
            print(screen_text(Screen(folder).all_words()))
        elif command == "find":
            boxes = Screen(folder).places(arguments[1])
            if not boxes:
                return 1
            print(middle(boxes, "--last" in arguments))
        elif command == "wait":
            deadline = time.monotonic() + float(arguments[2])
            last = None
            while True:
                screen = Screen(folder)
                # A screen that has not changed since the last look is not read again.
                if last is None or screen.digest != last.digest:
                    boxes = screen.places(arguments[1])
                    if boxes:
                        print(middle(boxes))
                        return 0
                    last = screen
                if time.monotonic() > deadline:
                    print(f"not on the screen: {arguments[1]!r}; the screen reads:\n"
                          f"{screen_text(last.all_words())}", file=sys.stderr)
                    return 1
                time.sleep(0.5)
        elif command == "digits":
            screen = Screen(folder)
            for crop in arguments[1:]:
                print(digits(screen, crop))
        else:
            print(__doc__, file=sys.stderr)
            return 2
    return 0


def digits(screen, crop):
    """The whole number written in the part of the screen that crop
    ("WxH+X+Y") gives, a box's inside: read as one line of digits, in the
    first reading that finds one; empty where none does."""
    for reading in range(len(READINGS)):
        big = f"{screen.shot}.box.pgm"
        subprocess.run(["convert", screen.shot, "-crop", crop, "+repage", *READINGS[reading],
                        "-resize", f"{ENLARGEMENT * 100:g}%", big], check=True)
        text = tesseract(big, "--psm", "7", "-c", "tessedit_char_whitelist=0123456789").strip()
        if re.fullmatch(r"\d+", text):
            return text
    return ""


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
