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
    screen.py numbers HEIGHT         the whole numbers in one column whose digits
                                     stand HEIGHT to 1.5 HEIGHT pixels high, top
                                     to bottom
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
    The screen is read three times: as the brightest of each pixel's
    channels, where black captions stand out of every coloured fill; as the
    darkest, where a coloured caption (the result box's red digits) stands
    out of white; and in grey, where red stands out of cyan (the computer's
    option)."""
    found = []
    with tempfile.TemporaryDirectory() as folder:
        shot = f"{folder}/screen.png"
        grab(shot)
        for reading, grey in enumerate((["-separate", "-evaluate-sequence", "Max"],
                                        ["-separate", "-evaluate-sequence", "Min"], ["-colorspace", "Gray"])):
            big = f"{folder}/{reading}.png"
            subprocess.run(["convert", shot, *grey, "-resize", f"{SCALE * 100}%", big], check=True)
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
        # The digits of a box, read in each of the three readings and maybe
        # together with a speck of its edge in front or the marker arrow
        # behind them: one number per row of the screen, the one most often
        # read there; the boxes' numbers stand right-aligned in one column,
        # and those of a caption elsewhere (a range's) are left out.
        rows = []
        for word in sorted(words(), key=lambda w: w[2]):
            number = re.match(r"\W*(\d+)", word[0])
            # Taller than a box's digits: several lines or a panel read as one.
            if not number or not int(arguments[1]) <= word[4] <= 1.5 * int(arguments[1]):
                continue
            if not rows or word[2] - rows[-1][0] > 12:
                rows.append((word[2], []))
            rows[-1][1].append((number.group(1), word[1] + word[3]))
        if rows:
            column = max(right for _, read in rows for _, right in read)
            for _, read in rows:
                inline = [text for text, right in read if column - right < 40]
                if inline:
                    print(max(set(inline), key=lambda text: (inline.count(text), len(text))))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
