// Links to a session's answers: a link opened types the answers again and shows the transcript
// that typing them showed, byte for byte, and again when reloaded; a link changed by hand, before
// "#" or after it, types nothing; a link too long is not made; the button made twice in a row, and
// clicked twice at once.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { linkTo } from "../site/page/session_link.mjs";
import { accessibilityViolations, loadAxe } from "./support/accessibility.mjs";
import { inEachBrowser } from "./support/browsers.mjs";
import {
  answerField,
  answerWith,
  assertNoSidewaysScroll,
  explainChecked,
  inputHandled,
  makeLink,
  paste,
  pressWithControl,
  separators,
  shown,
  state,
  untilSettled,
} from "./support/page.mjs";
import { decbin, numconv } from "./support/site.mjs";

// Sessions typed into the page, each line with Enter; `unsent` is typed and sent by End input,
// `controlD` ends the input with Ctrl-D.
const sessions = [
  {
    name: "numconv: blanks, URL syntax, non-ASCII, a 200-character word",
    query: "?program=numconv",
    lines: [
      "10 2 5",
      "",
      "  16   8  ",
      "%41 #x &y=1",
      "é 漢字 🙂",
      "7".repeat(200),
      "10",
      "2",
      "9",
    ],
  },
  {
    name: "decbin with the working",
    query: "?program=decbin&explain=1",
    lines: ["0.625", "%", "#&", "ü", "9".repeat(200), "  -1e400 "],
  },
  {
    name: "decbin ended by End input with an answer unsent",
    query: "?program=decbin",
    lines: ["5.5"],
    unsent: "3.25 #%é",
  },
  {
    name: "numconv ended by Ctrl-D",
    query: "?program=numconv",
    lines: ["8 16 255"],
    controlD: true,
  },
];

// Types the session's answers into `page` as a person would.
async function typeAnswers(page, { lines, unsent, controlD }) {
  for (const line of lines) {
    await answerWith(page, line);
  }
  if (unsent !== undefined) {
    await page.type("#answer", unsent);
    await page.click("#end-input");
  } else if (controlD) {
    await pressWithControl(page, "KeyD");
  }
  await untilSettled(page);
}

const withoutFragment = (link) => link.slice(0, link.indexOf("#"));
const address = (page) => page.evaluate(() => window.location.href);
const linkMessage = (page) => page.$eval("#link-message", (element) => element.textContent);

