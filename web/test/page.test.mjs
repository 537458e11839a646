// The page in headless Chromium: every transcript row a person can type, typed line by line;
// pasting, recalling, ending the input and starting again; answers shown as text; the page from
// disk; axe-core in each program's state; a screenshot of each program after a short session.
//
// Needs the site (cmake --preset web && cmake --build --preset web) and the transcript rows
// (build/dev/test/transcript_rows, from the dev build) and the native programs (build/dev/bin).
// SITE, TRANSCRIPT_ROWS, NATIVE_PROGRAMS, CHROMIUM and SCREENSHOTS override where they are.
import { execFileSync } from "node:child_process";
import { createReadStream, mkdirSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { fileURLToPath, pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const site = path.resolve(process.env.SITE ?? path.join(root, "build/web/site"));
const rowsProgram =
  process.env.TRANSCRIPT_ROWS ?? path.join(root, "build/dev/test/transcript_rows");
const nativePrograms = path.resolve(
  process.env.NATIVE_PROGRAMS ?? path.join(root, "build/dev/bin"),
);
const screenshots = path.resolve(
  process.env.SCREENSHOTS ?? path.join(root, "build/web/screenshots"),
);
const axeScript = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

const transcripts = JSON.parse(execFileSync(rowsProgram, { encoding: "latin1" }));
// What a person can type: printable characters and line breaks.
const typeable = (input) => /^[\x20-\x7e\n]*$/.test(input);

const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
};

// Files of the site that a test holds back, each until it lets it go, as a slow network would.
const heldBack = new Map();
function holdBack(name) {
  let letGo;
  heldBack.set(
    name,
    new Promise((resolve) => {
      letGo = resolve;
    }),
  );
  return () => {
    heldBack.delete(name);
    letGo();
  };
}

// A static server for the site on the loopback address, as any static server would serve it.
function serveSite() {
  const server = createServer(async (request, response) => {
    const file = path.join(site, new URL(request.url, "http://localhost").pathname);
    const type = contentTypes[path.extname(file)];
    if (!file.startsWith(site + path.sep) || type === undefined) {
      response.writeHead(404).end();
      return;
    }
    await heldBack.get(path.basename(file));
    createReadStream(file)
      .on("error", () => response.writeHead(404).end())
      .once("open", () => response.writeHead(200, { "Content-Type": type }))
      .pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve(server));
  });
}

let browser;
let server;
let siteUrl;

before(async () => {
  server = await serveSite();
  siteUrl = `http://127.0.0.1:${server.address().port}/index.html`;
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: ["--no-sandbox"],
    headless: true,
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page on `url`, with everything that goes wrong in it collected: errors in its script or on
// its console (a refused Content-Security-Policy included), and requests that leave the site.
async function openPage(url, viewport = { width: 900, height: 700 }) {
  const page = await browser.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warn") {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on("dialog", (dialog) => {
    problems.push(`dialog: ${dialog.message()}`);
    dialog.dismiss();
  });
  const origin = new URL(url).origin;
  page.on("request", (request) => {
    const requested = new URL(request.url());
    const ownFile =
      requested.protocol === "file:"
        ? requested.pathname.startsWith(site)
        : requested.origin === origin;
    if (!ownFile) {
      problems.push(`request beyond the site: ${request.url()}`);
    }
  });
  // Every state the page takes, in order, however quickly one follows another; how many pieces
  // of output the program handed to the page, counted as the module hands them over; how many
  // programs have ended, counted as they end, before the page shows it; and each script loaded,
  // noted as its load event reaches the document, right before the page's own listener hears it.
  await page.evaluateOnNewDocument(() => {
    window.piecesShown = 0;
    window.programsEnded = 0;
    window.scriptsLoaded = [];
    document.addEventListener(
      "load",
      (event) => {
        if (event.target instanceof HTMLScriptElement) {
          window.scriptsLoaded.push(new URL(event.target.src).pathname);
        }
      },
      true,
    );
    let createProgram;
    Object.defineProperty(window, "createProgram", {
      configurable: true,
      get: () => {
        const factory = createProgram;
        return (
          factory &&
          ((options) => {
            const terminal = { ...options.terminal };
            terminal.show = (bytes) => {
              window.piecesShown += 1;
              options.terminal.show(bytes);
            };
            terminal.ended = (status) => {
              window.programsEnded += 1;
              options.terminal.ended(status);
            };
            return factory({ ...options, terminal });
          })
        );
      },
      set: (factory) => {
        createProgram = factory;
      },
    });
    window.statesTaken = [];
    document.addEventListener("DOMContentLoaded", () => {
      new MutationObserver((records) => {
        window.statesTaken.push(
          ...records.slice(1).map((record) => record.oldValue),
          document.body.dataset.state,
        );
      }).observe(document.body, { attributeFilter: ["data-state"], attributeOldValue: true });
    });
  });
  await page.setViewport(viewport);
  await page.goto(url);
  await untilSettled(page);
  return { page, problems };
}

const state = (page) => page.$eval("body", (body) => body.dataset.state);
// The states the page has taken since the last call.
const statesTaken = (page) => page.evaluate(() => window.statesTaken.splice(0));
// The text of the session that runs or ended last; and of all sessions, the earlier ones included.
const shown = (page) =>
  page.$eval("#transcript > .session:last-child", (element) => element.textContent);
const shownInAll = (page) => page.$eval("#transcript", (element) => element.textContent);

// Waits until the page has handled every input event sent so far (puppeteer waits for the browser
// to take each one) and has shown a frame since: whatever a stray click started, a new session
// or a state, is on the page by then.
const inputHandled = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

