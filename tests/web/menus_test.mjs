// SPDX-License-Identifier: GPL-3.0-or-later
// The page's menus: a language changed from the menu bar, and a number copied
// and pasted through the boxes' own right-click menu, in the pupil's
// language: a paste after a digit key stands, as a change the pupil's last
// key judges.
import assert from "node:assert/strict";
import { test } from "node:test";

import { english, firstBox, italian, keep, middle, open, secondBox, servedAndLaunched } from "./page.mjs";

const session = servedAndLaunched();

test("a language chosen from the menu bar relabels the window", async () => {
  const window = await open(session.browser, session.server.url);
  await window.click(italian.button, 60);
  await window.wait(italian.iChoose);
  // The language panel is gone: the menu bar's item is the only "English".
  await window.click(english.menuItem);
  await window.wait(english.pupil);
  await window.wait(english.date);
  assert.deepEqual(window.errors(), []);
  await window.close();
});

test("a number copied from one box through its menu is pasted into the next through the menu", async () => {
  const window = await open(session.browser, session.server.url);
  await window.click(italian.button, 60);
  await window.click(italian.pupil);
  await window.wait(italian.writeFirst);
  await window.type(["3", "4"]);
  const [x, y] = middle("Text1");
  await window.page.mouse.click(x, y, { button: "right" });
  await window.click("Seleziona tutto");
  // A right click while the menu is still closing opens none.
  await window.gone("Seleziona tutto");
  // Copy and Paste by their underlined letters, the keys a menu takes: OCR
  // reads no caption with a line under a letter surely.
  // The menu is open once an item it enables shows (OCR reads no greyed
  // caption surely): Cut, with the number selected.
  await window.page.mouse.click(x, y, { button: "right" });
  await window.wait("Taglia");
  await window.type(["c"]);
  await window.type(["Tab"]);
  await window.wait(italian.writeSecond);
  await window.page.mouse.click(...middle("Text2"), { button: "right" });
  // Paste, with the number copied.
  await window.wait("Ctrl+V");
  await window.type(["i"]);
  await keep(window, "web-box-menu-paste");
  assert.deepEqual(await window.digits(firstBox, secondBox), ["34", "34"]);
  assert.deepEqual(window.errors(), []);
  await window.close();
});
