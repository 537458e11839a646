// The link to a session's answers, under node without a browser: every answer survives it byte
// for byte, a link whose program, working or answers were changed or cut on its way is refused,
// and so is one longer than the limit.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  answersCounted,
  answersIn,
  crc32,
  linkTo,
  longestLink,
} from "../site/page/session_link.mjs";

const page = "https://example.org/tools/index.html?program=decbin&explain=1";
// The session a link to `sent` comes from, on `page`.
const shownWith = (sent, ended) => ({ program: "decbin", explain: true, answers: { sent, ended } });
// The check of a fragment's text `body` before it, as the page must compute it: the CRC-32 of the
// program, the working choice and the text, joined by dots, in eight hexadecimal digits.
const checkOf = (body, program = "decbin", working = "explain") =>
  crc32(`${program}.${working}.${body}`).toString(16).padStart(8, "0");
// What a session was sent for `lines`, each with its line break, and `unfinished`, the text sent
// by End input without one.
const sentOf = (lines, unfinished = "") => lines.map((line) => `${line}\n`).join("") + unfinished;

// Answer lists with the characters an address treats apart.
const sessions = [
  { name: "no answer", lines: [] },
  { name: "an empty answer and blanks", lines: ["", " ", "  10   2  ", "\t"] },
  { name: "URL syntax", lines: ["%", "%41%", "#", "a#b", "&", "?x=1&y=2", "+", "/", "=", ";"] },
  { name: "non-ASCII", lines: ["é", "漢字", "🙂", "\u00a0", "\u200b", "ü".repeat(50)] },
  { name: "a 200-character word", lines: ["7".repeat(200), "x".repeat(199) + "%"] },
  { name: "quotes and markup", lines: ["<b>1</b>", `"'\``, "\\", "&amp;"] },
  { name: "a carriage return", lines: ["1\r", "\r"] },
  { name: "ended after the lines", lines: ["10 2 5"], unfinished: "", ended: true },
  { name: "ended with text unsent", lines: ["10"], unfinished: "2 5 #%&é", ended: true },
  { name: "ended at once", lines: [], unfinished: "", ended: true },
];