// Waits until every script the page added for `name` has loaded and the page has heard it.
const untilScriptsLoaded = (page, name) =>
  page.waitForFunction(
    (name) => {
      const scripts = document.querySelectorAll(`script[src="${name}"]`).length;
      const loaded = window.scriptsLoaded.filter((loaded) => loaded.endsWith(`/${name}`));
      return scripts > 0 && loaded.length >= scripts;
    },
    {},
    name,
  );

// Waits until the program waits for an answer or has ended.
async function untilSettled(page) {
  await page.waitForFunction(() => ["waiting", "ended"].includes(document.body.dataset.state));
  return state(page);
}

async function pressCtrlD(page) {
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyD");
  await page.keyboard.up("Control");
}

// Types `input` into the page as a person would: a line at a time, each when the program waits
// for it, then the end of the input (End input after a last line without a line break, else
// Ctrl-D). Gives the echoed answers with where each joined the transcript, and the transcript.
async function typeSession(page, input) {
  const echoes = [];
  const lines = input.split("\n");
  const unfinished = lines.pop();
  for (const line of lines) {
    assert.equal(await untilSettled(page), "waiting");
    echoes.push({ at: (await shown(page)).length, text: `${line}\n` });
    await page.type("#answer", line);
    await statesTaken(page);
    await page.keyboard.press("Enter");
    await untilSettled(page);
    assert.equal(
      (await statesTaken(page))[0],
      "running",
      "an answer sent sets the page running at once",
    );
  }
  assert.equal(await untilSettled(page), "waiting");
  if (unfinished === "") {
    await pressCtrlD(page);
  } else {
    echoes.push({ at: (await shown(page)).length, text: unfinished });
    await page.type("#answer", unfinished);
    await page.click("#end-input");
  }
  assert.equal(await untilSettled(page), "ended");
  return { echoes, transcript: await shown(page) };
}

// The transcript without the echoed answers: what the program wrote. Each echo must stand where
// it was typed.
function programOutput(transcript, echoes) {
  let output = "";
  let from = 0;
  for (const echo of echoes) {
    assert.equal(transcript.slice(echo.at, echo.at + echo.text.length), echo.text);
    output += transcript.slice(from, echo.at);
    from = echo.at + echo.text.length;
  }
  return output + transcript.slice(from);
}

for (const [program, { banner, rows }] of Object.entries(transcripts)) {
  // One page for all the rows: each row after the first starts the program again.
  describe(`${program} transcripts typed into the page`, () => {
    const typed = rows.filter((row) => typeable(row.input));
    let opened;
    before(async () => {
      opened = await openPage(`${siteUrl}?program=${program}`);
    });
    after(() => opened.page.close());

    test("most rows can be typed", () =>
      assert.ok(typed.length >= rows.length * 0.8, `${typed.length} of ${rows.length}`));
    for (const row of typed) {
      test(row.name, async () => {
        const { page, problems } = opened;
        if ((await state(page)) === "ended") {
          await page.click("#start-again");
          await untilSettled(page);
        }
        const { echoes, transcript } = await typeSession(page, row.input);
        assert.equal(programOutput(transcript, echoes), banner + row.output);
        // Output comes in one piece before each wait and one at the end, never a character at a
        // time; and the page extends its text rather than adding a node a piece.
        const pieces = await page.evaluate(() => window.piecesShown);
        await page.evaluate(() => {
          window.piecesShown = 0;
        });
        assert.ok(pieces <= echoes.length + 2, `${pieces} pieces for ${echoes.length} answers`);
        const textNodes = await page.$eval("#transcript > .session:last-child", (element) => {
          const nodes = document.createNodeIterator(element, NodeFilter.SHOW_TEXT);
          let count = 0;
          while (nodes.nextNode() !== null) {
            count += 1;
          }
          return count;
        });
        assert.ok(textNodes <= 2, `${textNodes} text nodes: the finished lines, the last line`);
        assert.match(
          await page.$eval("#status", (element) => element.textContent),
          /exit status 0/,
        );
        assert.deepEqual(problems, []);
      });
    }
  });
}

