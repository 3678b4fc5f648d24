// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud in the page (?read-aloud), through the browser's speech
// synthesis: the test puts a recording one in its place before the page
// starts, whose voices speak Italian and English only and take their time
// over each text, and reads back what the window asked it to say.
import assert from "node:assert/strict";
import { test } from "node:test";

import { english, french, italian, open, servedAndLaunched, sumKeys } from "./page.mjs";

const session = servedAndLaunched();

// Runs in the page before its own scripts: window.speechSynthesis and
// SpeechSynthesisUtterance as the browser has them, saying each text for
// msPerLetter a letter, and keeping in window.heard what was begun
// ({text, voice, lang, at}) and cut short ({cut, at}).
function recordingSynthesis(msPerLetter) {
  const voices = [
    { name: "Google italiano", lang: "it-IT", localService: false, default: false, voiceURI: "it" },
    { name: "English (United Kingdom)", lang: "en-GB", localService: true, default: true, voiceURI: "en-GB" },
    { name: "English (America)", lang: "en-US", localService: true, default: false, voiceURI: "en-US" },
  ];
  const heard = [];
  const waiting = [];
  let current = null;
  let timer = 0;
  const begin = () => {
    if (current || waiting.length === 0)
      return;
    current = waiting.shift();
    heard.push({ text: current.text, voice: current.voice && current.voice.name, lang: current.lang, at: Date.now() });
    timer = setTimeout(() => {
      const ended = current;
      current = null;
      if (ended.onend)
        ended.onend({ type: "end" });
      begin();
    }, msPerLetter * current.text.length);
  };
  window.SpeechSynthesisUtterance = class {
    constructor(text) {
      Object.assign(this, { text, voice: null, lang: "", onend: null, onerror: null });
    }
  };
  Object.defineProperty(window, "speechSynthesis", {
    configurable: true,
    value: {
      getVoices: () => voices,
      speak: (utterance) => {
        waiting.push(utterance);
        begin();
      },
      cancel: () => {
        waiting.length = 0;
        if (!current)
          return;
        clearTimeout(timer);
        const cut = current;
        current = null;
        heard.push({ cut: cut.text, at: Date.now() });
        setTimeout(() => cut.onerror && cut.onerror({ type: "error", error: "interrupted" }), 0);
      },
      get speaking() { return current !== null; },
      get pending() { return waiting.length > 0; },
      addEventListener: () => {},
      removeEventListener: () => {},
    },
  });
  window.heard = heard;
}

const heard = (window) => window.page.evaluate(() => window.heard);

test("the window's prompts and verdict are said in the pupil's language, the verdict at once", async () => {
  // A slow voice, 60 ms a letter: the pupil works faster than it speaks.
  const window = await open(session.browser, `${session.server.url}?read-aloud`, { beforeStart: [recordingSynthesis, 60] });
  await window.click(italian.button, 60);
  await window.click(italian.pupil);
  await window.wait(italian.writeFirst);
  // A pupil who does not read waits to hear the first prompt begun, then
  // types faster than the voice speaks (before it is begun, a quick pupil's
  // key makes it stale, and it is rightly never said).
  await window.page.waitForFunction(
    (prompt) => window.heard.some((entry) => entry.text?.includes(prompt)),
    { timeout: 30000 },
    italian.writeFirst,
  );
  await window.type(["1", "2", "Tab", "5", "Tab", ...sumKeys(12, 5)]);
  const [x, y] = await window.wait(italian.check);
  const beforeCheck = Date.now();
  await window.page.mouse.click(x, y);
  await window.wait(`${italian.right} 12+5=17`);
  const said = await heard(window);
  const begun = said.filter((entry) => entry.text !== undefined);
  assert.ok(begun.length > 0, "nothing was said");
  for (const entry of begun)
    assert.equal(entry.voice, "Google italiano", `"${entry.text}" in ${entry.voice}`);
  assert.ok(begun.some((entry) => /Scrivi il primo addendo/.test(entry.text)), JSON.stringify(begun));
  // The verdict is the first text begun after the click, at once: what the
  // slow voice had still to say of the steps before is dropped.
  const afterCheck = begun.filter((entry) => entry.at >= beforeCheck);
  assert.match(afterCheck[0]?.text ?? "", /giusta.*12 più 5 uguale 17/, JSON.stringify(afterCheck));
  assert.ok(afterCheck[0].at - beforeCheck < 3000, `the verdict began ${afterCheck[0].at - beforeCheck} ms after the click`);
  assert.deepEqual(window.errors(), []);
  await window.close();
});

test("a language changed from the menu bar is said in its own voice, and a language without one is silent", async () => {
  const window = await open(session.browser, `${session.server.url}?read-aloud`, { beforeStart: [recordingSynthesis, 20] });
  await window.click(italian.button, 60);
  await window.wait(italian.iChoose);
  await window.click(english.menuItem);
  await window.wait(english.pupil);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const said = (await heard(window)).filter((entry) => entry.text !== undefined);
  const inEnglish = said.filter((entry) => entry.lang?.startsWith("en"));
  assert.ok(inEnglish.length > 0, "nothing said in English");
  // The English voice of the browser's country where it has one (the
  // headless browser's language is American English), else Britain's.
  const country = await window.page.evaluate(() => navigator.language);
  const voice = country === "en-US" ? "English (America)" : "English (United Kingdom)";
  assert.ok(inEnglish.every((entry) => entry.voice === voice), JSON.stringify(inEnglish));
  const before = (await heard(window)).length;
  await window.click(french.menuItem);
  await window.wait(french.date);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const inFrench = (await heard(window)).slice(before).filter((entry) => entry.text !== undefined);
  assert.deepEqual(inFrench, []);
  assert.ok(window.console.some((line) => /no voice/.test(line)), window.console.join("\n"));
  assert.deepEqual(window.errors(), []);
  await window.close();
});
