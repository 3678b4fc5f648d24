// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures (scripts/web bench): the bytes a browser downloads on
// the first visit, as a web server would send them (each file as it is, and
// compressed with gzip and with Brotli), and the time to the window's first
// frame in headless Chromium on this machine, with the time each part of the
// start takes: the program fetched and compiled, then Qt's start up to the
// first frame it draws. Prints them; judges nothing.
//   node page_figures.mjs PAGE [RUNS]
import { readFile } from "node:fs/promises";
import path from "node:path";
import zlib from "node:zlib";

import { launch, serve } from "../../tests/web/page.mjs";

const page = path.resolve(process.argv[2]);
const runs = Number(process.argv[3] || 5);

// Runs in the page before its scripts: the moments (ms from the start of the
// navigation) the program was asked for, compiled, and first drew.
function marks() {
  window.marks = {};
  const mark = (name) => {
    if (!(name in window.marks))
      window.marks[name] = performance.now();
  };
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      mark("program asked for");
      return original.apply(this, args).then((result) => {
        mark("program compiled");
        return result;
      });
    };
  }
  // Qt asks for a WebGL context of the version its format names.
  for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const name of ["drawArrays", "drawElements"]) {
      const original = context.prototype[name];
      context.prototype[name] = function (...args) {
        mark("first frame");
        return original.apply(this, args);
      };
    }
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serve(page);
const browser = await launch();
const times = [];
try {
  for (let run = 0; run < runs; run++) {
    // A fresh profile's worth: no cache, no service worker.
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.evaluateOnNewDocument(marks);
    await tab.goto(server.url, { waitUntil: "load" });
    await tab.waitForFunction(() => "first frame" in window.marks, { timeout: 120000 });
    times.push(await tab.evaluate(() => window.marks));
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}

// The files of the first visits, as the server was asked for them: the
// page's, and those its service worker keeps for use offline.
const files = [...new Set(server.asked)];
const rows = [];
for (const name of files) {
  let body;
  try {
    body = await readFile(path.join(page, name));
  } catch {
    continue;
  }
  rows.push({
    name: name.replace(/^\//, ""),
    raw: body.length,
    gzip: zlib.gzipSync(body, { level: 9 }).length,
    brotli: zlib.brotliCompressSync(body, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length },
    }).length,
  });
}
rows.sort((a, b) => b.raw - a.raw);
const total = rows.reduce((sum, row) => ({ raw: sum.raw + row.raw, gzip: sum.gzip + row.gzip, brotli: sum.brotli + row.brotli }),
  { raw: 0, gzip: 0, brotli: 0 });
const mb = (bytes) => (bytes / 1e6).toFixed(2).padStart(7);
console.log("The first visit's downloads (MB):");
console.log(`  ${"as is".padStart(7)} ${"gzip".padStart(7)} ${"brotli".padStart(7)}  file`);
for (const row of rows)
  console.log(`  ${mb(row.raw)} ${mb(row.gzip)} ${mb(row.brotli)}  ${row.name}`);
console.log(`  ${mb(total.raw)} ${mb(total.gzip)} ${mb(total.brotli)}  all ${rows.length} files`);

console.log(`\nThe start in headless Chromium, from the navigation (ms; median of ${runs} fresh visits, each):`);
for (const name of ["program asked for", "program compiled", "first frame"])
  console.log(`  ${String(Math.round(median(times.map((t) => t[name])))).padStart(6)}  ${name}   (${times.map((t) => Math.round(t[name])).join(", ")})`);
