// A long transcript: what pasting thousands of answers costs, compared as ratios of two sizes of
// the same work; keys after them and after a megabyte answer, reported; what is copied and what a
// screen reader hears of a burst.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { inEachBrowser } from "./support/browsers.mjs";
import {
  answerField,
  answerWith,
  copyTranscript,
  keysTimed,
  pasteTimed,
  shown,
  shownInAll,
} from "./support/page.mjs";
import { decbin, nativeOutput, numconv } from "./support/site.mjs";

const { banner, firstBase, secondBase, number } = numconv;
const answers = (count) =>
  Array.from({ length: count }, (_, index) => `10 2 ${index + 1}\n`).join("");
const transcriptOf = (count) =>
  banner +
  Array.from(
    { length: count },
    (_, index) =>
      `${firstBase}10 2 ${index + 1}\n${secondBase}${number}${(index + 1).toString(2)}\n`,
  ).join("") +
  firstBase;
const spoken = (page) => page.$eval("#spoken > :last-child", (said) => said.textContent);

inEachBrowser((browser) => {
  describe("a long transcript", () => {
    // The median time to paste `small` and `large` answers, each in a page of its own, `samples`
    // pages of each size in turns, so that a machine busy with other work slows both alike.
    async function pastedMedians(small, large, samples) {
      const times = { [small]: [], [large]: [] };
      for (let round = 0; round < samples; round += 1) {
        for (const count of [small, large]) {
          const { page, problems } = await browser.openPage(browser.at());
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
      const fresh = await browser.openPage(browser.at());
      const freshKeys = await keysTimed(fresh.page);
      await fresh.page.close();
      const { page, problems } = await browser.openPage(browser.at());
      await pasteTimed(page, answers(2000));
      const keys = await keysTimed(page);
      assert.equal(await shown(page), transcriptOf(2000));
      assert.equal(await answerField(page), "1234567890".repeat(3));
      context.diagnostic(
        `10 keys: ${keys.toFixed(0)} ms, in a fresh page ${freshKeys.toFixed(0)} ms`,
      );
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("a 1 MB answer is shown, and heard by its end; keys after it", async (context) => {
      const fresh = await browser.openPage(browser.at("?program=decbin"));
      const freshKeys = await keysTimed(fresh.page);
      await fresh.page.close();
      const { page, problems } = await browser.openPage(browser.at("?program=decbin"));
      const answer = `${"9".repeat(1 << 20)}\n`;
      const pasteTime = await pasteTimed(page, answer);
      const output = nativeOutput("decbin", [], answer);
      const prompt = `${decbin.banner}${decbin.number}`;
      // The native program goes on to the end of its input, which the page has not reached.
      assert.equal((await shown(page)) + "\n", prompt + answer + output.slice(prompt.length));
      // A screen reader hears the end of it, not a megabyte of digits, nor the empty lines.
      assert.equal(
        await spoken(page),
        `…${(await shown(page)).replace(/\n+/g, "\n").slice(-2000)}`,
      );
      const keys = await keysTimed(page);
      context.diagnostic(
        `1 MB answer shown in ${pasteTime.toFixed(0)} ms; 10 keys after it: ${keys.toFixed(0)} ms, ` +
          `in a fresh page ${freshKeys.toFixed(0)} ms`,
      );
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("the transcript copied is its text exactly, and screen readers hear a burst by its end", async () => {
      const { page, problems } = await browser.openPage(browser.at());
      await pasteTimed(page, answers(2000));
      assert.equal(
        await spoken(page),
        `${2000 * 2 + 1 - 8} lines, then: ${transcriptOf(2000).split("\n").slice(-8).join("\n")}`,
      );
      for (const answer of ["10 2 5", "10 2 6"]) {
        await answerWith(page, answer);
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
      assert.equal(await copyTranscript(page), await shownInAll(page));
      assert.deepEqual(problems, []);
      await page.close();
    });
  });
});
