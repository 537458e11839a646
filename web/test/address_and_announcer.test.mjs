// What the page reads from its address, and what its live region says, under node without a
// browser.
import { test } from "node:test";
import assert from "node:assert/strict";
import { explainAskedIn, programOf, sayInAddress } from "../site/page/address.mjs";
import { linesSaid, spokenText } from "../site/page/announcer.mjs";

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
