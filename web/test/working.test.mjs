// The working on the page: what a screen reader hears of it, how it stands apart from the answer,
// copied as text, and its wrapped lines at a phone's width.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { inEachBrowser } from "./support/browsers.mjs";
import { answerWith, assertNoSidewaysScroll, copyTranscript, shown } from "./support/page.mjs";
import { nativeOutput } from "./support/site.mjs";

const workingLines = (text) => text.split("\n").filter((line) => line.startsWith("    "));

inEachBrowser((browser) => {
  describe("the working on the page", () => {
    test(
      "a screen reader hears the answer line, then how many lines of working follow",
      browser.only(
        "chromium",
        "the accessibility tree, which a screen reader reads, is given by the DevTools protocol " +
          "and not by WebDriver BiDi",
      ),
      async () => {
        const { page, problems } = await browser.openPage(browser.at("?program=numconv&explain"));
        await answerWith(page, "10 2 -5");
        // What the live region's newest paragraph gives a screen reader, from the tree.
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
      },
    );

    test("the live region says each answer line, then how many lines of working follow, and no empty line", async () => {
      // The program, the answers typed on one line, and what is said given how many lines of
      // working the native program writes for them. decbin's answer line to 0.625 is empty, and
      // three empty lines end each of its cycles.
      const rows = [
        [
          "numconv",
          "10 2 -5",
          (working) =>
            `10 2 -5\nEnter second num base:  Enter first num:  -10-1\n` +
            `${working} lines of working follow.\nEnter first num base:  `,
        ],
        [
          "decbin",
          "0.625",
          (working) =>
            `0.625\nBinary number:  \n${working} lines of working follow.\nEnter number:  `,
        ],
      ];
      for (const [program, answers, said] of rows) {
        const { page, problems } = await browser.openPage(
          browser.at(`?program=${program}&explain=1`),
        );
        await answerWith(page, answers);
        const output = nativeOutput(program, ["--explain"], `${answers}\n`);
        const working = workingLines(output).length;
        assert.ok(working > 1, output);
        assert.equal(
          await page.$eval("#spoken > :last-child", (spoken) => spoken.textContent),
          said(working),
        );
        assert.deepEqual(problems, []);
        await page.close();
      }
    });

    test("the working stands apart, ruled and quieter, the answer above it bold; copied as text", async () => {
      const { page, problems } = await browser.openPage(browser.at("?program=decbin&explain=1"));
      for (const answer of ["6", "-5.5"]) {
        await answerWith(page, answer);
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
      assert.equal(await copyTranscript(page), transcript);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("at 375 pixels wide, a wrapped line of working goes on under its own text", async () => {
      const { page, problems } = await browser.openPage(browser.at("?program=decbin&explain=1"), {
        viewport: { width: 375, height: 700 },
      });
      await answerWith(page, "-1e400");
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
      await assertNoSidewaysScroll(page);
      assert.deepEqual(problems, []);
      await page.close();
    });
  });
});