describe("the page as a terminal", () => {
  const numconv = transcripts.numconv.banner;
  const firstBase = "Enter first num base:  ";
  const secondBase = "Enter second num base:  ";
  const number = "Enter first num:  ";

  test("pasted lines are each taken as typed, and the unfinished last one stays", async () => {
    const { page, problems } = await openPage(siteUrl);
    await page.focus("#answer");
    await page.type("#answer", "1");
    await page.evaluate(() => {
      const clipboardData = new DataTransfer();
      clipboardData.setData("text/plain", "0\r\n2\n10\n10 16 255\n7");
      document
        .getElementById("answer")
        .dispatchEvent(
          new ClipboardEvent("paste", { clipboardData, bubbles: true, cancelable: true }),
        );
    });
    assert.equal(await untilSettled(page), "waiting");
    const warning = transcripts.numconv.rows.find(
      (row) => row.name === "SecondBaseAboveTen",
    ).output;
    const sixteenWarning = warning.slice(warning.indexOf("Warning"), warning.indexOf(number));
    assert.equal(
      await shown(page),
      `${numconv}${firstBase}10\n${secondBase}2\n${number}10\n1010\n` +
        `${firstBase}10 16 255\n${secondBase}${sixteenWarning}${number}1515\n${firstBase}`,
    );
    assert.equal(await page.$eval("#answer", (answer) => answer.value), "7");
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("Up and Down recall earlier answers and return to the one being typed", async () => {
    const { page } = await openPage(siteUrl);
    for (const answer of ["10", "  ", "16"]) {
      await page.type("#answer", answer);
      await page.keyboard.press("Enter");
      await untilSettled(page);
    }
    await page.type("#answer", "25");
    const value = () => page.$eval("#answer", (answer) => answer.value);
    const seen = [];
    for (const key of ["ArrowUp", "ArrowUp", "ArrowUp", "ArrowDown", "ArrowDown"]) {
      await page.keyboard.press(key);
      seen.push(await value());
    }
    // A blank answer is not remembered; past the oldest, Up stays there.
    assert.deepEqual(seen, ["16", "10", "10", "16", "25"]);
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    // 16 in base 16.
    assert.ok((await shown(page)).endsWith(`${number}16\n10\n${firstBase}`));
    await page.close();
  });

  test("Ctrl-D on an empty answer ends the input, and the page offers to start again", async () => {
    const { page, problems } = await openPage(siteUrl);
    await page.type("#answer", "10 2 5");
    await pressCtrlD(page);
    assert.equal(await state(page), "waiting", "Ctrl-D ends nothing while an answer is typed");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    await pressCtrlD(page);
    assert.equal(await untilSettled(page), "ended");
    assert.equal(
      await shown(page),
      `${numconv}${firstBase}10 2 5\n${secondBase}${number}101\n${firstBase}\n`,
    );
    assert.equal(
      await page.$eval("#status", (status) => status.textContent),
      "numconv has ended (exit status 0).",
    );
    assert.equal(await page.evaluate(() => document.activeElement.id), "start-again");
    assert.equal(
      await page.$eval("#answer", (answer) => answer.offsetParent),
      null,
      "no answer field once ended",
    );

    const ended = await shown(page);
    await page.keyboard.press("Enter");
    assert.equal(await untilSettled(page), "waiting");
    assert.equal(await shown(page), `${numconv}${firstBase}`);
    assert.equal(await page.evaluate(() => document.activeElement.id), "answer");
    assert.equal(await page.$eval("#start-again", (button) => button.hidden), true);
    await page.type("#answer", "10 2 6");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    assert.equal(
      await shown(page),
      `${numconv}${firstBase}10 2 6\n${secondBase}${number}110\n${firstBase}`,
    );
    // The session before stays above a separator.
    assert.equal(await shownInAll(page), ended + (await shown(page)));
    assert.equal(await page.$$eval("#transcript > hr", (separators) => separators.length), 1);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("an answer sent after the program ended, before the screen shows it, goes nowhere", async () => {
    const { page, problems } = await openPage(siteUrl);
    const stateWhenSent = await page.evaluate(async () => {
      const key = (init) =>
        document
          .getElementById("answer")
          .dispatchEvent(
            new KeyboardEvent("keydown", { bubbles: true, cancelable: true, ...init }),
          );
      // The screen shows what happened at the next frame; the frames are held back here until
      // the answer is sent, so that it falls in that moment whatever the machine's speed.
      const heldFrames = [];
      const showFrame = window.requestAnimationFrame;
      window.requestAnimationFrame = (frame) => heldFrames.push(frame);
      const endedBefore = window.programsEnded;
      key({ key: "d", ctrlKey: true });
      while (window.programsEnded === endedBefore) {
        await new Promise((resolve) => setTimeout(resolve, 0));
      }
      const stateShown = document.body.dataset.state;
      document.getElementById("answer").value = "10 2 5";
      key({ key: "Enter" });
      window.requestAnimationFrame = showFrame;
      heldFrames.forEach((frame) => showFrame(frame));
      return stateShown;
    });
    assert.equal(stateWhenSent, "running", "the end not shown yet when the answer was sent");
    assert.equal(await untilSettled(page), "ended");
    assert.equal(await shown(page), `${numconv}${firstBase}\n`);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("End input sends what is typed, then ends the input", async () => {
    const { page, problems } = await openPage(`${siteUrl}?program=decbin`);
    await page.type("#answer", "6");
    await page.click("#end-input");
    assert.equal(await untilSettled(page), "ended");
    assert.equal(
      await shown(page),
      `${transcripts.decbin.banner}Enter number:  6\nBinary number:  \n110\n\n\n\nEnter number:  \n`,
    );
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("an edit to a recalled answer is kept through Up and Down until Enter", async () => {
    const { page } = await openPage(siteUrl);
    for (const answer of ["10", "16"]) {
      await page.type("#answer", answer);
      await page.keyboard.press("Enter");
      await untilSettled(page);
    }
    const value = () => page.$eval("#answer", (answer) => answer.value);
    await page.type("#answer", "25");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Backspace");
    await page.type("#answer", "7");
    const seen = [];
    for (const key of ["ArrowUp", "ArrowDown", "ArrowDown", "ArrowUp"]) {
      await page.keyboard.press(key);
      seen.push(await value());
    }
    assert.deepEqual(seen, ["10", "17", "25", "17"]);
    // Enter sends the edited line and gives the history back as it was, the line added.
    await page.keyboard.press("Enter");
    await untilSettled(page);
    assert.ok((await shown(page)).endsWith(`${number}17\n11\n${firstBase}`));
    seen.length = 0;
    for (const key of ["ArrowUp", "ArrowUp", "ArrowUp", "ArrowDown", "ArrowDown", "ArrowDown"]) {
      await page.keyboard.press(key);
      seen.push(await value());
    }
    assert.deepEqual(seen, ["17", "16", "10", "16", "17", ""]);
    await page.close();
  });

  test("a double or triple click on End input ends the input once and keeps the transcript", async () => {
    for (const count of [2, 3]) {
      const { page, problems } = await openPage(siteUrl);
      await page.type("#answer", "10 2 5");
      await page.keyboard.press("Enter");
      await untilSettled(page);
      const { x, y, width, height } = await (await page.$("#end-input")).boundingBox();
      await statesTaken(page);
      await page.mouse.click(x + width / 2, y + height / 2, { count, delay: 30 });
      assert.equal(await untilSettled(page), "ended");
      await inputHandled(page);
      assert.deepEqual(await statesTaken(page), ["running", "ended"], `${count} clicks`);
      assert.equal(await page.$$eval("#transcript > hr", (separators) => separators.length), 0);
      assert.equal(
        await shownInAll(page),
        `${numconv}${firstBase}10 2 5\n${secondBase}${number}101\n${firstBase}\n`,
      );
      // Start again stands elsewhere, and the second click of a double click on it, one that
      // began before it was there, starts nothing either.
      const again = await (await page.$("#start-again")).boundingBox();
      assert.ok(
        again.x >= x + width || again.x + again.width <= x || again.y >= y + height,
        JSON.stringify({ again, endInput: { x, y, width, height } }),
      );
      await page.mouse.move(again.x + again.width / 2, again.y + again.height / 2);
      await page.mouse.down({ clickCount: 2 });
      await page.mouse.up({ clickCount: 2 });
      await inputHandled(page);
      assert.deepEqual(await statesTaken(page), []);
      assert.equal(await state(page), "ended");
      await page.mouse.click(again.x + again.width / 2, again.y + again.height / 2);
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(
        await shownInAll(page),
        `${numconv}${firstBase}10 2 5\n${secondBase}${number}101\n${firstBase}\n` +
          `${numconv}${firstBase}`,
      );
      assert.deepEqual(problems, []);
      await page.close();
    }
  });

  test("the links switch programs in the page, below the sessions before", async () => {
    const { page, problems } = await openPage(siteUrl);
    await page.type("#answer", "10 2 5");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    const numconvSession = await shown(page);
    const decbin = `${transcripts.decbin.banner}Enter number:  `;
    const current = () =>
      page.$$eval("nav a[aria-current]", (links) => links.map((link) => link.id));
    const separators = () => page.$$eval("#transcript > hr", (found) => found.length);

    await page.click("#link-decbin");
    assert.equal(await untilSettled(page), "waiting");
    assert.equal(await page.evaluate(() => window.location.search), "?program=decbin");
    assert.equal(await page.title(), "decbin · numconv-tools");
    assert.deepEqual(await current(), ["link-decbin"]);
    assert.equal(await shownInAll(page), numconvSession + decbin);
    await page.type("#answer", "6");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    assert.equal(
      await shown(page),
      `${decbin}6\n\nBinary number:  \n110\n\n\n\n${decbin.slice(-15)}`,
    );

    // Back in the browser's history is numconv again, below both; a double click on a link
    // starts one session.
    await page.goBack();
    await page.waitForFunction(() => document.title.startsWith("numconv"));
    assert.equal(await untilSettled(page), "waiting");
    assert.deepEqual(await current(), ["link-numconv"]);
    assert.equal(await shown(page), `${numconv}${firstBase}`);
    assert.equal(await separators(), 2);
    await page.click("#link-decbin", { count: 2 });
    assert.equal(await untilSettled(page), "waiting");
    await inputHandled(page);
    assert.equal(await separators(), 3);
    assert.ok((await shownInAll(page)).startsWith(numconvSession));
    // Typing goes on in the session the double click started.
    await page.keyboard.type("5");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    assert.equal(
      await shown(page),
      `${decbin}5\n\nBinary number:  \n101\n\n\n\n${decbin.slice(-15)}`,
    );
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a double click on Start again starts one session, and typing goes on in it", async () => {
    const { page, problems } = await openPage(siteUrl);
    await pressCtrlD(page);
    assert.equal(await untilSettled(page), "ended");
    await page.click("#start-again", { count: 2, delay: 30 });
    assert.equal(await untilSettled(page), "waiting");
    await inputHandled(page);
    assert.equal(await page.$$eval("#transcript > hr", (separators) => separators.length), 1);
    await page.keyboard.type("10 2 5");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    assert.equal(
      await shown(page),
      `${numconv}${firstBase}10 2 5\n${secondBase}${number}101\n${firstBase}`,
    );
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("while a program's script loads, the page takes no answer, and the program shown runs", async () => {
    const { page, problems } = await openPage(siteUrl);
    await page.setCacheEnabled(false);
    await page.type("#answer", "10 2 5");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    await pressCtrlD(page);
    assert.equal(await untilSettled(page), "ended");
    const ended = await shownInAll(page);
    const letGo = holdBack("decbin.js");
    try {
      await page.click("#link-decbin");
      assert.equal(await state(page), "loading");
      assert.equal(await page.$eval("#answer", (answer) => answer.offsetParent), null);
      // Start again, still there from the session that ended, waits for the script too.
      await page.click("#start-again");
      assert.equal(await state(page), "loading");
      // Back to numconv before decbin's script is there: numconv runs, and decbin's script,
      // when it comes, starts nothing.
      await page.click("#link-numconv");
      assert.equal(await untilSettled(page), "waiting");
    } finally {
      letGo();
    }
    await untilScriptsLoaded(page, "decbin.js");
    assert.equal(await state(page), "waiting");
    assert.equal(await page.title(), "numconv · numconv-tools");
    await page.type("#answer", "10 2 6");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    assert.equal(
      await shownInAll(page),
      `${ended}${numconv}${firstBase}10 2 6\n${secondBase}${number}110\n${firstBase}`,
    );
    assert.equal(await page.$$eval("#transcript > hr", (separators) => separators.length), 1);
    await page.click("#link-decbin");
    assert.equal(await untilSettled(page), "waiting");
    assert.equal(await shown(page), `${transcripts.decbin.banner}Enter number:  `);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a program asked for twice while its script loads starts once", async () => {
    const { page, problems } = await openPage(siteUrl);
    await untilSettled(page);
    // Two clicks from the keyboard, with no click count, in one task: the script is not there
    // yet for either.
    await page.evaluate(() => {
      document.getElementById("link-decbin").click();
      document.getElementById("link-decbin").click();
    });
    assert.equal(await untilSettled(page), "waiting");
    await untilScriptsLoaded(page, "decbin.js");
    assert.equal(await page.$$eval("#transcript > hr", (found) => found.length), 1);
    assert.equal(await shown(page), `${transcripts.decbin.banner}Enter number:  `);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("an answer that looks like HTML is shown as those characters", async () => {
    const { page, problems } = await openPage(siteUrl);
    const html = "<img src=x onerror=alert(1)>";
    await page.type("#answer", html);
    await page.keyboard.press("Enter");
    await untilSettled(page);
    // Three words, none of them a number: each question keeps its default.
    assert.equal(
      await shown(page),
      `${numconv}${firstBase}${html}\n${secondBase}${number}0\n${firstBase}`,
    );
    assert.deepEqual(
      await page.$$eval("#transcript *:not(.session, .lines, .line, #answer)", (elements) =>
        elements.map((element) => element.tagName),
      ),
      [],
    );
    assert.equal(await page.$$eval("img", (images) => images.length), 0);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the answer is typed where the cursor stands after the prompt", async () => {
    const { page } = await openPage(siteUrl);
    await page.type("#answer", "10");
    const [prompt, field] = await page.evaluate(() => {
      const text = document.querySelector("#transcript > .session:last-child > .line").lastChild;
      const range = document.createRange();
      range.setStart(text, text.length - 1);
      range.setEnd(text, text.length);
      const box = (rect) => ({
        top: rect.top,
        bottom: rect.bottom,
        right: rect.right,
        left: rect.left,
      });
      return [
        box(range.getBoundingClientRect()),
        box(document.getElementById("answer").getBoundingClientRect()),
      ];
    });
    assert.ok(
      field.left >= prompt.right - 1 && field.left - prompt.right < 20,
      JSON.stringify({ prompt, field }),
    );
    assert.ok(
      field.top < prompt.bottom && field.bottom > prompt.top,
      JSON.stringify({ prompt, field }),
    );
    await page.close();
  });

  test("the page opened from disk runs the program", async () => {
    const fromDisk = `${pathToFileURL(path.join(site, "index.html"))}?program=decbin`;
    const { page, problems } = await openPage(fromDisk);
    const { transcript } = await typeSession(page, "5.5\n");
    assert.equal(
      transcript,
      `${transcripts.decbin.banner}Enter number:  5.5\n\nBinary number:  \n101\n\n\n\nEnter number:  \n`,
    );
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("at 375 pixels wide, long digit lines wrap and nothing runs off the side", async () => {
    const { page, problems } = await openPage(`${siteUrl}?program=decbin`, {
      width: 375,
      height: 700,
    });
    await page.type("#answer", "-1e400");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    assert.ok((await shown(page)).includes("1".repeat(53)));
    const widths = await page.evaluate(() => [
      document.documentElement.scrollWidth,
      window.innerWidth,
    ]);
    assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide in ${widths[1]}`);
    assert.deepEqual(problems, []);
    await page.close();
  });
});

// What the native program writes for `input`, run with `args`.
const nativeOutput = (program, args, input) =>
  execFileSync(path.join(nativePrograms, program), args, { input, encoding: "latin1" });

describe("showing the working", () => {
  const checked = (page) => page.$eval("#explain", (box) => box.checked);
  const search = (page) => page.evaluate(() => window.location.search);
  const links = (page) =>
    page.$$eval("nav a", (anchors) => anchors.map((anchor) => anchor.getAttribute("href")));

  for (const [program, { explainedRows }] of Object.entries(transcripts)) {
    test(`${program}: ?explain=1 checks the box, and the working typed in is a terminal's`, async () => {
      const { page, problems } = await openPage(`${siteUrl}?program=${program}&explain=1`);
      assert.equal(await checked(page), true);
      assert.deepEqual(await links(page), [
        "?program=numconv&explain=1",
        "?program=decbin&explain=1",
      ]);
      const typed = explainedRows.filter((row) => typeable(row.input));
      assert.ok(typed.length >= explainedRows.length * 0.8, `${typed.length} typed`);
      for (const [index, row] of typed.entries()) {
        if (index > 0) {
          await page.click("#start-again");
          await untilSettled(page);
        }
        const { echoes, transcript } = await typeSession(page, row.input);
        assert.equal(
          programOutput(transcript, echoes),
          nativeOutput(program, ["--explain"], row.input),
          row.name,
        );
        assert.ok(transcript.includes("\n    "), `${row.name} shows no working`);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test("the box starts the program again with or without the working, and the address says which", async () => {
    const { page, problems } = await openPage(`${siteUrl}?program=decbin`);
    assert.equal(await checked(page), false);
    assert.equal(await search(page), "?program=decbin");
    const typeAnswer = async (answer) => {
      await page.type("#answer", answer);
      await page.keyboard.press("Enter");
      await untilSettled(page);
    };
    // The page waits where the native program, at the end of its input, writes its line break.
    const prompt = `${transcripts.decbin.banner}Enter number:  `;
    const session = (input, args) =>
      prompt + input + nativeOutput("decbin", args, input).slice(prompt.length, -1);
    await typeAnswer("6");
    const plain = await shown(page);
    assert.equal(plain, session("6\n", []));

    await page.click("#explain");
    assert.equal(await untilSettled(page), "waiting");
    assert.equal(await search(page), "?program=decbin&explain=1");
    assert.deepEqual(await links(page), [
      "?program=numconv&explain=1",
      "?program=decbin&explain=1",
    ]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "answer");
    await typeAnswer("6");
    const explained = await shown(page);
    assert.equal(explained, session("6\n", ["--explain"]));
    assert.match(explained, /\n {4}6 \/ 2 = 3 remainder 0\n/);

    await page.click("#explain");
    assert.equal(await untilSettled(page), "waiting");
    assert.equal(await search(page), "?program=decbin");
    assert.deepEqual(await links(page), ["?program=numconv", "?program=decbin"]);
    await typeAnswer("6");
    // Each session stays, above a separator.
    assert.equal(await shownInAll(page), plain + explained + (await shown(page)));
    assert.equal(await page.$$eval("#transcript > hr", (separators) => separators.length), 2);

    await page.click("#explain");
    await untilSettled(page);
    // Back in the browser's history gives the box as it was there.
    await page.click("#link-numconv");
    await untilSettled(page);
    await page.click("#explain");
    await untilSettled(page);
    assert.equal(await search(page), "?program=numconv");
    await page.goBack();
    await page.waitForFunction(() => document.title.startsWith("decbin"));
    assert.equal(await untilSettled(page), "waiting");
    assert.equal(await checked(page), true);
    assert.equal(await search(page), "?program=decbin&explain=1");
    await page.reload();
    await untilSettled(page);
    assert.equal(await checked(page), true, "the address keeps the box checked");
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe("the working on the page", () => {
  const typeAnswer = async (page, answer) => {
    await page.type("#answer", answer);
    await page.keyboard.press("Enter");
    await untilSettled(page);
  };
  const workingLines = (text) => text.split("\n").filter((line) => line.startsWith("    "));

  test("a screen reader hears the answer line, then how many lines of working follow", async () => {
    const { page, problems } = await openPage(`${siteUrl}?program=numconv&explain`);
    await typeAnswer(page, "10 2 -5");
    // What the live region's newest paragraph gives a screen reader, from the accessibility tree.
    const tree = await page.accessibility.snapshot({
      root: await page.$("#spoken"),
      interestingOnly: false,
    });
    const heard = tree.children
      .at(-1)
      .children.map((text) => text.name)
      .join(" ");
    const output = nativeOutput("numconv", ["--explain"], "10\n2\n-5\n");
    const working = workingLines(output);
    assert.ok(working.length > 1, output);
    assert.equal(
      heard,
      `10 2 -5 Enter second num base: Enter first num: -10-1 ` +
        `${working.length} lines of working follow. Enter first num base:`,
    );
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the working stands apart, ruled and quieter, the answer above it bold; copied as text", async () => {
    const { page, problems } = await openPage(`${siteUrl}?program=decbin&explain=1`);
    await browser
      .defaultBrowserContext()
      .overridePermissions(new URL(siteUrl).origin, ["clipboard-read", "clipboard-write"]);
    for (const answer of ["6", "-5.5"]) {
      await typeAnswer(page, answer);
    }
    const look = await page.evaluate(() => {
      const style = (selector) => getComputedStyle(document.querySelector(selector));
      return {
        working: [...document.querySelectorAll(".working")].map((block) => block.textContent),
        answers: [...document.querySelectorAll(".answer-line")].map((line) => line.textContent),
        colours: [style(".working").color, style(".terminal").color],
        rule: style(".working").borderLeftWidth,
        weights: [style(".answer-line").fontWeight, style(".lines:not(.working)").fontWeight],
      };
    });
    // Every line of working, and nothing else, is in a working block.
    const transcript = await shown(page);
    assert.deepEqual(look.working.join("").split("\n").slice(0, -1), workingLines(transcript));
    assert.deepEqual(look.answers, ["110\n", "-101\n"]);
    assert.notEqual(look.colours[0], look.colours[1]);
    assert.notEqual(look.rule, "0px");
    assert.ok(Number(look.weights[0]) > Number(look.weights[1]), JSON.stringify(look.weights));
    await page.type("#answer", "7");
    await page.evaluate(() => {
      document.getElementById("answer").blur();
      window.getSelection().selectAllChildren(document.getElementById("transcript"));
    });
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyC");
    await page.keyboard.up("Control");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), transcript);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("at 375 pixels wide, a wrapped line of working goes on under its own text", async () => {
    const { page, problems } = await openPage(`${siteUrl}?program=decbin&explain=1`, {
      width: 375,
      height: 700,
    });
    await typeAnswer(page, "-1e400");
    // Where each screen line of each line of working starts, left of the first character.
    const starts = await page.evaluate(() => {
      const text = document.querySelector(".working").firstChild;
      const lines = [];
      for (let from = 0; from < text.length; from = text.data.indexOf("\n", from) + 1) {
        const range = document.createRange();
        range.setStart(text, from);
        range.setEnd(text, text.data.indexOf("\n", from));
        const lefts = new Map();
        for (const rect of range.getClientRects()) {
          lefts.set(rect.top, Math.min(lefts.get(rect.top) ?? Infinity, rect.left));
        }
        lines.push([...lefts.values()]);
      }
      const range = document.createRange();
      range.setStart(text, 0);
      range.setEnd(text, 4);
      return { lines, indent: range.getBoundingClientRect().width };
    });
    const wrapped = starts.lines.filter((lefts) => lefts.length > 1);
    assert.ok(wrapped.length > 0, "no line of working wraps");
    for (const [first, ...rest] of wrapped) {
      for (const left of rest) {
        assert.ok(Math.abs(left - (first + starts.indent)) < 1, JSON.stringify(starts));
      }
    }
    const widths = await page.evaluate(() => [
      document.documentElement.scrollWidth,
      window.innerWidth,
    ]);
    assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide in ${widths[1]}`);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("ticking and unticking the box keeps a half-typed answer in the field", async () => {
    const { page, problems } = await openPage(`${siteUrl}?program=decbin`);
    await typeAnswer(page, "6");
    const sessions = [await shown(page)];
    const field = () => page.$eval("#answer", (answer) => answer.value);
    await page.type("#answer", "12");
    for (const withWorking of [true, false]) {
      await page.click("#explain");
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(await page.$eval("#explain", (box) => box.checked), withWorking);
      assert.equal(await field(), "12");
      assert.equal(await page.evaluate(() => document.activeElement.id), "answer");
      sessions.push(await shown(page));
    }
    // The sessions before stay, each above a separator; the answer goes to the newest.
    assert.equal(await shownInAll(page), sessions.join(""));
    await page.type("#answer", "3");
    await page.keyboard.press("Enter");
    await untilSettled(page);
    assert.ok((await shown(page)).includes("Enter number:  123\n"), await shown(page));
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the address's true, yes, on, 1 and a bare explain show the working; an unknown program is dropped", async () => {
    const { page, problems } = await openPage(siteUrl);
    const rows = [
      ["?program=decbin&explain=true", true, "?program=decbin&explain=1"],
      ["?explain=yes", true, "?explain=1"],
      ["?explain=on", true, "?explain=1"],
      ["?explain=1", true, "?explain=1"],
      ["?explain", true, "?explain=1"],
      ["?explain=0", false, ""],
      ["?program=hexconv", false, ""],
      ["?program=hexconv&explain", true, "?explain=1"],
    ];
    for (const [query, checked, kept] of rows) {
      await page.goto(`${siteUrl}${query}`);
      await untilSettled(page);
      assert.equal(await page.$eval("#explain", (box) => box.checked), checked, query);
      assert.equal(await page.evaluate(() => window.location.search), kept, query);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });
});

// Pastes `text` into the answer field as one paste event; gives how long the page took until it
// waits again with everything laid out, in milliseconds.
function pasteTimed(page, text) {
  return page.evaluate(async (text) => {
    const begun = performance.now();
    const clipboardData = new DataTransfer();
    clipboardData.setData("text/plain", text);
    document
      .getElementById("answer")
      .dispatchEvent(
        new ClipboardEvent("paste", { clipboardData, bubbles: true, cancelable: true }),
      );
    await new Promise((resolve) => {
      const check = () =>
        document.body.dataset.state === "waiting" ? resolve() : requestAnimationFrame(check);
      requestAnimationFrame(check);
    });
    document.body.getBoundingClientRect();
    return performance.now() - begun;
  }, text);
}

// How long ten keys take to reach the screen, each shown before the next is pressed; the lowest
// of three rounds, in milliseconds.
async function keysTimed(page) {
  await page.bringToFront();
  await page.focus("#answer");
  const rounds = [];
  for (let round = 0; round < 3; round += 1) {
    const begun = performance.now();
    for (const key of "1234567890") {
      await page.keyboard.press(key);
      await page.evaluate(
        () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))),
      );
    }
    rounds.push(performance.now() - begun);
  }
  return Math.min(...rounds);
}

describe("a long transcript", () => {
  const numconv = transcripts.numconv.banner;
  const firstBase = "Enter first num base:  ";
  const secondBase = "Enter second num base:  ";
  const number = "Enter first num:  ";
  const answers = (count) =>
    Array.from({ length: count }, (_, index) => `10 2 ${index + 1}\n`).join("");
  const transcriptOf = (count) =>
    numconv +
    Array.from(
      { length: count },
      (_, index) =>
        `${firstBase}10 2 ${index + 1}\n${secondBase}${number}${(index + 1).toString(2)}\n`,
    ).join("") +
    firstBase;

  // The median time to paste `small` and `large` answers, each in a page of its own, `samples`
  // pages of each size in turns, so that a machine busy with other work slows both alike.
  async function pastedMedians(small, large, samples) {
    const times = { [small]: [], [large]: [] };
    for (let round = 0; round < samples; round += 1) {
      for (const count of [small, large]) {
        const { page, problems } = await openPage(siteUrl);
        times[count].push(await pasteTimed(page, answers(count)));
        assert.equal(await shown(page), transcriptOf(count));
        assert.deepEqual(problems, []);
        await page.close();
      }
    }
    const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
    return { [small]: median(times[small]), [large]: median(times[large]) };
  }

  // Linear is 4 times; a cost that grows with the square of the transcript would be 16.
  test("2,000 pasted answers cost at most 8 times what 500 do", async (context) => {
    const pasted = await pastedMedians(500, 2000, 5);
    context.diagnostic(
      `pasted 500: ${pasted[500].toFixed(0)} ms, 2000: ${pasted[2000].toFixed(0)} ms (medians of 5)`,
    );
    assert.ok(pasted[2000] <= 8 * pasted[500], JSON.stringify(pasted));
  });

  test("64,000 pasted answers cost at most 8 times what 16,000 do", async (context) => {
    // Costs that grow with the square of what waits to be taken show only in the many thousands.
    const pasted = await pastedMedians(16000, 64000, 3);
    context.diagnostic(
      `pasted 16000: ${pasted[16000].toFixed(0)} ms, 64000: ${pasted[64000].toFixed(0)} ms ` +
        `(medians of 3)`,
    );
    assert.ok(pasted[64000] <= 8 * pasted[16000], JSON.stringify(pasted));
  });

  // One sample each: a figure to read, not a limit.
  test("keys after 2,000 pasted answers, and in a fresh page", async (context) => {
    const fresh = await openPage(siteUrl);
    const freshKeys = await keysTimed(fresh.page);
    await fresh.page.close();
    const { page, problems } = await openPage(siteUrl);
    await pasteTimed(page, answers(2000));
    const keys = await keysTimed(page);
    assert.equal(await shown(page), transcriptOf(2000));
    assert.equal(await page.$eval("#answer", (field) => field.value), "1234567890".repeat(3));
    context.diagnostic(
      `10 keys: ${keys.toFixed(0)} ms, in a fresh page ${freshKeys.toFixed(0)} ms`,
    );
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a 1 MB answer is shown, and heard by its end; keys after it", async (context) => {
    const fresh = await openPage(`${siteUrl}?program=decbin`);
    const freshKeys = await keysTimed(fresh.page);
    await fresh.page.close();
    const { page, problems } = await openPage(`${siteUrl}?program=decbin`);
    const answer = `${"9".repeat(1 << 20)}\n`;
    const pasteTime = await pasteTimed(page, answer);
    const output = execFileSync(path.join(nativePrograms, "decbin"), {
      input: answer,
      encoding: "latin1",
    });
    const prompt = `${transcripts.decbin.banner}Enter number:  `;
    // The native program goes on to the end of its input, which the page has not reached.
    assert.equal((await shown(page)) + "\n", prompt + answer + output.slice(prompt.length));
    // A screen reader hears the end of it, not a megabyte of digits, nor the empty lines.
    const said = await page.$eval("#spoken > :last-child", (said) => said.textContent);
    assert.equal(said, `…${(await shown(page)).replace(/\n+/g, "\n").slice(-2000)}`);
    const keys = await keysTimed(page);
    context.diagnostic(
      `1 MB answer shown in ${pasteTime.toFixed(0)} ms; 10 keys after it: ${keys.toFixed(0)} ms, ` +
        `in a fresh page ${freshKeys.toFixed(0)} ms`,
    );
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the transcript copied is its text exactly, and screen readers hear a burst by its end", async () => {
    const { page, problems } = await openPage(siteUrl);
    await browser
      .defaultBrowserContext()
      .overridePermissions(new URL(siteUrl).origin, ["clipboard-read", "clipboard-write"]);
    const spoken = () => page.$eval("#spoken > :last-child", (said) => said.textContent);
    await pasteTimed(page, answers(2000));
    assert.equal(
      await spoken(),
      `${2000 * 2 + 1 - 8} lines, then: ${transcriptOf(2000).split("\n").slice(-8).join("\n")}`,
    );
    for (const answer of ["10 2 5", "10 2 6"]) {
      await page.type("#answer", answer);
      await page.keyboard.press("Enter");
      await untilSettled(page);
    }
    // The last three announcements stay, the newest last.
    const kept = await page.$$eval("#spoken > p", (said) => said.map((one) => one.textContent));
    assert.equal(kept.length, 3, JSON.stringify(kept));
    assert.deepEqual(kept.slice(1), [
      `10 2 5\n${secondBase}${number}101\n${firstBase}`,
      `10 2 6\n${secondBase}${number}110\n${firstBase}`,
    ]);
    // Blocks of whole finished lines of about 16 KB each, the last line, and the answer field
    // with text in it.
    const blocks = await page.$$eval("#transcript .lines", (blocks) =>
      blocks.map((block) => block.textContent),
    );
    assert.ok(blocks.length >= 160000 / 16384, `${blocks.length} blocks`);
    for (const block of blocks) {
      assert.ok(block.endsWith("\n") && block.length < 16384 + 100, `a block of ${block.length}`);
    }
    await page.type("#answer", "10 2");
    await page.evaluate(() => {
      document.getElementById("answer").blur();
      window.getSelection().selectAllChildren(document.getElementById("transcript"));
    });
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyC");
    await page.keyboard.up("Control");
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied, await shownInAll(page));
    assert.deepEqual(problems, []);
    await page.close();
  });
});

// axe-core's findings on the page as it stands, in the light and dark colour schemes.
async function accessibilityViolations(page) {
  const found = [];
  for (const scheme of ["light", "dark"]) {
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
    const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
    found.push(
      ...violations.map(
        (violation) =>
          `${scheme}: ${violation.id}: ${violation.help} (${violation.nodes.map((node) => node.target).join(", ")})`,
      ),
    );
  }
  return found;
}

describe("accessibility and the screenshots", () => {
  // Each page, named as its screenshot, with the answers it is given.
  const sessions = {
    numconv: { query: "?program=numconv", answers: ["10", "16", "255", "8 2 2026"] },
    decbin: { query: "?program=decbin", answers: ["5.5", "1e20"] },
    "decbin-working": { query: "?program=decbin&explain=1", answers: ["5.5", "-1e400"] },
  };
  for (const [name, { query, answers }] of Object.entries(sessions)) {
    test(`${name}: axe-core finds no violation, waiting, ended and again, at 375 pixels and wider`, async () => {
      for (const viewport of [
        { width: 900, height: 600 },
        { width: 375, height: 760 },
      ]) {
        const { page, problems } = await openPage(`${siteUrl}${query}`, viewport);
        // axe-core is put into the page by the test, past the page's own policy.
        await page.setBypassCSP(true);
        await page.reload();
        await untilSettled(page);
        await page.addScriptTag({ path: axeScript });
        for (const answer of answers) {
          await page.type("#answer", answer);
          await page.keyboard.press("Enter");
          await untilSettled(page);
        }
        assert.deepEqual(await accessibilityViolations(page), [], "while waiting");
        if (viewport.width > 375) {
          await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
          mkdirSync(screenshots, { recursive: true });
          await page.screenshot({ path: path.join(screenshots, `${name}.png`) });
        }
        const widths = await page.evaluate(() => [
          document.documentElement.scrollWidth,
          window.innerWidth,
        ]);
        assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide in ${widths[1]}`);
        await pressCtrlD(page);
        assert.equal(await untilSettled(page), "ended");
        assert.deepEqual(await accessibilityViolations(page), [], "once ended");
        await page.click("#start-again");
        await untilSettled(page);
        assert.deepEqual(await accessibilityViolations(page), [], "started again");
        assert.deepEqual(problems, []);
        await page.close();
      }
    });
  }

  test("every control is reached by the keyboard", async () => {
    const { page } = await openPage(siteUrl);
    const reached = new Set();
    for (let press = 0; press < 7; press += 1) {
      await page.keyboard.press("Tab");
      reached.add(await page.evaluate(() => document.activeElement.id));
    }
    for (const control of ["link-numconv", "link-decbin", "explain", "answer", "end-input"]) {
      assert.ok(reached.has(control), `${control} is not reached: ${[...reached]}`);
    }
    await page.close();
  });
});
