// The programs, the working and the address: the links and the "Show the working" box start a
// program again below the sessions before, the address says which and how, a program's script
// may come late, and the page runs opened from disk.
import assert from "node:assert/strict";
import path from "node:path";
import { describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import { inEachBrowser } from "./support/browsers.mjs";
import {
  answerField,
  answerWith,
  explainChecked,
  focused,
  inputHandled,
  pressWithControl,
  programLinks,
  separators,
  shown,
  shownInAll,
  state,
  typeSession,
  untilScriptsLoaded,
  untilSettled,
} from "./support/page.mjs";
import { decbin, nativeOutput, numconv, site } from "./support/site.mjs";

const { banner, firstBase, secondBase, number } = numconv;
const search = (page) => page.evaluate(() => window.location.search);

inEachBrowser((browser) => {
  describe("switching programs", () => {
    test("the links switch programs in the page, below the sessions before", async () => {
      const { page, problems } = await browser.openPage(browser.at());
      await answerWith(page, "10 2 5");
      const numconvSession = await shown(page);
      const decbinPrompt = `${decbin.banner}${decbin.number}`;
      const current = () =>
        page.$$eval("nav a[aria-current]", (links) => links.map((link) => link.id));

      await page.click("#link-decbin");
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(await search(page), "?program=decbin");
      assert.equal(await page.title(), "decbin · numconv-tools");
      assert.deepEqual(await current(), ["link-decbin"]);
      assert.equal(await shownInAll(page), numconvSession + decbinPrompt);
      await answerWith(page, "6");
      assert.equal(
        await shown(page),
        `${decbinPrompt}6\n\nBinary number:  \n110\n\n\n\n${decbin.number}`,
      );

      // Back in the browser's history is numconv again, below both; a double click on a link
      // starts one session.
      await page.goBack();
      await page.waitForFunction(() => document.title.startsWith("numconv"));
      assert.equal(await untilSettled(page), "waiting");
      assert.deepEqual(await current(), ["link-numconv"]);
      assert.equal(await shown(page), `${banner}${firstBase}`);
      assert.equal(await separators(page), 2);
      await page.click("#link-decbin", { count: 2 });
      assert.equal(await untilSettled(page), "waiting");
      await inputHandled(page);
      assert.equal(await separators(page), 3);
      assert.ok((await shownInAll(page)).startsWith(numconvSession));
      // Typing goes on in the session the double click started.
      await page.keyboard.type("5");
      await page.keyboard.press("Enter");
      await untilSettled(page);
      assert.equal(
        await shown(page),
        `${decbinPrompt}5\n\nBinary number:  \n101\n\n\n\n${decbin.number}`,
      );
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("while a program's script loads, the page takes no answer, and the program shown runs", async () => {
      const { page, problems } = await browser.openPage(browser.at());
      await page.setCacheEnabled(false);
      await answerWith(page, "10 2 5");
      await pressWithControl(page, "KeyD");
      assert.equal(await untilSettled(page), "ended");
      const ended = await shownInAll(page);
      const letGo = browser.holdBack("decbin.js");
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
      await answerWith(page, "10 2 6");
      assert.equal(
        await shownInAll(page),
        `${ended}${banner}${firstBase}10 2 6\n${secondBase}${number}110\n${firstBase}`,
      );
      assert.equal(await separators(page), 1);
      await page.click("#link-decbin");
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(await shown(page), `${decbin.banner}${decbin.number}`);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("a program asked for twice while its script loads starts once", async () => {
      const { page, problems } = await browser.openPage(browser.at());
      await untilSettled(page);
      // Two clicks from the keyboard, with no click count, in one task: the script is not there
      // yet for either.
      await page.evaluate(() => {
        document.getElementById("link-decbin").click();
        document.getElementById("link-decbin").click();
      });
      assert.equal(await untilSettled(page), "waiting");
      await untilScriptsLoaded(page, "decbin.js");
      assert.equal(await separators(page), 1);
      assert.equal(await shown(page), `${decbin.banner}${decbin.number}`);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("the page opened from disk runs the program", async () => {
      const fromDisk = `${pathToFileURL(path.join(site, "index.html"))}?program=decbin`;
      const { page, problems } = await browser.openPage(fromDisk);
      const { transcript } = await typeSession(page, "5.5\n");
      assert.equal(
        transcript,
        `${decbin.banner}${decbin.number}5.5\n\nBinary number:  \n101\n\n\n\n${decbin.number}\n`,
      );
      assert.deepEqual(problems, []);
      await page.close();
    });
  });

  describe("the working and the address", () => {
    test("the box starts the program again with or without the working, and the address says which", async () => {
      const { page, problems } = await browser.openPage(browser.at("?program=decbin"));
      assert.equal(await explainChecked(page), false);
      assert.equal(await search(page), "?program=decbin");
      // The page waits where the native program, at the end of its input, writes its line break.
      const prompt = `${decbin.banner}${decbin.number}`;
      const session = (input, args) =>
        prompt + input + nativeOutput("decbin", args, input).slice(prompt.length, -1);
      await answerWith(page, "6");
      const plain = await shown(page);
      assert.equal(plain, session("6\n", []));

      await page.click("#explain");
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(await search(page), "?program=decbin&explain=1");
      assert.deepEqual(await programLinks(page), [
        "?program=numconv&explain=1",
        "?program=decbin&explain=1",
      ]);
      assert.equal(await focused(page), "answer");
      await answerWith(page, "6");
      const explained = await shown(page);
      assert.equal(explained, session("6\n", ["--explain"]));
      assert.match(explained, /\n {4}6 \/ 2 = 3 remainder 0\n/);

      await page.click("#explain");
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(await search(page), "?program=decbin");
      assert.deepEqual(await programLinks(page), ["?program=numconv", "?program=decbin"]);
      await answerWith(page, "6");
      // Each session stays, above a separator.
      assert.equal(await shownInAll(page), plain + explained + (await shown(page)));
      assert.equal(await separators(page), 2);

      // Back and Forward in the browser's history change the program, and keep the working as
      // the box stands: ticked where the entry went back to was made without it, and unticked.
      await page.click("#link-numconv");
      await untilSettled(page);
      await page.click("#explain");
      await untilSettled(page);
      assert.equal(await search(page), "?program=numconv&explain=1");
      await page.goBack();
      await page.waitForFunction(() => document.title.startsWith("decbin"));
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(await explainChecked(page), true);
      assert.equal(await search(page), "?program=decbin&explain=1");
      await answerWith(page, "6");
      assert.equal(await shown(page), explained);
      await page.click("#explain");
      await untilSettled(page);
      await page.goForward();
      await page.waitForFunction(() => document.title.startsWith("numconv"));
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(await explainChecked(page), false);
      assert.equal(await search(page), "?program=numconv");
      await page.click("#explain");
      await untilSettled(page);
      await page.reload();
      await untilSettled(page);
      assert.equal(await explainChecked(page), true, "the address keeps the box checked");
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("ticking and unticking the box keeps a half-typed answer in the field", async () => {
      const { page, problems } = await browser.openPage(browser.at("?program=decbin"));
      await answerWith(page, "6");
      const sessions = [await shown(page)];
      await page.type("#answer", "12");
      for (const withWorking of [true, false]) {
        await page.click("#explain");
        assert.equal(await untilSettled(page), "waiting");
        assert.equal(await explainChecked(page), withWorking);
        assert.equal(await answerField(page), "12");
        assert.equal(await focused(page), "answer");
        sessions.push(await shown(page));
      }
      // The sessions before stay, each above a separator; the answer goes to the newest.
      assert.equal(await shownInAll(page), sessions.join(""));
      await page.type("#answer", "3");
      await page.keyboard.press("Enter");
      await untilSettled(page);
      assert.ok((await shown(page)).includes(`${decbin.number}123\n`), await shown(page));
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("the address's true, yes, on, 1 and a bare explain show the working; an unknown program is dropped", async () => {
      const { page, problems } = await browser.openPage(browser.at());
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
        await page.goto(browser.at(query));
        await untilSettled(page);
        assert.equal(await explainChecked(page), checked, query);
        assert.equal(await search(page), kept, query);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });
  });
});
