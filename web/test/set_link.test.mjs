// The link to a set of practice questions, under node without a browser: every seed, kind and
// number of questions survives it, and a link whose program, practice or seed was changed or cut
// on its way is refused.
import assert from "node:assert/strict";
import { test } from "node:test";
import { crc32 } from "node:zlib";
import { practiceAskedIn, programOf } from "../site/page/address.mjs";
import { linkFollowedIn, newSeed, setIn, setLinkTo } from "../site/page/set_link.mjs";

const page = "https://example.org/tools/index.html?program=decbin&explain=1&lang=en";
const largestSeed = "18446744073709551615";
// The check of a link to `program` with `practice` and `seed`, as the page must compute it: the
// CRC-32 of the program, the kinds, the number of questions ("no end" for none) and the fragment
// before the check, joined by dots, in eight hexadecimal digits.
const checkOf = (program, { kinds, questions }, body) =>
  crc32(`${program}.${kinds.join(",")}.${questions ?? "no end"}.${body}`)
    .toString(16)
    .padStart(8, "0");

const sets = [
  { program: "numconv", practice: { kinds: [], questions: null }, seed: "0" },
  { program: "numconv", practice: { kinds: ["to-2-8-16"], questions: 1 }, seed: "5" },
  {
    program: "numconv",
    practice: { kinds: ["to-any-base", "from-2-8-16"], questions: 9999 },
    seed: largestSeed,
  },
  {
    program: "decbin",
    practice: { kinds: ["some-kind"], questions: 12 },
    seed: "9007199254740993",
  },
];

