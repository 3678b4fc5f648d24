// SPDX-License-Identifier: GPL-3.0-or-later
// The page after its first visit: its service worker has kept its files, and
// with the web server gone it opens all the same, switches and all.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { italian, launch, open, serve } from "./page.mjs";

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test("the page opens with no server once it has been visited", async () => {
  const first = await open(browser, server.url);
  await first.wait(italian.button, 60);
  await first.page.evaluate(() => navigator.serviceWorker.ready);
  const url = server.url;
  await first.close();
  await server.close();
  server = undefined;

  const again = await open(browser, `${url}?digit-pad`);
  await again.click(italian.button, 60);
  await again.wait(italian.iChoose);
  assert.deepEqual(again.errors(), []);
  await again.close();
});