test("every answer survives the link byte for byte, and the address keeps its query", () => {
  for (const { name, lines, unfinished = "", ended = false } of sessions) {
    const sent = sentOf(lines, unfinished);
    const { link, refused } = linkTo(new URL(page), shownWith(sent, ended));
    assert.equal(refused, undefined, name);
    // The link as text, as it travels, read back as the page reads its address.
    const opened = new URL(link);
    assert.equal(`${opened.origin}${opened.pathname}${opened.search}`, page, name);
    const { answers, fragment } = answersIn(opened);
    assert.deepEqual(answers, { sent, ended }, name);
    assert.equal(`#${fragment}`, opened.hash, name);
    assert.equal(answersCounted(sent), lines.length + (unfinished === "" ? 0 : 1), name);
    // Written with characters that nothing on the way encodes or takes for syntax, and as said:
    // base64url of the UTF-8, then a CRC-32 of the program, the working and what comes before it.
    const [, body, data, check] = opened.hash.match(/^#answers=(v2\.\w+\.([\w-]*))\.(\w+)$/);
    assert.equal(Buffer.from(data, "base64url").toString("utf8"), sent, name);
    assert.equal(check, checkOf(body), name);
  }
});

test("the check is the CRC-32 that zip and PNG use", () => {
  assert.equal(crc32(""), 0);
  assert.equal(crc32("123456789"), 0xcbf43926);
  assert.equal(crc32("The quick brown fox jumps over the lazy dog"), 0x414fa339);
});

test("an address without a fragment asks for no answers", () => {
  assert.equal(answersIn(new URL(page)), null);
  assert.equal(answersIn(new URL(`${page}#`)), null);
});

// The fragment of a link to a few answers with the hard characters, as the page makes it.
const sound = new URL(
  linkTo(new URL(page), shownWith(sentOf(["10 2 5", "%#&é", " "], "1"), true)).link,
).hash.slice(1);

test("a link changed by hand or cut is refused, with a reason and no answer", () => {
  const changedBy = [];
  // Every character changed to another that base64url, hexadecimal or the syntax uses.
  for (let at = 0; at < sound.length; at += 1) {
    for (const other of ["A", "0", "f", "-", "."]) {
      if (sound[at] !== other) {
        changedBy.push(sound.slice(0, at) + other + sound.slice(at + 1));
      }
    }
  }
  // Cut at every length, and made longer.
  for (let length = 1; length < sound.length; length += 1) {
    changedBy.push(sound.slice(0, length));
  }
  changedBy.push(`${sound}0`, `${sound}.0`, `${sound}-`, sound.replace("ended", "open"));
  // Percent-encoded on the way, and two links run together.
  changedBy.push(sound.replace("=", "%3D"), `${sound}${sound}`);
  for (const fragment of new Set(changedBy)) {
    const { answers, refused } = answersIn(new URL(`${page}#${fragment}`));
    assert.equal(answers, undefined, fragment);
    assert.match(refused, /: no answer was typed\.$/, fragment);
  }
});

test("a link whose program or working was changed is refused; one that opens the same is not", () => {
  const opened = (query, fragment = sound) =>
    answersIn(new URL(`https://example.org/tools/index.html${query}#${fragment}`));
  for (const query of [
    "?program=numconv&explain=1",
    "?program=Decbin&explain=1",
    "?explain=1",
    "?program=decbin",
    "?program=decbin&explain=0",
    "",
  ]) {
    const { answers, refused } = opened(query);
    assert.equal(answers, undefined, query);
    assert.equal(
      refused,
      "The link was changed or cut after the page made it: no answer was typed.",
    );
  }
  // The same program and working, written otherwise.
  for (const query of ["?explain=yes&program=decbin", "?program=decbin&explain&lang=en"]) {
    assert.equal(opened(query).answers.sent, sentOf(["10 2 5", "%#&é", " "], "1"), query);
  }
  // numconv is the page's program when the address names none, or one it does not know.
  const toNumconv = new URL(
    linkTo(new URL(page), {
      program: "numconv",
      explain: false,
      answers: { sent: "", ended: true },
    }).link,
  ).hash.slice(1);
  for (const query of ["", "?program=hexconv", "?program=numconv"]) {
    assert.deepEqual(opened(query, toNumconv).answers, { sent: "", ended: true }, query);
  }
  assert.match(opened("?program=decbin", toNumconv).refused, /was changed or cut/);
});

test("punctuation after a link, as at the end of a sentence, is not taken for part of it", () => {
  for (const after of [".", ")", ").", ".)", ",", ";", "!", "?", ":"]) {
    const { answers, fragment } = answersIn(new URL(`${page}#${sound}${after}`));
    assert.equal(answers.sent, sentOf(["10 2 5", "%#&é", " "], "1"), after);
    assert.equal(fragment, sound, after);
  }
});

test("each kind of fragment the page did not make is refused with its own reason", () => {
  const withCheck = (body) => `answers=${body}.${checkOf(body)}`;
  const rows = [
    ["transcript", /is not a link to answers/],
    ["answer=v2.open..00000000", /is not a link to answers/],
    ["answers=v3.open.MTAK.12345678", /in a way this page does not know \(v3\)/],
    ["answers=", /was changed or cut/],
    // A link of the kind whose check left out its program and working: sound as it was made,
    // refused all the same, since the program before "#" could have been changed unseen.
    [
      `answers=v1.open.MTAK.${crc32("v1.open.MTAK").toString(16).padStart(8, "0")}`,
      /^The link is of an older kind \(v1\), whose check does not cover the program it opens/,
    ],
    // Checked, but no such ending; text after the last line break without the end of the input;
    // bytes that are not UTF-8; base64 padding, which the page never writes.
    [withCheck("v2.closed.MTAK"), /was changed or cut/],
    [withCheck(`v2.open.${Buffer.from("10\n2").toString("base64url")}`), /was changed or cut/],
    [withCheck(`v2.ended.${Buffer.from([0x31, 0xff, 0x0a]).toString("base64url")}`), /changed/],
    [withCheck("v2.ended.MTA="), /was changed or cut/],
  ];
  for (const [fragment, reason] of rows) {
    const { answers, refused } = answersIn(new URL(`${page}#${fragment}`));
    assert.equal(answers, undefined, fragment);
    assert.match(refused, reason, fragment);
  }
});

test("a link is made up to the limit's length and refused past it, never cut", () => {
  // A link to answers of `size` bytes in all: the page's address, the fragment's fixed parts and
  // base64url's four characters for every three bytes.
  const lengthFor = (size) =>
    `${page}#answers=v2.open..12345678`.length + Math.ceil((size * 4) / 3);
  let size = 1;
  while (lengthFor(size + 1) <= longestLink) {
    size += 1;
  }
  const linkFor = (size) => linkTo(new URL(page), shownWith(`${"1".repeat(size - 1)}\n`, false));
  const longest = linkFor(size);
  assert.equal(longest.link.length, lengthFor(size));
  assert.ok(longestLink - longest.link.length < 2);
  assert.equal(answersIn(new URL(longest.link)).answers.sent.length, size);

  const tooLong = linkFor(size + 1);
  assert.equal(tooLong.link, undefined);
  assert.equal(
    tooLong.refused,
    `The link would be ${lengthFor(size + 1).toLocaleString("en")} characters long, more than ` +
      "the 8,000 an address is sure to keep on its way: no link was made. Start again and send " +
      "fewer answers to share them.",
  );
});
