// Every transcript row a person can type, typed into the page a line at a time: what the page
// shows is what the program writes, with and without the working, byte for byte.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { inEachBrowser } from "./support/browsers.mjs";
import {
  explainChecked,
  programLinks,
  programOutput,
  state,
  status,
  typeSession,
  untilSettled,
} from "./support/page.mjs";
import { nativeOutput, transcripts, typeable } from "./support/site.mjs";

inEachBrowser((browser) => {
  for (const [program, { banner, rows }] of Object.entries(transcripts)) {
    // One page for all the rows: each row after the first starts the program again.
    describe(`${program} transcripts typed into the page`, () => {
      const typed = rows.filter((row) => typeable(row.input));
      let opened;
      before(async () => {
        opened = await browser.openPage(browser.at(`?program=${program}`));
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
          // Output comes in one piece before each wait and one at the end, never a character at
          // a time; and the page extends its text rather than adding a node a piece.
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
          assert.match(await status(page), /exit status 0/);
          assert.deepEqual(problems, []);
        });
      }
    });
  }

  describe("the working typed into the page", () => {
    for (const [program, { explainedRows }] of Object.entries(transcripts)) {
      test(`${program}: ?explain=1 checks the box, and the working typed in is a terminal's`, async () => {
        const { page, problems } = await browser.openPage(
          browser.at(`?program=${program}&explain=1`),
        );
        assert.equal(await explainChecked(page), true);
        assert.deepEqual(await programLinks(page), [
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
  });
});
