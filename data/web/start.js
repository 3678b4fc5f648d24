// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program in the page: where the browser can run it, with the
// switches of the page's address (?read-aloud&digit-pad) as its command line;
// else a short message. The service worker keeps the page's files for use
// offline after the first visit.
"use strict";

(function () {
  const message = document.getElementById("message");
  const screen = document.getElementById("screen");

  function tell(text) {
    screen.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }

  function canRun() {
    if (typeof WebAssembly !== "object") {
      tell("This browser cannot run the program: it has no WebAssembly. " +
           "Please use a current Chrome, Edge, Firefox or Safari.");
      return false;
    }
    if (!document.createElement("canvas").getContext("webgl2")) {
      tell("This browser cannot run the program: it has no WebGL 2, or it is turned off. " +
           "Please use a current Chrome, Edge, Firefox or Safari, with hardware acceleration on.");
      return false;
    }
    return true;
  }

  // ?read-aloud&digit-pad gives --read-aloud --digit-pad.
  function switches() {
    const names = [];
    for (const [name] of new URLSearchParams(window.location.search))
      names.push("--" + name);
    return names;
  }

  if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("service-worker.js").catch(function (error) {
      console.warn("the page will not work offline:", error.message);
    });

  if (!canRun())
    return;
  const program = document.createElement("script");
  program.src = "addizione.js";
  program.onload = function () {
    createQtAppInstance({
      qtContainerElements: [screen],
      arguments: switches(),
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
    }).catch(function (error) {
      tell("The program could not start: " + error);
    });
  };
  program.onerror = function () { tell("The program could not be loaded."); };
  document.body.appendChild(program);
})();
