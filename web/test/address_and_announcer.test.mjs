// What the page reads from its address, and what its live region says, under node without a
// browser.
import { test } from "node:test";
import assert from "node:assert/strict";
import { explainAskedIn, practiceAskedIn, programOf, sayInAddress } from "../site/page/address.mjs";
import { linesSaid, spokenInPractice, spokenText } from "../site/page/announcer.mjs";
import { summaryIn } from "../site/page/practice_text.mjs";

test("the address selects the program and the working, and says them back as the page writes them", () => {
  // The address, what it selects, and what it says once the page has written them back: an
  // unknown program is not kept.
  const rows = [
    ["?program=decbin&explain=1", "decbin", true, "?program=decbin&explain=1"],
    ["?explain=true", "numconv", true, "?explain=1"],
    ["?explain=YES", "numconv", true, "?explain=1"],
    ["?explain=on", "numconv", true, "?explain=1"],
    ["?explain", "numconv", true, "?explain=1"],
    ["?explain=", "numconv", true, "?explain=1"],
    ["?explain=0", "numconv", false, ""],
    ["?explain=no&lang=en", "numconv", false, "?lang=en"],
    ["?program=hexconv&explain=1", "numconv", true, "?explain=1"],
    ["?program=", "numconv", false, ""],
    ["?program=toString", "numconv", false, ""],
    ["?program=Decbin", "numconv", false, ""],
  ];
  for (const [search, program, explain, written] of rows) {
    const place = new URL(`https://example.org/index.html${search}`);
    assert.equal(programOf(place), program, search);
    assert.equal(explainAskedIn(place), explain, search);
    sayInAddress(place, program, explain);
    assert.equal(place.search, written, search);
  }
});

test("the address says another program and working, its other parameters kept", () => {
  const rows = [
    ["", "decbin", true, "?program=decbin&explain=1"],
    ["?program=decbin&explain=1&lang=en", "numconv", false, "?program=numconv&lang=en"],
    ["?lang=en&explain", "decbin", false, "?lang=en&program=decbin"],
    ["?program=hexconv", "decbin", false, "?program=decbin"],
  ];
  for (const [search, program, explain, written] of rows) {
    const place = new URL(`https://example.org/index.html${search}`);
    sayInAddress(place, program, explain);
    assert.equal(place.search, written, search);
    assert.equal(programOf(place), program, search);
    assert.equal(explainAskedIn(place), explain, search);
  }
});

test("the address asks for a practice, its kinds and how many questions, and says them back", () => {
  // The address, the practice it asks for, and what it says once the page has written it back:
  // a practice shows no working box, so the working goes from it.
  const all = { kinds: [], questions: null };
  const rows = [
    ["", null, ""],
    ["?questions=5", null, ""],
    ["?practice", all, "?practice="],
    ["?practice=&explain=1", all, "?practice="],
    ["?practice=,,", all, "?practice="],
    ["?practice=to-2-8-16", { kinds: ["to-2-8-16"], questions: null }, "?practice=to-2-8-16"],
    [
      "?practice=a,,b&questions=12",
      { kinds: ["a", "b"], questions: 12 },
      "?practice=a%2Cb&questions=12",
    ],
    ["?practice&questions=1", { kinds: [], questions: 1 }, "?practice=&questions=1"],
    ["?practice&questions=9999", { kinds: [], questions: 9999 }, "?practice=&questions=9999"],
    // No number of questions that the page offers: no end.
    ...["0", "10000", "012", "-3", "1e2", "2.5", " 7", "seven", ""].map((questions) => [
      `?practice&questions=${questions}`,
      all,
      "?practice=",
    ]),
  ];
  for (const [search, practice, written] of rows) {
    const place = new URL(`https://example.org/index.html${search}`);
    assert.deepEqual(practiceAskedIn(place), practice, search);
    sayInAddress(place, "numconv", explainAskedIn(place), practice);
    assert.equal(place.search, written, search);
    assert.deepEqual(practiceAskedIn(place), practice, `${search}, written back`);
  }
});

