// A link to a set of practice questions, such as a teacher hands out: the page's address with the
// program, the kinds of question and how many in its query, as the address says the practice
// chosen, and the seed that draws the questions in its fragment (after `#`). Whoever opens it is
// asked the same questions in the same order. Pure: tested under node (web/test/set_link.test.mjs).
//
// The fragment is `set=v1.<seed>.<check>`: `seed` in decimal, from 0 to 2^64 - 1, as the programs'
// --seed takes it; `check` the CRC-32, in eight hexadecimal digits, of the program the link opens,
// the kinds and the number of questions its query asks for, and the fragment's text before the
// check. A link whose program, practice or seed was changed or cut on its way is refused, and no
// question of it is asked.
import { practiceAskedIn, programOf, queryOf } from "./address.mjs";
import { answersIn, checkText, fragmentIn } from "./session_link.mjs";

const prefix = "set=";
const version = "v1";
const largestSeed = 2n ** 64n - 1n;

// A seed the page draws when the address gives none, so that a link can name it.
export const newSeed = () => crypto.getRandomValues(new BigUint64Array(1))[0].toString();

// The check of the fragment's text `body` before it, on a link to `program` with `practice`.
const checkOf = (program, { kinds, questions }, body) =>
  checkText(`${program}.${kinds.join(",")}.${questions ?? "no end"}.${body}`);

// A link that opens `program` with `practice` ({ kinds, questions }, as practiceAskedIn() gives
// them) and asks the questions `seed` draws, on the page's address `place` (a URL, left as it is).
export function setLinkTo(place, { program, practice, seed }) {
  const body = `${version}.${seed}`;
  const link = new URL(place);
  link.search = queryOf(program, false, practice);
  link.hash = `${prefix}${body}.${checkOf(program, practice, body)}`;
  return link.href;
}

const refusal = (why) => ({ refused: `${why}: no question was asked.` });
const changed = refusal("The link was changed or cut after the page made it");

// The set the fragment of `place` (a URL) asks for: null if it is no link to a set; { seed,
// fragment }, the fragment as it was made; or { refused } with the reason.
export function setIn(place) {
  const fragment = fragmentIn(place);
  if (!fragment.startsWith(prefix)) {
    return null;
  }
  const fields = fragment.slice(prefix.length).split(".");
  if (/^v[0-9]+$/.test(fields[0]) && fields[0] !== version) {
    return refusal(`The link's set is written in a way this page does not know (${fields[0]})`);
  }
  const practice = practiceAskedIn(place);
  if (fields[0] !== version || fields.length !== 3 || practice === null) {
    return changed;
  }
  const [, seed, check] = fields;
  const body = fields.slice(0, 2).join(".");
  if (
    check !== checkOf(programOf(place), practice, body) ||
    !/^(0|[1-9][0-9]*)$/.test(seed) ||
    BigInt(seed) > largestSeed
  ) {
    return changed;
  }
  return { seed, fragment };
}

// Said of a link whose set asks for questions that `program`, as this page has it, does not set:
// of kinds its practice does not know (`unset`), or any at all (none).
export const unsetKindsRefused = (program, unset) =>
  `The link asks for ${
    unset.length > 0 ? `kinds of question (${unset.join(", ")}) that` : "a practice, which"
  } ${program} here does not set: no question was asked.`;

// What the fragment of `place` (a URL) asks of the page: a set of questions ({ seed, fragment }),
// answers to type ({ answers, fragment }, see session_link.mjs), nothing (null), or nothing but
// the reason it was refused ({ refused }).
export const linkFollowedIn = (place) => setIn(place) ?? answersIn(place);
