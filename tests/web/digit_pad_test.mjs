// SPDX-License-Identifier: GPL-3.0-or-later
// The digit pad in the page: where the pointer is coarse (a tablet's finger)
// it shows by itself and its keys work the sum by touch; where it is fine (a
// mouse), it shows only when the page's address asks for it (?digit-pad),
// although Qt reports a touch screen in every browser.
import assert from "node:assert/strict";
import { test } from "node:test";

import { firstBox, italian, keep, open, secondBox, servedAndLaunched, sumKeys } from "./page.mjs";

const session = servedAndLaunched();

// The pad's keys in the 1024x768 page, three columns right of the layout,
// 62 pixels square and 71 apart: the middle of each.
const padKey = (() => {
  const left = 832, top = 135, pitch = 71;
  const key = {};
  for (let digit = 1; digit <= 9; digit++)
    key[digit] = [left + ((digit - 1) % 3) * pitch, top + Math.floor((digit - 1) / 3) * pitch];
  key[0] = [left + pitch / 2, top + 3 * pitch];
  return key;
})();

test("on a coarse pointer the pad shows, and a computer's problem is worked by touch alone", async () => {
  const window = await open(session.browser, session.server.url, { touch: true });
  await window.tap(italian.button, 60);
  await window.tap(italian.computer);
  await window.tap(italian.within10);
  await window.wait(italian.writeResult);
  const [first, second] = (await window.digits(firstBox, secondBox)).map(Number);
  assert.ok(first > 0 && second > 0, `the two numbers read from the boxes: ${first}, ${second}`);
  for (const digit of sumKeys(first, second))
    await window.page.touchscreen.tap(...padKey[digit]);
  await window.tap(italian.check);
  await window.wait(`${italian.right} ${first}+${second}=${first + second}`);
  await keep(window, "web-digit-pad");
  assert.deepEqual(window.errors(), []);
  await window.close();
});

test("on a fine pointer the pad shows only where the address asks for it", async () => {
  for (const [query, shown] of [["", false], ["?digit-pad", true]]) {
    const window = await open(session.browser, `${session.server.url}${query}`);
    await window.wait(italian.button, 60);
    const pad = await window.digits(`56x56+${padKey[5][0] - 28}+${padKey[5][1] - 28}`);
    assert.deepEqual(pad, [shown ? "5" : ""], `${query || "no switch"}: the pad's 5 key`);
    await window.close();
  }
});
