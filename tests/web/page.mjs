// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's headless Chromium, for the tests: a static web server
// on 127.0.0.1 serving the built page (ADDIZIONE_WEB_PAGE), the browser driven
// through puppeteer-core, and the window read back from screenshots as a pupil
// reads it, by OCR (tests/windows/screen.py reads the picture).
import { execFile } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import http from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import { promisify } from "node:util";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

import { caption, place, words } from "./facts.mjs";

export { sumKeys } from "./facts.mjs";

// The driver, where npm installed it (ADDIZIONE_WEB_DRIVER, beside the
// build: tests/web/CMakeLists.txt).
const driver = createRequire(path.join(process.env.ADDIZIONE_WEB_DRIVER, "package.json"));
const puppeteer = driver("puppeteer-core").default ?? driver("puppeteer-core");

const here = path.dirname(fileURLToPath(import.meta.url));
const screenPy = path.join(here, "..", "windows", "screen.py");
const run = promisify(execFile);

export const pageFolder = process.env.ADDIZIONE_WEB_PAGE;
export const chromium = process.env.ADDIZIONE_CHROMIUM || "/usr/bin/chromium";
// The window's size in the page: the browser's viewport.
export const viewport = { width: 1024, height: 768 };

// The window stands at the page's top-left corner without a frame, its
// client below the menu bar, 24 pixels tall.
const menuBar = 24;

// A number box's inside in the page, as "WxH+X+Y", inside its 3-pixel border.
function inside(box) {
  const border = 3;
  const { left, top, width, height } = place(box);
  return `${width - 2 * border}x${height - 2 * border}+${left + border}+${top + menuBar + border}`;
}

// The middle of a control in the page: [x, y].
export function middle(control) {
  const { left, top, width, height } = place(control);
  return [left + Math.floor(width / 2), top + menuBar + Math.floor(height / 2)];
}
export const firstBox = inside("Text1");
export const secondBox = inside("Text2");

// What the tests click and wait for in Italian: of each caption, the words
// OCR reads well.
export const italian = {
  button: caption("cmdItaliano"),
  computer: words("it", "pcChoosesText", 1, 1),
  pupil: words("it", "iChooseText", 1, 1),
  within10: words("it", "within10Text"),
  writeFirst: words("it", "writeFirstText"),
  writeSecond: words("it", "writeSecondText"),
  writeResult: words("it", "writeResultText"),
  check: words("it", "checkText"),
  right: words("it", "rightText", 2),
  questions: words("it", "questionsWord"),
  iChoose: words("it", "iChooseText"),
};

// And in English and French, from the menu bar on: the menu bar's items, the
// pupil's option (OCR reads its "I" as a bar: its second word is enough) and
// the date's first words.
export const english = {
  menuItem: caption("English"),
  pupil: words("en", "iChooseText", 2),
  date: words("en", "datePrefix"),
};
export const french = {
  // OCR reads the menu bar's "Français" without its cedilla.
  menuItem: caption("francais").slice(0, 4),
  date: words("fr", "datePrefix", 1, 1),
};

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

// Serves the page's folder as any static web server would; the files asked
// for are counted.
export async function serve(folder = pageFolder) {
  const asked = [];
  const server = http.createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname).replace(/\/$/, "/index.html");
    asked.push(name);
    try {
      const body = await readFile(path.join(folder, path.normalize(name)));
      response.writeHead(200, { "Content-Type": types[path.extname(name)] || "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    asked,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// For a file of tests: the page served and a browser launched before its
// tests, both closed after them (or the server before, by a test that has
// closed it and left it undefined).
export function servedAndLaunched() {
  const session = {};
  before(async () => {
    session.server = await serve();
    session.browser = await launch();
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}

export async function launch() {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // As root (CI) Chromium runs only without its sandbox. WebGL 2 in
    // software: SwiftShader.
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--lang=it-IT"],
    defaultViewport: viewport,
  });
}

// A page of the browser's, with what it says on its console kept: errors
// fail the tests that look.
export async function open(browser, url, { touch = false, beforeStart } = {}) {
  const page = await browser.newPage();
  const console = [];
  page.on("console", (message) => console.push(`${message.type()}: ${message.text()}`));
  page.on("pageerror", (error) => console.push(`error: ${error.message}`));
  if (touch)
    await page.setViewport({ ...viewport, hasTouch: true, isMobile: true });
  // beforeStart: [function, ...its arguments], run in the page before its
  // own scripts.
  if (beforeStart)
    await page.evaluateOnNewDocument(...beforeStart);
  await page.goto(url, { waitUntil: "load" });
  const folder = await mkdtemp(path.join(tmpdir(), "addizione-web-"));
  return new Window(page, console, folder);
}

export class Window {
  constructor(page, console, folder) {
    this.page = page;
    this.console = console;
    this.folder = folder;
    this.shots = 0;
  }

  errors() {
    return this.console.filter((line) => line.startsWith("error:"));
  }

  async shot(name) {
    const file = path.join(this.folder, name || `shot-${++this.shots}.png`);
    await this.page.screenshot({ path: file });
    return file;
  }

  async screen(...args) {
    const file = await this.shot("screen.png");
    const { stdout } = await run("python3", [screenPy, ...args], {
      env: { ...process.env, ADDIZIONE_SCREEN_FILE: file },
    }).catch((error) => ({ stdout: "", failed: error }));
    return stdout.trim();
  }

  async text() {
    return this.screen("text");
  }

  // "X Y" of the phrase on the page, or "" where it is not there.
  async find(phrase) {
    return this.screen("find", phrase);
  }

  // Waits until the phrase shows; its place. Throws with what the page
  // shows where it never does.
  async wait(phrase, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const place = await this.find(phrase);
      if (place)
        return place.split(" ").map(Number);
      if (Date.now() > deadline)
        throw new Error(`not on the page: "${phrase}"; it reads:\n${await this.text()}`);
      await new Promise((resolve) => setTimeout(resolve, 300));
    }
  }

  // Waits until the phrase no longer shows (a menu has closed).
  async gone(phrase, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    while (await this.find(phrase)) {
      if (Date.now() > deadline)
        throw new Error(`still on the page: "${phrase}"`);
      await new Promise((resolve) => setTimeout(resolve, 300));
    }
  }

  async click(phrase, seconds = 30) {
    const [x, y] = await this.wait(phrase, seconds);
    await this.page.mouse.click(x, y);
  }

  async tap(phrase, seconds = 30) {
    const [x, y] = await this.wait(phrase, seconds);
    await this.page.touchscreen.tap(x, y);
  }

  async type(keys) {
    for (const key of keys) {
      await this.page.keyboard.press(key);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // The whole numbers inside parts of the page ("WxH+X+Y"), a line each.
  async digits(...crops) {
    return (await this.screen("digits", ...crops)).split("\n");
  }

  async close() {
    await this.page.close();
    await rm(this.folder, { recursive: true, force: true });
  }
}

export async function keep(window, name) {
  const folder = process.env.ADDIZIONE_ARTIFACTS;
  if (!folder)
    return;
  await window.page.screenshot({ path: path.join(folder, `${name}.png`) });
}

export { writeFile };
