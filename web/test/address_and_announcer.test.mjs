// What the page reads from its address, and what its live region says, under node without a
// browser.
import { test } from "node:test";
import assert from "node:assert/strict";
import { explainAskedIn, programOf, withKnownProgram } from "../site/page/address.mjs";
import { spokenText, workingCounted } from "../site/page/announcer.mjs";

test("the address selects the program and the working; an unknown program is not kept", () => {
  const rows = [
    ["?program=decbin&explain=1", "decbin", true, "?program=decbin&explain=1"],
    ["?explain=true", "numconv", true, "?explain=true"],
    ["?explain=YES", "numconv", true, "?explain=YES"],
    ["?explain=on", "numconv", true, "?explain=on"],
    ["?explain", "numconv", true, "?explain"],
    ["?explain=", "numconv", true, "?explain="],
    ["?explain=0", "numconv", false, "?explain=0"],
    ["?explain=no", "numconv", false, "?explain=no"],
    ["?program=hexconv&explain=1", "numconv", true, "?explain=1"],
    ["?program=", "numconv", false, ""],
    ["?program=toString", "numconv", false, ""],
  ];
  for (const [search, program, explain, kept] of rows) {
    const place = new URL(`https://example.org/index.html${search}`);
    assert.equal(programOf(place), program, search);
    assert.equal(explainAskedIn(place), explain, search);
    withKnownProgram(place);
    assert.equal(place.search, kept, search);
  }
});

test("the working is said as how many lines of it follow the answer", () => {
  const rows = [
    [
      "-10-1\n    a\n    b\nEnter first num base:  ",
      "-10-1\n2 lines of working follow.\nEnter first num base:  ",
    ],
    ["101\n    a\n", "101\n1 line of working follows.\n"],
    [
      "110\n    a\n\n\n\n    b\n    c",
      "110\n1 line of working follows.\n\n\n\n2 lines of working follow.",
    ],
    ["no working\n   three blanks", "no working\n   three blanks"],
  ];
  for (const [text, said] of rows) {
    assert.equal(workingCounted(text), said, JSON.stringify(text));
  }
});

test("a burst is said by its last lines, its working counted first", () => {
  const answers = Array.from({ length: 10 }, (_, index) => `${index}\n    working of ${index}\n`);
  assert.equal(
    spokenText(answers.join("")),
    `13 lines, then: 1 line of working follows.\n7\n1 line of working follows.\n` +
      `8\n1 line of working follows.\n9\n1 line of working follows.\n`,
  );
});
