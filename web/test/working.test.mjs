// The working on the page: what a screen reader hears of it, how it stands apart from the answer,
// copied as text, and its wrapped lines at a phone's width.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { inEachBrowser } from "./support/browsers.mjs";
import { answerWith, assertNoSidewaysScroll, copyTranscript, shown } from "./support/page.mjs";
import { nativeOutput } from "./support/site.mjs";

const workingLines = (text) => text.split("\n").filter((line) => line.startsWith("    "));

// In the page: the rows on the screen of each line of working. Gives the working's text, how many
// of its lines wrap, and the rows amiss: one that holds only blanks; one after its line's first
// that does not start under the line's text, past its four blanks; a digit that stands on another
// row than the word "digit" before it.
function rowsOfWorking() {
  const characters = [];
  for (const block of document.querySelectorAll(".working")) {
    const walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      for (let at = 0; at < node.length; at += 1) {
        const range = document.createRange();
        range.setStart(node, at);
        range.setEnd(node, at + 1);
        const box = range.getClientRects()[0];
        characters.push({ character: node.data[at], top: box?.top, left: box?.left });
      }
    }
  }
  const text = characters.map(({ character }) => character).join("");
  const found = {
    text: text.slice(0, -1),
    wrapped: 0,
    blankRows: [],
    strayRows: [],
    digitsApart: [],
  };
  let from = 0;
  for (const line of found.text.split("\n")) {
    const placed = characters.slice(from, from + line.length);
    const rows = new Map();
    for (const { character, top, left } of placed) {
      const row = rows.get(top) ?? { text: "", left: Infinity };
      rows.set(top, { text: row.text + character, left: Math.min(row.left, left) });
    }
    const [first, ...rest] = rows.values();
    const indent = placed[4].left - placed[0].left;
    found.wrapped += rest.length > 0 ? 1 : 0;
    for (const row of rows.values()) {
      if (row.text.trim() === "") {
        found.blankRows.push(line);
      }
    }
    for (const row of rest) {
      if (Math.abs(row.left - (first.left + indent)) >= 1) {
        found.strayRows.push(row.text);
      }
    }
    for (const match of line.matchAll(/digit [0-9]/g)) {
      if (placed[match.index].top !== placed[match.index + 6].top) {
        found.digitsApart.push(line);
      }
    }
    from += line.length + 1;
  }
  return found;
}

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

    test("at 375 pixels wide, a wrapped line of working goes on under its own text, with no row of blanks and no last word alone", async () => {
      const { page, problems } = await browser.openPage(browser.at("?program=decbin&explain=1"), {
        viewport: { width: 375, height: 700 },
      });
      // Working whose first word fits a row, and working of long decimals that fit none.
      const answers = ["-1e400", "0.1", "1e-20", "2.2250738585072009e-308"];
      for (const answer of answers) {
        await answerWith(page, answer);
      }
      const found = await page.evaluate(rowsOfWorking);
      const transcript = await shown(page);
      assert.equal(found.text, workingLines(transcript).join("\n"));
      assert.ok(found.wrapped > 50, `only ${found.wrapped} lines of working wrap`);
      assert.deepEqual(found.blankRows, [], "rows that hold only blanks");
      assert.deepEqual(found.strayRows, [], "rows that do not go on under their line's text");
      assert.deepEqual(found.digitsApart, [], "digits on another row than their word");
      await assertNoSidewaysScroll(page);
      // The text is the program's, byte for byte.
      const output = nativeOutput("decbin", ["--explain"], `${answers.join("\n")}\n`);
      assert.deepEqual(workingLines(transcript), workingLines(output));
      assert.equal(await copyTranscript(page), transcript);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test(
      "the transcript gives a screen reader the working's text as the program wrote it",
      browser.only(
        "chromium",
        "the accessibility tree, which a screen reader reads, is given by the DevTools protocol " +
          "and not by WebDriver BiDi",
      ),
      async () => {
        const { page, problems } = await browser.openPage(browser.at("?program=decbin&explain=1"));
        await answerWith(page, "0.1");
        const blocks = await page.$$(".working");
        assert.ok(blocks.length > 0);
        for (const block of blocks) {
          const tree = await page.accessibility.snapshot({ root: block, interestingOnly: false });
          const heard = tree.children.map((text) => text.name).join("");
          assert.equal(heard, await block.evaluate((element) => element.textContent));
        }
        assert.deepEqual(problems, []);
        await page.close();
      },
    );
  });
});
