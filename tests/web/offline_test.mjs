// SPDX-License-Identifier: GPL-3.0-or-later
// The page after its first visit: its service worker has kept its files, and
// with the web server gone it opens all the same, switches and all.
import assert from "node:assert/strict";
import { test } from "node:test";

import { italian, open, servedAndLaunched } from "./page.mjs";

const session = servedAndLaunched();

test("the page opens with no server once it has been visited", async () => {
  const first = await open(session.browser, session.server.url);
  await first.wait(italian.button, 60);
  await first.page.evaluate(() => navigator.serviceWorker.ready);
  const url = session.server.url;
  await first.close();
  await session.server.close();
  session.server = undefined;

  const again = await open(session.browser, `${url}?digit-pad`);
  await again.click(italian.button, 60);
  await again.wait(italian.iChoose);
  assert.deepEqual(again.errors(), []);
  await again.close();
});
