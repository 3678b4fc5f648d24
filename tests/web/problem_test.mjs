// SPDX-License-Identifier: GPL-3.0-or-later
// A whole Italian problem in the page, in the computer's mode and in the
// pupil's, by keys and clicks as a pupil works it, read back from the page's
// pixels; the page's title, and no error on its console.
import assert from "node:assert/strict";
import { test } from "node:test";

import { firstBox, italian, keep, open, secondBox, servedAndLaunched, sumKeys } from "./page.mjs";

const session = servedAndLaunched();

test("the computer's problem within 10, worked by the column rule, is praised and counted", async () => {
  const window = await open(session.browser, session.server.url);
  // The window's title, as a browser shows a page's: its blanks run together.
  assert.equal(await window.page.title(), "Progetto Talvo 'Brivenza' ADDIZIONE");
  await window.click(italian.button, 60);
  await window.click(italian.computer);
  await window.click(italian.within10);
  await window.wait(italian.writeResult);
  const [first, second] = (await window.digits(firstBox, secondBox)).map(Number);
  assert.ok(first > 0 && second > 0, `the two numbers read from the boxes: ${first}, ${second}`);
  await window.type(sumKeys(first, second));
  await window.click(italian.check);
  await window.wait(`${italian.right} ${first}+${second}=${first + second}`);
  await window.wait(`${italian.questions} 1`);
  await keep(window, "web-computer-problem");
  assert.deepEqual(window.errors(), []);
  await window.close();
});

test("the pupil's own problem, 12 + 5 typed 7, 1, is praised and counted", async () => {
  const window = await open(session.browser, session.server.url);
  await window.click(italian.button, 60);
  await window.click(italian.pupil);
  await window.wait(italian.writeFirst);
  await window.type(["1", "2", "Tab", "5", "Tab", ...sumKeys(12, 5)]);
  await window.click(italian.check);
  await window.wait(`${italian.right} 12+5=17`);
  await window.wait(`${italian.questions} 1`);
  await keep(window, "web-pupil-problem");
  assert.deepEqual(window.errors(), []);
  await window.close();
});
