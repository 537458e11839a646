// What the tests do on the page and read from it, as a person would do it and see it.
import assert from "node:assert/strict";

export const state = (page) => page.$eval("body", (body) => body.dataset.state);
// The states the page has taken since the last call.
export const statesTaken = (page) => page.evaluate(() => window.statesTaken.splice(0));
// The text of the session that runs or ended last; and of all sessions, the earlier ones included.
export const shown = (page) =>
  page.$eval("#transcript > .session:last-child", (element) => element.textContent);
export const shownInAll = (page) => page.$eval("#transcript", (element) => element.textContent);
// How many sessions stand above a separator.
export const separators = (page) => page.$$eval("#transcript > hr", (found) => found.length);
export const answerField = (page) => page.$eval("#answer", (answer) => answer.value);
export const focused = (page) => page.evaluate(() => document.activeElement.id);
export const status = (page) => page.$eval("#status", (element) => element.textContent);
export const explainChecked = (page) => page.$eval("#explain", (box) => box.checked);
// Where the links to the programs lead.
export const programLinks = (page) =>
  page.$$eval("nav a", (anchors) => anchors.map((anchor) => anchor.getAttribute("href")));

// Waits until the page has handled every input event sent so far (puppeteer waits for the browser
// to take each one) and has shown a frame since: whatever a stray click started, a new session
// or a state, is on the page by then.
export const inputHandled = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

// Waits until every script the page added for `name` has loaded and the page has heard it.
export const untilScriptsLoaded = (page, name) =>
  page.waitForFunction(
    (name) => {
      const scripts = document.querySelectorAll(`script[src="${name}"]`).length;
      const loaded = window.scriptsLoaded.filter((loaded) => loaded.endsWith(`/${name}`));
      return scripts > 0 && loaded.length >= scripts;
    },
    {},
    name,
  );

// Waits until the page's service worker keeps the site and serves it.
export const untilKept = (page) =>
  page.evaluate(async () => {
    const { active } = await navigator.serviceWorker.ready;
    while (active.state !== "activated") {
      await new Promise((resolve) =>
        active.addEventListener("statechange", resolve, { once: true }),
      );
    }
  });

// Waits until the program waits for an answer or has ended.
export async function untilSettled(page) {
  await page.waitForFunction(() => ["waiting", "ended"].includes(document.body.dataset.state));
  return state(page);
}

// Presses Ctrl and the key with `code` (KeyD, KeyC, KeyV).
export async function pressWithControl(page, code) {
  await page.keyboard.down("Control");
  await page.keyboard.press(code);
  await page.keyboard.up("Control");
}

// Types `answer` and Enter, and waits until the program waits again or has ended.
export async function answerWith(page, answer) {
  await page.type("#answer", answer);
  await page.keyboard.press("Enter");
  await untilSettled(page);
}

// Types `input` into the page as a person would: a line at a time, each when the program waits
// for it, then the end of the input (End input after a last line without a line break, else
// Ctrl-D). Gives the echoed answers with where each joined the transcript, and the transcript.
export async function typeSession(page, input) {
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
    await pressWithControl(page, "KeyD");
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
export function programOutput(transcript, echoes) {
  let output = "";
  let from = 0;
  for (const echo of echoes) {
    assert.equal(transcript.slice(echo.at, echo.at + echo.text.length), echo.text);
    output += transcript.slice(from, echo.at);
    from = echo.at + echo.text.length;
  }
  return output + transcript.slice(from);
}

// Puts `text` on the clipboard and pastes it where the cursor stands, with Ctrl-V.
export async function paste(page, text) {
  await page.bringToFront();
  await page.evaluate((text) => navigator.clipboard.writeText(text), text);
  await pressWithControl(page, "KeyV");
}

// Pastes `text` into the answer field; gives how long the page took from the paste until it waits
// again with everything laid out, in milliseconds.
export async function pasteTimed(page, text) {
  await page.evaluate(() => {
    window.pasteTaken = new Promise((resolve) => {
      const pasted = () => {
        const begun = performance.now();
        const check = () => {
          if (document.body.dataset.state === "waiting") {
            document.body.getBoundingClientRect();
            resolve(performance.now() - begun);
          } else {
            requestAnimationFrame(check);
          }
        };
        requestAnimationFrame(check);
      };
      document.addEventListener("paste", pasted, { capture: true, once: true });
    });
  });
  await paste(page, text);
  return page.evaluate(() => window.pasteTaken);
}

// Selects the whole transcript and copies it with Ctrl-C, with an answer half typed in the field,
// which is no part of it; gives what the clipboard holds then.
export async function copyTranscript(page) {
  await page.type("#answer", "10 2");
  await page.evaluate(() => {
    document.getElementById("answer").blur();
    window.getSelection().selectAllChildren(document.getElementById("transcript"));
  });
  await pressWithControl(page, "KeyC");
  return page.evaluate(() => navigator.clipboard.readText());
}

// How long ten keys take to reach the screen, each shown before the next is pressed; the lowest
// of three rounds, in milliseconds.
export async function keysTimed(page) {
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

// Nothing on the page runs off its side.
export async function assertNoSidewaysScroll(page) {
  const widths = await page.evaluate(() => [
    document.documentElement.scrollWidth,
    window.innerWidth,
  ]);
  assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide in ${widths[1]}`);
}

// Clicks `button` (`clicks` times at one place), which puts a copy on the clipboard and shows it
// below the controls, and waits until the page says what became of it; gives what it said, the
// link and the summary shown (null if none) and the clipboard's text.
export async function copyBy(page, button, clicks = 1) {
  await page.bringToFront();
  await page.evaluate(() => {
    const message = document.getElementById("link-message");
    window.linkTold = new Promise((resolve) => {
      new MutationObserver((records, observer) => {
        observer.disconnect();
        resolve(message.textContent);
      }).observe(message, { childList: true, characterData: true, subtree: true });
    });
  });
  await page.click(button, { count: clicks });
  const message = await page.evaluate(() => window.linkTold);
  const shownBelow = (field) => (field.hidden ? null : field.value);
  const link = await page.$eval("#session-link", shownBelow);
  const summary = await page.$eval("#summary", shownBelow);
  const clipboard = await page.evaluate(() => navigator.clipboard.readText());
  return { message, link, summary, clipboard };
}

// Clicks "Link to these answers" (`clicks` times at one place): see copyBy().
export const makeLink = (page, clicks = 1) => copyBy(page, "#make-link", clicks);