test("every seed, kind and number of questions survives the link, and the query says the practice", () => {
  for (const set of sets) {
    const link = setLinkTo(new URL(page), set);
    const opened = new URL(link);
    const name = JSON.stringify(set);
    assert.equal(programOf(opened), set.program, name);
    assert.deepEqual(practiceAskedIn(opened), set.practice, name);
    // The query is the practice's alone: the working, which a practice does not show, goes.
    assert.deepEqual(
      [...opened.searchParams.keys()],
      ["program", "practice", ...(set.practice.questions === null ? [] : ["questions"])],
      name,
    );
    const { seed, fragment } = setIn(opened);
    assert.equal(seed, set.seed, name);
    assert.equal(`#${fragment}`, opened.hash, name);
    const [, body, check] = opened.hash.match(/^#set=(v1\.[0-9]+)\.([0-9a-f]{8})$/);
    assert.equal(check, checkOf(set.program, set.practice, body), name);
  }
});

test("an address without a set's fragment asks for no set", () => {
  for (const fragment of ["", "#", "#answers=v2.open..00000000", "#sets=v1.5.00000000"]) {
    assert.equal(setIn(new URL(`${page}&practice${fragment}`)), null, fragment);
  }
});

// A link to a set as the page makes it.
const sound = setLinkTo(new URL(page), {
  program: "numconv",
  practice: { kinds: ["to-2-8-16", "from-2-8-16"], questions: 10 },
  seed: "12345678901234567890",
});
// A link whose set of questions the page refuses, as no link it made. Cut before "=", it is no link
// to a set at all, and the page refuses it as such.
function assertRefused(link) {
  const { seed, answers, refused } = linkFollowedIn(new URL(link));
  assert.equal(seed, undefined, link);
  assert.equal(answers, undefined, link);
  assert.match(
    refused,
    new URL(link).hash.startsWith("#set=")
      ? /: no question was asked\.$/
      : /^The address's part after “#” is not a link to answers or to a set of questions/,
    link,
  );
}

test("a link whose fragment was changed by hand or cut is refused, with a reason and no question", () => {
  const at = sound.indexOf("#") + 1;
  const fragment = sound.slice(at);
  const changed = [];
  // Every character changed to another that a seed, the check or the syntax uses, or cut out.
  for (let place = 0; place < fragment.length; place += 1) {
    for (const other of ["0", "9", "a", "f", ".", ""]) {
      if (fragment[place] !== other) {
        changed.push(fragment.slice(0, place) + other + fragment.slice(place + 1));
      }
    }
  }
  // Cut at every length, made longer, percent-encoded on the way, and two links run together.
  for (let length = 1; length < fragment.length; length += 1) {
    changed.push(fragment.slice(0, length));
  }
  changed.push(`${fragment}0`, `${fragment}.0`, fragment.replace("=", "%3D"), fragment + fragment);
  for (const other of new Set(changed)) {
    assertRefused(`${sound.slice(0, at)}${other}`);
  }
});

test("a link whose program or practice was changed before “#” is refused; one that asks the same is not", () => {
  const [query, fragment] = sound.slice(sound.indexOf("?")).split("#");
  const opened = (changedQuery) =>
    `https://example.org/tools/index.html${changedQuery}#${fragment}`;
  for (const [part, changedTo] of [
    ["program=numconv", "program=decbin"],
    ["practice=to-2-8-16%2Cfrom-2-8-16", "practice=from-2-8-16%2Cto-2-8-16"],
    ["practice=to-2-8-16%2Cfrom-2-8-16", "practice=to-2-8-16"],
    ["practice=to-2-8-16%2Cfrom-2-8-16", "practice"],
    ["practice=to-2-8-16%2Cfrom-2-8-16", "kinds=to-2-8-16%2Cfrom-2-8-16"],
    ["questions=10", "questions=11"],
    ["questions=10", "questions=0"],
    ["questions=10", ""],
  ]) {
    assert.ok(query.includes(part), part);
    assertRefused(opened(query.replace(part, changedTo)));
  }
  // The same program and practice, written otherwise: the check holds what the page asks. numconv
  // is the page's program when the address names none.
  for (const same of [
    query.replace("%2C", ","),
    `${query}&explain=1`,
    query.replace("program=numconv&", ""),
    "?questions=10&practice=to-2-8-16,from-2-8-16&lang=en&program=numconv",
  ]) {
    assert.equal(setIn(new URL(opened(same))).seed, "12345678901234567890", same);
  }
});

test("punctuation after a link, as at the end of a sentence, is not taken for part of it", () => {
  for (const after of [".", ")", ").", ",", ";", "!", "?", ":"]) {
    const { seed, fragment } = setIn(new URL(`${sound}${after}`));
    assert.equal(seed, "12345678901234567890", after);
    assert.equal(`#${fragment}`, new URL(sound).hash, after);
  }
});

test("a seed the programs do not take, or a set written another way, is refused with its reason", () => {
  const practice = { kinds: [], questions: null };
  const withCheck = (body) => `${page}&practice=#set=${body}.${checkOf("decbin", practice, body)}`;
  const rows = [
    // Checked, but no seed that --seed takes: beyond 2^64 - 1, a leading zero, a sign, an
    // exponent, none.
    ["v1.18446744073709551616", /was changed or cut/],
    ["v1.01", /was changed or cut/],
    ["v1.-1", /was changed or cut/],
    ["v1.+1", /was changed or cut/],
    ["v1.1e3", /was changed or cut/],
    ["v1.", /was changed or cut/],
    ["v1.5.5", /was changed or cut/],
    ["v2.5", /^The link's set is written in a way this page does not know \(v2\): no question/],
    ["version1.5", /was changed or cut/],
  ];
  for (const [body, reason] of rows) {
    const { seed, refused } = setIn(new URL(withCheck(body)));
    assert.equal(seed, undefined, body);
    assert.match(refused, reason, body);
  }
  assert.equal(setIn(new URL(withCheck(`v1.${largestSeed}`))).seed, largestSeed);
});

test("the page draws seeds from the whole range the programs take", () => {
  const drawn = Array.from({ length: 200 }, newSeed);
  for (const seed of drawn) {
    assert.match(seed, /^(0|[1-9][0-9]*)$/);
    assert.ok(BigInt(seed) <= BigInt(largestSeed), seed);
  }
  assert.equal(new Set(drawn).size, drawn.length);
  // Half of all seeds are 2^63 or more: 200 draws all below it would be a range cut in half.
  assert.ok(drawn.some((seed) => BigInt(seed) >= 2n ** 63n));
});
