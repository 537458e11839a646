// Practice on the page: the same questions and text as the native program for the same seed, byte
// for byte, answered by the keyboard alone, a wrong answer named and its working set apart, the
// verdict read out first; a link to the set asks whoever opens it the same questions, offline too
// (decbin's), and a link changed on its way asks none; the summary copied; a double click on
// Check; thousands of answers pasted, at a cost linear in the questions answered; axe-core at a
// phone's width.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { setLinkTo } from "../site/page/set_link.mjs";
import { accessibilityViolations, loadAxe } from "./support/accessibility.mjs";
import { inEachBrowser } from "./support/browsers.mjs";
import {
  assertNoSidewaysScroll,
  copyBy,
  focused,
  inputHandled,
  pasteTimed,
  shown,
  state,
  untilKept,
  untilSettled,
} from "./support/page.mjs";
import { SiteCopy, nativeOutput, numconv } from "./support/site.mjs";

const prompt = "Answer: ";

// A program's practice with `kinds` (none for every kind), `seed` and `questions` (null for no
// end): the program, its command line, and a link to it on the page at `place`.
function practiceOf(place, kinds, seed, questions = null, program = "numconv") {
  return {
    program,
    args: [
      kinds.length === 0 ? "--practice" : `--practice=${kinds.join(",")}`,
      `--seed=${seed}`,
      ...(questions === null ? [] : [`--questions=${questions}`]),
    ],
    link: setLinkTo(new URL(place), {
      program,
      practice: { kinds, questions },
      seed: String(seed),
    }),
  };
}

// What the page shows for `answers` typed one at a time, each after its prompt, made from what the
// native program writes for them in `practice`: the whole practice, its end included (End input
// after them, or the questions done). `waiting`, it stops at the prompt the page waits at.
function transcriptOf({ program, args }, answers, { waiting = false } = {}) {
  const output = nativeOutput(program, args, answers.map((answer) => `${answer}\n`).join(""));
  const transcript = output
    .split(prompt)
    .map((piece, index) => {
      const answer = answers[index - 1];
      return index === 0 ? piece : `${prompt}${answer === undefined ? "" : `${answer}\n`}${piece}`;
    })
    .join("");
  return waiting ? transcript.slice(0, transcript.lastIndexOf(prompt) + prompt.length) : transcript;
}

// The question the page asks last: the number, in decimal, and the base to write it in.
async function lastQuestion(page) {
  const asked = [...(await shown(page)).matchAll(/^Write ([0-9]+) in base ([0-9]+)$/gm)].at(-1);
  return { number: Number(asked[1]), base: Number(asked[2]) };
}
const rightAnswer = ({ number, base }) => number.toString(base).toUpperCase();

const lastSaid = (page) => page.$eval("#spoken > :last-child", (said) => said.textContent);
const linkMessage = (page) => page.$eval("#link-message", (element) => element.textContent);
const address = (page) => page.evaluate(() => window.location.href);
// What the practice's controls show: the Practice box, each kind's box, how many questions.
const practiceShown = (page) =>
  page.evaluate(() => ({
    practice: document.getElementById("practice").checked,
    kinds: [...document.querySelectorAll("#practice-kinds input")]
      .filter((box) => box.checked)
      .map((box) => box.value),
    questions: document.getElementById("questions").value,
  }));

