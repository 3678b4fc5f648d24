// SPDX-License-Identifier: GPL-3.0-or-later
// The facts the build wrote for the tests' scripts (ADDIZIONE_TEST_FACTS,
// tests/support/facts.cpp), as the page's tests read them: where each
// control stands and the caption it is made with, the keys a pupil types for
// a sum, and the texts of each language.
import { readFileSync } from "node:fs";
import path from "node:path";

const folder = process.env.ADDIZIONE_TEST_FACTS;

function rows(file) {
  if (!folder)
    throw new Error("ADDIZIONE_TEST_FACTS names no folder: ctest gives every test the build's facts");
  return readFileSync(path.join(folder, file), "utf8")
    .split("\n")
    .filter((line) => line.length > 0)
    .map((line) => line.split("\t"));
}

function row(file, ...keys) {
  const found = rows(file).find((fields) => keys.every((key, i) => fields[i] === String(key)));
  if (!found)
    throw new Error(`no ${keys.join(" ")} in ${file}`);
  return found;
}

// A control's box on the window's client (under the menu bar), in pixels at
// 96 dpi.
export function place(control) {
  const [, left, top, width, height] = row("layout.tsv", control).map(Number);
  return { left, top, width, height };
}

export function caption(control) {
  return row("layout.tsv", control)[5];
}

export function sumKeys(first, second) {
  return row("sum_keys.tsv", first, second)[2];
}

// A text of a language (its BCP 47 code) by its name, and some of its words,
// from the first to the last (all, and to the end, unless given), as OCR
// reads them.
export function text(language, name) {
  return row("texts.tsv", language, name)[2];
}

export function words(language, name, first = 1, last = undefined) {
  const all = text(language, name).split(/\s+/).filter((word) => word.length > 0);
  return all.slice(first - 1, last).join(" ");
}
