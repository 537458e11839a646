// axe-core's accessibility rules in each program's state, in the light and dark colour schemes,
// at a phone's width and wider; the controls reached by the keyboard; the hints on a phone; long
// lines at 375 pixels; a screenshot of each program after a short session.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { describe, test } from "node:test";
import { accessibilityViolations, loadAxe } from "./support/accessibility.mjs";
import { inEachBrowser } from "./support/browsers.mjs";
import {
  answerWith,
  assertNoSidewaysScroll,
  pressWithControl,
  shown,
  untilSettled,
} from "./support/page.mjs";
import { screenshots } from "./support/site.mjs";

inEachBrowser((browser) => {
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
          for (const scheme of ["light", "dark"]) {
            const where = `${scheme}, ${viewport.width} pixels wide`;
            const { page, problems } = await browser.openPage(browser.at(query), {
              viewport,
              scheme,
            });
            await loadAxe(page);
            for (const answer of answers) {
              await answerWith(page, answer);
            }
            assert.deepEqual(await accessibilityViolations(page), [], `${where}, waiting`);
            if (viewport.width > 375 && scheme === "light") {
              const folder = path.join(screenshots, browser.name);
              mkdirSync(folder, { recursive: true });
              await page.screenshot({ path: path.join(folder, `${name}.png`) });
            }
            await assertNoSidewaysScroll(page);
            await pressWithControl(page, "KeyD");
            assert.equal(await untilSettled(page), "ended");
            assert.deepEqual(await accessibilityViolations(page), [], `${where}, once ended`);
            await page.click("#start-again");
            await untilSettled(page);
            assert.deepEqual(await accessibilityViolations(page), [], `${where}, started again`);
            assert.deepEqual(problems, []);
            await page.close();
          }
        }
      });
    }

    test("every control is reached by the keyboard, and a practice's too", async () => {
      const rows = [
        ["", ["link-numconv", "link-decbin", "explain", "practice", "answer", "end-input"]],
        [
          "?practice",
          ["practice", "kind-to-2-8-16", "kind-from-2-8-16", "questions", "answer", "check"],
        ],
      ];
      for (const [query, controls] of rows) {
        const { page } = await browser.openPage(browser.at(query));
        const reached = new Set();
        // Round the page once, from the answer field, through the browser's own controls.
        for (let press = 0; press < 16; press += 1) {
          await page.keyboard.press("Tab");
          reached.add(await page.evaluate(() => document.activeElement.id));
        }
        for (const control of controls) {
          assert.ok(reached.has(control), `${query}: ${control} is not reached: ${[...reached]}`);
        }
        await page.close();
      }
    });

    test(
      "on a phone the hints name no key its keyboard lacks, and axe-core finds no violation",
      browser.only(
        "chromium",
        "a touch screen, whose pointer is a finger, is emulated through the DevTools protocol",
      ),
      async () => {
        // The hints shown, as read.
        const hints = (page) =>
          page.$$eval(".keys", (found) =>
            found
              .filter((hint) => hint.offsetParent !== null)
              .map((hint) => hint.textContent.replace(/\s+/g, " ")),
          );
        const { page, problems } = await browser.openPage(browser.at(), {
          viewport: { width: 375, height: 700, hasTouch: true, isMobile: true },
        });
        const onPhone = await hints(page);
        assert.equal(onPhone.length, 1, JSON.stringify(onPhone));
        assert.doesNotMatch(onPhone[0], /Up|Down|Ctrl/);
        assert.match(onPhone[0], /End input ends the input\.$/);
        await loadAxe(page);
        assert.deepEqual(await accessibilityViolations(page), []);
        await page.setViewport({ width: 900, height: 700 });
        const withKeyboard = await hints(page);
        assert.equal(withKeyboard.length, 1, JSON.stringify(withKeyboard));
        assert.match(withKeyboard[0], /Up and Down recall earlier answers\. Ctrl-D on an empty/);
        assert.deepEqual(problems, []);
        await page.close();
      },
    );

    test("at 375 pixels wide, long digit lines wrap and nothing runs off the side", async () => {
      const { page, problems } = await browser.openPage(browser.at("?program=decbin"), {
        viewport: { width: 375, height: 700 },
      });
      await answerWith(page, "-1e400");
      assert.ok((await shown(page)).includes("1".repeat(53)));
      await assertNoSidewaysScroll(page);
      assert.deepEqual(problems, []);
      await page.close();
    });
  });
});