inEachBrowser((browser) => {
  describe("practice", () => {
    test("by the keyboard alone, the native program's questions and text; a wrong answer named, its working set apart, the verdict read out first", async () => {
      const practice = practiceOf(browser.at(), ["to-2-8-16"], 7, 3);
      const { page, problems } = await browser.openPage(practice.link);
      assert.equal(await focused(page), "answer");
      const answers = [];
      const answer = async (text, send) => {
        answers.push(text);
        await page.keyboard.type(text);
        await send();
        assert.ok(["waiting", "ended"].includes(await untilSettled(page)));
      };
      const enter = () => page.keyboard.press("Enter");
      // The learner stops one division early: the right digits without the first, read by value.
      const first = await lastQuestion(page);
      const stoppedEarly = rightAnswer(first).slice(1);
      await answer(stoppedEarly, enter);
      const wrong = transcriptOf(practice, answers, { waiting: true });
      assert.equal(await shown(page), wrong);
      const verdict =
        `Not right: ${first.number} is ${rightAnswer(first)} in base 2, ` +
        `not ${Number.parseInt(stoppedEarly, 2).toString(2)}.`;
      const [, named, working, question] = wrong.match(
        /\nNot right: .*\n(You stopped one division early: .*\n)((?: {4}.*\n)+)\n(Write .*\n)/,
      );
      assert.ok(wrong.includes(`\n${verdict}\n${named}`), verdict);
      // Heard first, then the mistake named, the working as a count of its lines, and the next
      // question.
      const workingLines = working.split("\n").length - 1;
      assert.equal(
        await lastSaid(page),
        `${verdict}\n${named}${workingLines} lines of working follow.\n${question}${prompt}`,
      );
      // The working stands apart as --explain's does, below the line that names the mistake,
      // marked where the learner's way parts from the right one.
      const apart = await page.$eval("#transcript > .session:last-child", (session) => ({
        working: [...session.querySelectorAll(".lines.working")].map((block) => block.textContent),
        named: [...session.querySelectorAll(".answer-line")].map((line) => line.textContent),
      }));
      assert.deepEqual(apart, { working: [working], named: [named] });
      assert.match(working, / {2}<- your working parts from here\n/);

      // Right, sent with Check, reached by Tab; the typing goes on in the answer field.
      await answer(rightAnswer(await lastQuestion(page)), async () => {
        await page.keyboard.press("Tab");
        assert.equal(await focused(page), "check");
        await page.keyboard.press("Enter");
      });
      assert.equal(await focused(page), "answer");
      assert.match(
        await lastSaid(page),
        new RegExp(`^Right\\.\nWrite [0-9]+ in base 2\n${prompt}$`),
      );
      // A digit not in the base is told and asked again; the last question done ends it.
      await answer("2", enter);
      assert.match(
        await lastSaid(page),
        /^2\n2 is not a digit in base 2, whose digits are 0 and 1\./,
      );
      await answer(rightAnswer(await lastQuestion(page)), enter);
      assert.equal(await state(page), "ended");
      assert.equal(await shown(page), transcriptOf(practice, answers));
      assert.match(
        await shown(page),
        /\nPractice done: 3 questions answered, 2 right at the first/,
      );
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("a link to the set asks the same questions in the same order, reloaded too; one changed before or after “#” asks none", async () => {
      const teacher = await browser.openPage(
        browser.at("?program=numconv&practice=to-any-base,from-2-8-16&questions=5"),
      );
      const answers = ["1", "10", "z"];
      for (const answer of answers) {
        await teacher.page.keyboard.type(answer);
        await teacher.page.keyboard.press("Enter");
        await untilSettled(teacher.page);
      }
      const { message, link, clipboard } = await copyBy(teacher.page, "#make-set-link");
      assert.equal(message, "A link to this set of questions is on the clipboard, and below.");
      assert.equal(clipboard, link);
      const seed = link.match(/#set=v1\.([0-9]+)\.[0-9a-f]{8}$/)[1];
      const practice = practiceOf(browser.at(), ["to-any-base", "from-2-8-16"], seed, 5);
      // The page drew the seed that the link names.
      assert.equal(await shown(teacher.page), transcriptOf(practice, answers, { waiting: true }));

      const student = await browser.openPage(link);
      for (const load of ["opened", "reloaded"]) {
        assert.equal(
          await shown(student.page),
          transcriptOf(practice, [], { waiting: true }),
          load,
        );
        assert.equal(await address(student.page), link, load);
        assert.deepEqual(await practiceShown(student.page), {
          practice: true,
          kinds: ["to-any-base", "from-2-8-16"],
          questions: "5",
        });
        if (load === "opened") {
          await student.page.reload();
          await untilSettled(student.page);
        }
      }
      for (const answer of answers) {
        await student.page.keyboard.type(answer);
        await student.page.keyboard.press("Enter");
        await untilSettled(student.page);
      }
      assert.equal(await shown(student.page), await shown(teacher.page));
      assert.deepEqual([...teacher.problems, ...student.problems], []);
      await teacher.page.close();
      await student.page.close();

      // The seed, the kinds or the number of questions changed: the program runs without a
      // practice, and the page says why.
      const otherDigit = seed.endsWith("1") ? "2" : "1";
      for (const changed of [
        link.replace(`.${seed}.`, `.${seed.slice(0, -1)}${otherDigit}.`),
        link.replace("to-any-base%2C", ""),
        link.replace("questions=5", "questions=50"),
        link.slice(0, -1),
      ]) {
        const { page, problems } = await browser.openPage(changed);
        assert.equal(await shown(page), numconv.banner + numconv.firstBase, changed);
        assert.equal(
          await linkMessage(page),
          "The link was changed or cut after the page made it: no question was asked.",
        );
        assert.equal(await address(page), browser.at("?program=numconv"));
        assert.equal((await practiceShown(page)).practice, false);
        assert.deepEqual(problems, []);
        await page.close();
      }
    });

    test("after one visit, a link to a set asks its questions with the network gone", async () => {
      const copy = new SiteCopy();
      await copy.make();
      try {
        const first = await browser.openPage(`${copy.url}?program=decbin`);
        await untilKept(first.page);
        await first.page.close();
        copy.server.close();

        // decbin's, which the visit ran.
        const practice = practiceOf(copy.url, [], 2026, 2, "decbin");
        const { page, problems } = await browser.openPage(practice.link);
        assert.equal(await shown(page), transcriptOf(practice, [], { waiting: true }));
        const answers = ["1", "0"];
        for (const answer of answers) {
          await page.keyboard.type(answer);
          await page.keyboard.press("Enter");
          await untilSettled(page);
        }
        assert.equal(await state(page), "ended");
        assert.equal(await shown(page), transcriptOf(practice, answers));
        // The browser may say that it could not look for a new version: that is all it may say.
        assert.deepEqual(
          problems.filter((problem) => !/service-?worker/i.test(problem)),
          [],
        );
        await page.close();
      } finally {
        await copy.remove();
      }
    });

    test("once the practice ends, its summary is copied as text, and shown to copy by hand where the clipboard is closed", async () => {
      const practice = practiceOf(browser.at(), ["from-2-8-16"], 99, 2);
      const { page, problems } = await browser.openPage(practice.link);
      const summaryOf = (answers, input) => {
        const output = nativeOutput(
          practice.program,
          practice.args,
          input ?? answers.map((a) => `${a}\n`).join(""),
        );
        return output.slice(output.indexOf("Practice done: "));
      };
      const answers = ["7", "0"];
      for (const answer of answers) {
        await page.keyboard.type(answer);
        await page.keyboard.press("Enter");
        await untilSettled(page);
      }
      // The questions done: the practice has ended, Start again has the focus, and Copy summary
      // stands beside it.
      assert.equal(await state(page), "ended");
      assert.equal(await focused(page), "start-again");
      assert.equal(await page.$eval("#copy-summary", (button) => button.hidden), false);
      const copied = await copyBy(page, "#copy-summary");
      assert.equal(copied.message, "The summary is on the clipboard, and below.");
      assert.equal(copied.clipboard, summaryOf(answers));
      assert.equal(copied.summary, summaryOf(answers));
      assert.match(
        copied.summary,
        /^Practice done: 2 questions answered, [0-2] right at the first try\.\n/,
      );

      // Ended by End input, an answer half typed sent without a line break, as Ctrl-D does at a
      // terminal; the same set asked again, as the link's.
      await page.click("#start-again");
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(await page.$eval("#summary", (field) => field.hidden), true);
      await page.keyboard.type("101");
      await page.click("#end-input");
      assert.equal(await untilSettled(page), "ended");
      await page.evaluate(() => {
        navigator.clipboard.writeText = () =>
          Promise.reject(new DOMException("", "NotAllowedError"));
      });
      const byHand = await copyBy(page, "#copy-summary");
      assert.equal(
        byHand.message,
        "The browser keeps the clipboard closed here: copy the summary below by hand.",
      );
      assert.equal(byHand.summary, summaryOf([], "101"));
      assert.match(byHand.summary, /^Practice done: 1 question answered, /);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("a double click on Check sends the answer once", async () => {
      const practice = practiceOf(browser.at(), ["to-2-8-16"], 31);
      const { page, problems } = await browser.openPage(practice.link);
      const answer = rightAnswer(await lastQuestion(page));
      await page.keyboard.type(answer);
      await page.click("#check", { count: 2, delay: 30 });
      await inputHandled(page);
      assert.equal(await untilSettled(page), "waiting");
      assert.equal(await shown(page), transcriptOf(practice, [answer], { waiting: true }));
      assert.deepEqual(problems, []);
      await page.close();
    });

    // Linear is 4 times; a cost that grows with the square of the questions answered would be 16.
    // Pasted in one go, the answers wait to be taken; twenty at a time, the transcript grows
    // between pastes as it grows under a learner's answers.
    test("thousands of answers pasted, in one go or twenty at a time, are each checked as the native program checks them; 2,000 cost at most 8 times what 500 do", async (context) => {
      // The kinds whose answers are digits alone, as these are.
      const practice = practiceOf(browser.at(), ["to-2-8-16", "to-any-base", "from-2-8-16"], 4242);
      const answersOf = (count) =>
        Array.from({ length: count }, (_, index) => ["1", "101", "7", "FF", "?"][index % 5]);
      const ways = { "in one go": Infinity, "twenty at a time": 20 };
      const times = Object.fromEntries(
        Object.keys(ways).map((way) => [way, { 500: [], 2000: [] }]),
      );
      for (let round = 0; round < 3; round += 1) {
        for (const [way, size] of Object.entries(ways)) {
          for (const count of [500, 2000]) {
            const { page, problems } = await browser.openPage(practice.link);
            const answers = answersOf(count);
            let time = 0;
            for (let from = 0; from < count; from += size) {
              time += await pasteTimed(page, `${answers.slice(from, from + size).join("\n")}\n`);
            }
            times[way][count].push(time);
            if (round === 0) {
              const expected = transcriptOf(practice, answers, { waiting: true });
              assert.equal(await shown(page), expected, way);
              // The last answer's verdict is heard first.
              const verdicts = expected.match(/^(Right|Not right): .*$/gm);
              assert.ok(verdicts.length > count / 4, `${verdicts.length} questions answered`);
              const said = verdicts.at(-1).startsWith("Right") ? "Right." : verdicts.at(-1);
              assert.ok((await lastSaid(page)).startsWith(`${said}\n`), await lastSaid(page));
            }
            assert.deepEqual(problems, []);
            await page.close();
          }
        }
      }
      const median = (values) => values.sort((a, b) => a - b)[1];
      for (const [way, { 500: small, 2000: large }] of Object.entries(times)) {
        context.diagnostic(
          `pasted ${way}, 500 answers: ${median(small).toFixed(0)} ms, 2000: ` +
            `${median(large).toFixed(0)} ms (medians of 3)`,
        );
        assert.ok(median(large) <= 8 * median(small), `${way}: ${JSON.stringify(times[way])}`);
      }
    });

    test("axe-core finds no violation in a practice, at 375 pixels in light and dark, and nothing runs off the side", async () => {
      const practice = practiceOf(browser.at(), ["to-any-base"], 5, 2);
      for (const scheme of ["light", "dark"]) {
        const { page, problems } = await browser.openPage(practice.link, {
          viewport: { width: 375, height: 760 },
          scheme,
        });
        await loadAxe(page);
        assert.deepEqual(await accessibilityViolations(page), [], `${scheme}, asked`);
        await page.keyboard.type("1");
        await page.keyboard.press("Enter");
        await untilSettled(page);
        await copyBy(page, "#make-set-link");
        await assertNoSidewaysScroll(page);
        assert.deepEqual(await accessibilityViolations(page), [], `${scheme}, a wrong answer`);
        await page.click("#end-input");
        assert.equal(await untilSettled(page), "ended");
        await copyBy(page, "#copy-summary");
        await assertNoSidewaysScroll(page);
        assert.deepEqual(await accessibilityViolations(page), [], `${scheme}, ended`);
        assert.deepEqual(problems, []);
        await page.close();
      }
    });
  });
});