test("a practice's verdict is said first, in one short sentence, then what follows it", () => {
  const working = "    13 / 2 = 6 remainder 1\n    6 / 2 = 3 remainder 0\n";
  const rows = [
    [
      "1101\nRight: 13 is 1101 in base 2.\n\nWrite 7 in base 2\nAnswer: ",
      "Right.\nWrite 7 in base 2\nAnswer: ",
    ],
    [
      `1011\nNot right: 13 is 1101 in base 2, not 1011.\nYou wrote the remainders.\n${working}\nWrite 7 in base 2\nAnswer: `,
      "Not right: 13 is 1101 in base 2, not 1011.\nYou wrote the remainders.\n2 lines of working follow.\nWrite 7 in base 2\nAnswer: ",
    ],
    // Only the first sentence of a verdict that holds more; a decimal point ends none.
    [
      "Not right: 0.5 is 0.1 in base 2, not 0.11. Look again.\n",
      "Not right: 0.5 is 0.1 in base 2, not 0.11.",
    ],
    // Of several answers at once, the last one's verdict, and what follows it.
    [
      "1\nRight: 1 is 1 in base 2.\n\nWrite 2 in base 2\nAnswer: 11\nNot right: 2 is 10 in base 2, not 11.\nYour answer first differs from it at digit 2 from the left.\n\nWrite 3 in base 2\nAnswer: ",
      "Not right: 2 is 10 in base 2, not 11.\nYour answer first differs from it at digit 2 from the left.\nWrite 3 in base 2\nAnswer: ",
    ],
    // No verdict (a complaint about the answer's form, the help): said as any text.
    [
      "12\n2 is not a digit in base 2, whose digits are 0 and 1.\nAnswer: ",
      "12\n2 is not a digit in base 2, whose digits are 0 and 1.\nAnswer: ",
    ],
    ["Right:\nNot right:3\n", "Right:\nNot right:3"],
    // The summary is no verdict.
    [
      "\n\nPractice done: 1 question answered, 1 right at the first try.\nNo mistakes.\n",
      "Practice done: 1 question answered, 1 right at the first try.\nNo mistakes.",
    ],
  ];
  for (const [text, said] of rows) {
    assert.equal(spokenInPractice(text), said, JSON.stringify(text));
  }
});

test("a practice's summary is its last lines from “Practice done: ” on, as the program wrote them", () => {
  const summary =
    "Practice done: 2 questions answered, 0 right at the first try.\nMistakes, by kind:\n  no known way: 2\n";
  const rows = [
    [`Write 1 in base 2\nAnswer: \n\n${summary}`, summary],
    [summary, summary],
    // The last such line begins it.
    [`Practice done: before\n${summary}`, summary],
    [`Answer: Practice done: 1\n\n${summary}`, summary],
    ["Practice done:\n", null],
    ["Write 1 in base 2\nAnswer: ", null],
    ["", null],
  ];
  for (const [text, found] of rows) {
    assert.equal(summaryIn(text), found, JSON.stringify(text));
  }
});

test("each run of working is said as how many lines it holds, empty lines not at all", () => {
  const rows = [
    [
      "-10-1\n    a\n    b\nEnter first num base:  ",
      ["-10-1", "2 lines of working follow.", "Enter first num base:  "],
    ],
    ["101\n    a\n", ["101", "1 line of working follows."]],
    // An empty line ends a run of working.
    [
      "110\n    a\n\n\n\n    b\n    c",
      ["110", "1 line of working follows.", "2 lines of working follow."],
    ],
    ["no working\n   three blanks", ["no working", "   three blanks"]],
    ["\n\n   \n\n", []],
  ];
  for (const [text, said] of rows) {
    assert.deepEqual(linesSaid(text), said, JSON.stringify(text));
  }
});

test("a burst is said by its last eight lines that hold text, after a count of those before", () => {
  const numbered = (count) => Array.from({ length: count }, (_, index) => `line ${index + 1}`);
  const rows = [
    // decbin's answer to 0.625 with the working: an empty answer line, seven lines of working and
    // the three empty lines that end each cycle.
    [
      `0.625\n\nBinary number:  \n\n${"    working\n".repeat(7)}\n\n\nEnter number:  `,
      "0.625\nBinary number:  \n7 lines of working follow.\nEnter number:  ",
    ],
    [numbered(8).join("\n\n\n"), numbered(8).join("\n")],
    [numbered(9).join("\n"), `1 line, then: ${numbered(9).slice(1).join("\n")}`],
    [numbered(10).join("\n\n"), `2 lines, then: ${numbered(10).slice(2).join("\n")}`],
    [`${numbered(9).join("\n \n")}\n\n`, `1 line, then: ${numbered(9).slice(1).join("\n")}`],
    ["\n\n\n", ""],
  ];
  for (const [text, said] of rows) {
    assert.equal(spokenText(text), said, JSON.stringify(text));
  }
});

test("a burst is said by its last lines, its working counted first", () => {
  const answers = Array.from({ length: 10 }, (_, index) => `${index}\n    working of ${index}\n`);
  assert.equal(
    spokenText(answers.join("")),
    `12 lines, then: 6\n1 line of working follows.\n7\n1 line of working follows.\n` +
      `8\n1 line of working follows.\n9\n1 line of working follows.`,
  );
});
