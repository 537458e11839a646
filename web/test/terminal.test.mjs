// The page as a terminal: answers typed, pasted and recalled; Ctrl-D and End input; clicks that
// come twice or three times; an answer that looks like HTML; the answer field after the prompt.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { inEachBrowser } from "./support/browsers.mjs";
import {
  answerField,
  answerWith,
  focused,
  inputHandled,
  paste,
  pressWithControl,
  separators,
  shown,
  shownInAll,
  state,
  statesTaken,
  status,
  untilSettled,
} from "./support/page.mjs";
import { decbin, numconv, transcripts } from "./support/site.mjs";

const { banner, firstBase, secondBase, number } = numconv;

inEachBrowser((browser) => {
  describe("the page as a terminal", () => {
    test("pasted lines are each taken as typed, and the unfinished last one stays", async () => {
      const { page, problems } = await browser.openPage(browser.at());
      await page.type("#answer", "1");
      await paste(page, "0\r\n2\n10\n10 16 255\n7");
      assert.equal(await untilSettled(page), "waiting");
      const warning = transcripts.numconv.rows.find(
        (row) => row.name === "SecondBaseAboveTen",
      ).output;
      const sixteenWarning = warning.slice(warning.indexOf("Warning"), warning.indexOf(number));
      assert.equal(
        await shown(page),
        `${banner}${firstBase}10\n${secondBase}2\n${number}10\n1010\n` +
          `${firstBase}10 16 255\n${secondBase}${sixteenWarning}${number}1515\n${firstBase}`,
      );
      assert.equal(await answerField(page), "7");
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("Up and Down recall earlier answers and return to the one being typed", async () => {
      const { page } = await browser.openPage(browser.at());
      for (const answer of ["10", "  ", "16"]) {
        await answerWith(page, answer);
      }
      await page.type("#answer", "25");
      const seen = [];
      for (const key of ["ArrowUp", "ArrowUp", "ArrowUp", "ArrowDown", "ArrowDown"]) {
        await page.keyboard.press(key);
        seen.push(await answerField(page));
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
      const { page, problems } = await browser.openPage(browser.at());
      await page.type("#answer", "10 2 5");
      await pressWithControl(page, "KeyD");
      assert.equal(await state(page), "waiting", "Ctrl-D ends nothing while an answer is typed");
      await page.keyboard.press("Enter");
      await untilSettled(page);
      await pressWithControl(page, "KeyD");
      assert.equal(await untilSettled(page), "ended");
      assert.equal(
        await shown(page),
        `${banner}${firstBase}10 2 5\n${secondBase}${number}101\n${firstBase}\n`,
      );
      assert.equal(await status(page), "numconv has ended (exit status 0).");
      assert.equal(await focused(page), "start-again");
      assert.equal(
        await page.$eval("#answer", (answer) => answer.offsetParent),
        null,
        "no answer field once ended",
      );

      const ended = await shown(page);
      await page.keyboard.press("Enter");
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(await shown(page), `${banner}${firstBase}`);
      assert.equal(await focused(page), "answer");
      assert.equal(await page.$eval("#start-again", (button) => button.hidden), true);
      await answerWith(page, "10 2 6");
      assert.equal(
        await shown(page),
        `${banner}${firstBase}10 2 6\n${secondBase}${number}110\n${firstBase}`,
      );
      // The session before stays above a separator.
      assert.equal(await shownInAll(page), ended + (await shown(page)));
      assert.equal(await separators(page), 1);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("an answer sent after the program ended, before the screen shows it, goes nowhere", async () => {
      const { page, problems } = await browser.openPage(browser.at());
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
      assert.equal(await shown(page), `${banner}${firstBase}\n`);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("End input sends what is typed, then ends the input", async () => {
      const { page, problems } = await browser.openPage(browser.at("?program=decbin"));
      await page.type("#answer", "6");
      await page.click("#end-input");
      assert.equal(await untilSettled(page), "ended");
      assert.equal(
        await shown(page),
        `${decbin.banner}${decbin.number}6\nBinary number:  \n110\n\n\n\n${decbin.number}\n`,
      );
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("an edit to a recalled answer is kept through Up and Down until Enter", async () => {
      const { page } = await browser.openPage(browser.at());
      for (const answer of ["10", "16"]) {
        await answerWith(page, answer);
      }
      await page.type("#answer", "25");
      await page.keyboard.press("ArrowUp");
      await page.keyboard.press("Backspace");
      await page.type("#answer", "7");
      const seen = [];
      for (const key of ["ArrowUp", "ArrowDown", "ArrowDown", "ArrowUp"]) {
        await page.keyboard.press(key);
        seen.push(await answerField(page));
      }
      assert.deepEqual(seen, ["10", "17", "25", "17"]);
      // Enter sends the edited line and gives the history back as it was, the line added.
      await page.keyboard.press("Enter");
      await untilSettled(page);
      assert.ok((await shown(page)).endsWith(`${number}17\n11\n${firstBase}`));
      seen.length = 0;
      for (const key of ["ArrowUp", "ArrowUp", "ArrowUp", "ArrowDown", "ArrowDown", "ArrowDown"]) {
        await page.keyboard.press(key);
        seen.push(await answerField(page));
      }
      assert.deepEqual(seen, ["17", "16", "10", "16", "17", ""]);
      await page.close();
    });

    test("a double or triple click on End input ends the input once and keeps the transcript", async () => {
      for (const count of [2, 3]) {
        const { page, problems } = await browser.openPage(browser.at());
        await answerWith(page, "10 2 5");
        const { x, y, width, height } = await (await page.$("#end-input")).boundingBox();
        await statesTaken(page);
        await page.mouse.click(x + width / 2, y + height / 2, { count, delay: 30 });
        assert.equal(await untilSettled(page), "ended");
        await inputHandled(page);
        assert.deepEqual(await statesTaken(page), ["running", "ended"], `${count} clicks`);
        assert.equal(await separators(page), 0);
        assert.equal(
          await shownInAll(page),
          `${banner}${firstBase}10 2 5\n${secondBase}${number}101\n${firstBase}\n`,
        );
        // Start again stands elsewhere, out of the way of the clicks after the first.
        const again = await (await page.$("#start-again")).boundingBox();
        assert.ok(
          again.x >= x + width || again.x + again.width <= x || again.y >= y + height,
          JSON.stringify({ again, endInput: { x, y, width, height } }),
        );
        await page.mouse.click(again.x + again.width / 2, again.y + again.height / 2);
        assert.equal(await untilSettled(page), "waiting");
        assert.equal(
          await shownInAll(page),
          `${banner}${firstBase}10 2 5\n${secondBase}${number}101\n${firstBase}\n` +
            `${banner}${firstBase}`,
        );
        assert.deepEqual(problems, []);
        await page.close();
      }
    });

    test(
      "the second click of a double click that began before Start again was there starts nothing",
      browser.only(
        "chromium",
        "a press with the click count of a double click whose first press was elsewhere, which " +
          "the DevTools protocol sends; WebDriver BiDi counts clicks itself, only within one " +
          "chain of actions at one place",
      ),
      async () => {
        const { page, problems } = await browser.openPage(browser.at());
        await answerWith(page, "10 2 5");
        await page.click("#end-input");
        assert.equal(await untilSettled(page), "ended");
        const again = await (await page.$("#start-again")).boundingBox();
        await statesTaken(page);
        await page.mouse.move(again.x + again.width / 2, again.y + again.height / 2);
        await page.mouse.down({ clickCount: 2 });
        await page.mouse.up({ clickCount: 2 });
        await inputHandled(page);
        assert.deepEqual(await statesTaken(page), []);
        assert.equal(await state(page), "ended");
        assert.equal(await separators(page), 0);
        assert.deepEqual(problems, []);
        await page.close();
      },
    );

    test("a double click on Start again starts one session, and typing goes on in it", async () => {
      const { page, problems } = await browser.openPage(browser.at());
      await pressWithControl(page, "KeyD");
      assert.equal(await untilSettled(page), "ended");
      await page.click("#start-again", { count: 2, delay: 30 });
      assert.equal(await untilSettled(page), "waiting");
      await inputHandled(page);
      assert.equal(await separators(page), 1);
      await page.keyboard.type("10 2 5");
      await page.keyboard.press("Enter");
      await untilSettled(page);
      assert.equal(
        await shown(page),
        `${banner}${firstBase}10 2 5\n${secondBase}${number}101\n${firstBase}`,
      );
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("an answer that looks like HTML is shown as those characters", async () => {
      const { page, problems } = await browser.openPage(browser.at());
      const html = "<img src=x onerror=alert(1)>";
      await answerWith(page, html);
      // Three words, none of them a number: each question keeps its default.
      assert.equal(
        await shown(page),
        `${banner}${firstBase}${html}\n${secondBase}${number}0\n${firstBase}`,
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
      const { page } = await browser.openPage(browser.at());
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
  });
});
