// SPDX-License-Identifier: GPL-3.0-or-later
// The page after its first visit: its service worker has kept its files, and
// with the web server gone it opens all the same, switches and all.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launch, open, serve } from "./page.mjs";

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
  await first.wait("Italiano", 60);
  await first.page.evaluate(() => navigator.serviceWorker.ready);
  const url = server.url;
  await first.close();
  await server.close();
  server = undefined;

  const again = await open(browser, `${url}?digit-pad`);
  await again.click("Italiano", 60);
  await again.wait("Scelgo io");
  assert.deepEqual(again.errors(), []);
  await again.close();
});
