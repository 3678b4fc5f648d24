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
    screen.py wait PHRASE SECONDS    waits until the phrase is on the screen;
                                     exit 1, printing the screen's text, if not
    screen.py numbers MIN_HEIGHT     the whole numbers whose digits stand at
                                     least MIN_HEIGHT pixels high, top to bottom
"""
import re
import subprocess
import sys
import tempfile
import time

SCALE = 3  # tesseract reads captions of a few pixels better enlarged


def grab(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def words():
    """Every word on the screen: (text, left, top, width, height, line key).
    The screen is read twice: once as the brightest of each pixel's channels,
    where black captions stand out of every coloured fill, and once as the
    darkest, where a coloured caption (the result box's red digits) stands
    out of white."""
    found = []
    with tempfile.TemporaryDirectory() as folder:
        shot = f"{folder}/screen.png"
        grab(shot)
        for reading, channel in enumerate(("Max", "Min")):
            big = f"{folder}/{channel}.png"
            subprocess.run(["convert", shot, "-separate", "-evaluate-sequence", channel,
                            "-resize", f"{SCALE * 100}%", big], check=True)
            tsv = subprocess.run(["tesseract", big, "stdout", "--psm", "11", "tsv"], check=True,
                                 capture_output=True, text=True).stdout
            for row in tsv.splitlines()[1:]:
                cells = row.split("\t")
                if len(cells) < 12 or not cells[11].strip():
                    continue
                left, top, width, height = (int(cells[i]) // SCALE for i in (6, 7, 8, 9))
                found.append((cells[11].strip(), left, top, width, height, (reading,) + tuple(cells[1:5])))
    return found


def lines(found):
    grouped = {}
    for word in found:
        grouped.setdefault(word[5], []).append(word)
    return sorted(grouped.values(), key=lambda line: (line[0][2], line[0][1]))


def bare(text):
    return re.sub(r"[^\w+=']", "", text)


def places(phrase, found):
    """The boxes (left, top, right, bottom) where the phrase's words stand in a row."""
    wanted = [bare(word) for word in phrase.split()]
    for line in lines(found):
        texts = [bare(word[0]) for word in line]
        for start in range(len(texts) - len(wanted) + 1):
            if texts[start:start + len(wanted)] == wanted:
                span = line[start:start + len(wanted)]
                yield (min(w[1] for w in span), min(w[2] for w in span),
                       max(w[1] + w[3] for w in span), max(w[2] + w[4] for w in span))


def screen_text(found):
    return "\n".join(" ".join(word[0] for word in line) for line in lines(found))


def main(arguments):
    command = arguments[0]
    if command == "shot":
        grab(arguments[1])
    elif command == "text":
        print(screen_text(words()))
    elif command == "find":
        boxes = sorted(places(arguments[1], words()), key=lambda box: (box[1], box[0]))
        if not boxes:
            return 1
        left, top, right, bottom = boxes[-1] if "--last" in arguments else boxes[0]
        print((left + right) // 2, (top + bottom) // 2)
    elif command == "wait":
        deadline = time.monotonic() + float(arguments[2])
        while True:
            found = words()
            if any(places(arguments[1], found)):
                return 0
            if time.monotonic() > deadline:
                print(f"not on the screen: {arguments[1]!r}; the screen reads:\n{screen_text(found)}", file=sys.stderr)
                return 1
            time.sleep(0.5)
    elif command == "numbers":
        # A box's digits may be read together with a speck of its edge in
        # front or with the marker arrow behind them.
        for word in sorted(words(), key=lambda w: (w[2], w[1])):
            number = re.match(r"\W*(\d+)", word[0])
            if number and word[4] >= int(arguments[1]):
                print(number.group(1))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