inEachBrowser((browser) => {
  describe("links to a session's answers", () => {
    for (const session of sessions) {
      test(`${session.name}: the link types the answers again, and the transcript is the same`, async () => {
        const typed = await browser.openPage(browser.at(session.query));
        await typeAnswers(typed.page, session);
        const { message, link, clipboard } = await makeLink(typed.page);
        assert.match(message, /is on the clipboard, and below\.$/);
        assert.equal(clipboard, link);
        assert.equal(withoutFragment(link), browser.at(session.query));

        const opened = await browser.openPage(link);
        // The address keeps the link while the page shows its answers alone: reloaded, it types
        // them again.
        for (const load of ["opened", "reloaded"]) {
          assert.equal(await shown(opened.page), await shown(typed.page), load);
          assert.equal(await state(opened.page), await state(typed.page), load);
          assert.equal(await explainChecked(opened.page), await explainChecked(typed.page), load);
          assert.equal(await address(opened.page), link, load);
          if (load === "opened") {
            await opened.page.reload();
            await untilSettled(opened.page);
          }
        }
        // The learner's own answer, or a new session, and the address is the page's own again.
        if ((await state(opened.page)) === "waiting") {
          for (const { page } of [typed, opened]) {
            await page.bringToFront();
            await answerWith(page, "101");
          }
          assert.equal(await shown(opened.page), await shown(typed.page));
        } else {
          await opened.page.click("#start-again");
          await untilSettled(opened.page);
        }
        assert.equal(await address(opened.page), browser.at(session.query));
        assert.deepEqual(typed.problems, []);
        assert.deepEqual(opened.problems, []);
        await typed.page.close();
        await opened.page.close();
      });
    }

    test("a link changed by hand types no answer and says why", async () => {
      const query = "?program=decbin";
      const { link } = linkTo(new URL(browser.at(query)), {
        program: "decbin",
        explain: false,
        answers: { sent: "5.5\n-3\n", ended: false },
      });
      // A character of the answers' data.
      const at = link.lastIndexOf(".") - 2;
      const changed = `${link.slice(0, at)}${link[at] === "A" ? "B" : "A"}${link.slice(at + 1)}`;
      const { page, problems } = await browser.openPage(changed);
      assert.equal(await state(page), "waiting");
      assert.equal(await shown(page), decbin.banner + decbin.number);
      const told = "The link was changed or cut after the page made it: no answer was typed.";
      assert.equal(await linkMessage(page), told);
      assert.ok((await page.$eval("#spoken", (element) => element.textContent)).includes(told));
      assert.equal(await address(page), browser.at(query));
      // The page takes answers typed after it as ever.
      await answerWith(page, "-3");
      assert.ok((await shown(page)).startsWith(`${decbin.banner}${decbin.number}-3\n`));
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("a link whose program or working was changed before “#” types no answer and says why", async () => {
      // decbin's answers, which numconv would take as bases and numbers.
      const { link } = linkTo(new URL(browser.at()), {
        program: "decbin",
        explain: true,
        answers: { sent: "10\n2\n5\n", ended: false },
      });
      // The part of the link changed, what it becomes, the page's address then and its prompt.
      const rows = [
        ["program=decbin", "program=numconv", "?program=numconv&explain=1", numconv.firstBase],
        ["program=decbin", "program=Decbin", "?explain=1", numconv.firstBase],
        ["&explain=1", "", "?program=decbin", decbin.number],
      ];
      const { page, problems } = await browser.openPage(browser.at());
      for (const [part, changedTo, query, prompt] of rows) {
        const changed = link.replace(part, changedTo);
        await page.goto(changed);
        assert.equal(await untilSettled(page), "waiting", changed);
        assert.ok((await shown(page)).endsWith(`!!!\n${prompt}`), changed);
        assert.match(await linkMessage(page), /^The link was changed or cut/, changed);
        assert.equal(await address(page), browser.at(query), changed);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("a link followed by a full stop types its answers, and the page shows the first of them", async () => {
      const query = "?program=numconv";
      const lines = Array.from({ length: 60 }, (_, index) => `10 2 ${index + 1}\n`);
      const { link } = linkTo(new URL(browser.at(query)), {
        program: "numconv",
        explain: false,
        answers: { sent: lines.join(""), ended: false },
      });
      const { page, problems } = await browser.openPage(`${link}.`);
      assert.equal(await address(page), link);
      assert.ok((await shown(page)).endsWith(`${numconv.number}111100\n${numconv.firstBase}`));
      // Whether the session is taller than the window, and its first answer's line and its answer
      // field stand in it.
      const where = () =>
        page.evaluate(() => {
          // Within a pixel: a browser scrolls by whole pixels.
          const inWindow = (box) => box.top > -1 && box.bottom < window.innerHeight + 1;
          const session = document.querySelector("#transcript > .session:last-child");
          const text = session.querySelector(".lines").firstChild;
          const firstAnswer = document.createRange();
          firstAnswer.setStart(text, 0);
          firstAnswer.setEnd(text, text.data.indexOf("\n", text.data.indexOf("\n") + 1));
          return {
            tall: session.offsetHeight > window.innerHeight,
            start: inWindow(firstAnswer.getBoundingClientRect()),
            answer: inWindow(document.getElementById("answer").getBoundingClientRect()),
          };
        });
      assert.deepEqual(await where(), { tall: true, start: true, answer: false });
      await answerWith(page, "10 2 61");
      assert.deepEqual(await where(), { tall: true, start: false, answer: true });
      assert.equal(await address(page), browser.at(query));
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("a session too long for a link is refused, and the link before it goes", async () => {
      const { page, problems } = await browser.openPage(browser.at("?program=numconv"));
      await answerWith(page, "10 2 5");
      const before = await makeLink(page);
      assert.notEqual(before.link, null);
      await page.focus("#answer");
      await paste(page, `${"1".repeat(6100)}\n`);
      await untilSettled(page);
      await page.evaluate(() => navigator.clipboard.writeText("left alone"));
      const { message, link, clipboard } = await makeLink(page);
      assert.match(
        message,
        /^The link would be 8,[0-9]{3} characters long, more than the 8,000 .*no link was made\./,
      );
      assert.equal(link, null);
      assert.equal(clipboard, "left alone");
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("the button makes a link twice in a row, and once for a double click", async () => {
      const { page, problems } = await browser.openPage(browser.at("?program=numconv&explain=1"));
      await answerWith(page, "10 2 5");
      const first = await makeLink(page);
      assert.match(first.message, /\(1 answer\)/);
      await answerWith(page, "16 8 255");
      const second = await makeLink(page);
      assert.match(second.message, /\(2 answers\)/);
      assert.notEqual(second.link, first.link);
      assert.equal(second.clipboard, second.link);

      await page.evaluate(() => {
        window.clipboardWrites = 0;
        const write = navigator.clipboard.writeText.bind(navigator.clipboard);
        navigator.clipboard.writeText = (text) => {
          window.clipboardWrites += 1;
          return write(text);
        };
      });
      const doubled = await makeLink(page, 2);
      await inputHandled(page);
      assert.equal(await page.evaluate(() => window.clipboardWrites), 1);
      assert.equal(doubled.link, second.link);
      assert.equal(await state(page), "waiting");
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("where the clipboard is refused, the link is shown to copy by hand", async () => {
      const { page, problems } = await browser.openPage(browser.at());
      await answerWith(page, "10 2 5");
      await page.evaluate(() => {
        navigator.clipboard.writeText = () =>
          Promise.reject(new DOMException("", "NotAllowedError"));
      });
      const { message, link } = await makeLink(page);
      assert.match(message, /copy the link to these answers \(1 answer\) below by hand\.$/);
      const opened = await browser.openPage(link);
      assert.equal(await shown(opened.page), await shown(page));
      assert.deepEqual(problems, []);
      await opened.page.close();
      await page.close();
    });

    test("a link opened where its program already runs types the answers below the session", async () => {
      const { page, problems } = await browser.openPage(browser.at("?program=numconv"));
      await answerWith(page, "10 2 5");
      await answerWith(page, "%#&é");
      const { link } = await makeLink(page);
      const before = await shown(page);
      await page.evaluate((link) => {
        window.location.href = link;
      }, link);
      await page.waitForFunction(() => document.querySelectorAll("#transcript > hr").length === 1);
      await untilSettled(page);
      assert.equal(await separators(page), 1);
      assert.equal(await shown(page), before);
      assert.equal(await answerField(page), "");
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("the link and its words fit a phone's width, and axe-core finds no violation, in light and dark", async () => {
      for (const scheme of ["light", "dark"]) {
        const { page, problems } = await browser.openPage(browser.at(), {
          viewport: { width: 375, height: 700 },
          scheme,
        });
        await loadAxe(page);
        await answerWith(page, "10 2 5");
        await makeLink(page);
        await assertNoSidewaysScroll(page);
        assert.deepEqual(await accessibilityViolations(page), [], `${scheme}, a link shown`);
        await page.focus("#answer");
        await paste(page, `${"1".repeat(6100)}\n`);
        await untilSettled(page);
        await makeLink(page);
        assert.deepEqual(await accessibilityViolations(page), [], `${scheme}, a link refused`);
        assert.deepEqual(problems, []);
        await page.close();
      }
    });
  });
});
