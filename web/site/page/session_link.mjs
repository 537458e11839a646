// A link to a session's answers: the page's address with the answers in its fragment (after `#`),
// which a browser never sends to a server. Pure: tested under node (web/test/session_link.test.mjs).
//
// The fragment is `answers=v2.<open|ended>.<data>.<check>`: `data` is the base64url of the UTF-8
// of everything the session was sent, each line with its line break and, if the input was ended,
// the text sent without one before the end; `check` is the CRC-32, in eight hexadecimal digits, of
// the program the link opens, whether it shows the working, and the fragment's text before the
// check. A link whose program, working or answers were changed or cut on its way is refused rather
// than typed: one program's answers are never typed into the other.

import { explainAskedIn, programOf, queryOf } from "./address.mjs";

// RFC 9110 asks everything that handles addresses to take at least 8,000 characters; browsers keep
// far longer ones, but a link passes through mail, chat and bookmarks on its way, which need not.
export const longestLink = 8000;

const prefix = "answers=";
const version = "v2";
const endings = { open: false, ended: true };

const crcTable = Array.from({ length: 256 }, (_, byte) => {
  let crc = byte;
  for (let bit = 0; bit < 8; bit += 1) {
    crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  }
  return crc >>> 0;
});

// The CRC-32 of `text`'s UTF-8, as zip and PNG compute it.
export function crc32(text) {
  let crc = 0xffffffff;
  for (const byte of new TextEncoder().encode(text)) {
    crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  }
  return (crc ^ 0xffffffff) >>> 0;
}

// A link's check of `text`: its CRC-32 in eight hexadecimal digits.
export const checkText = (text) => crc32(text).toString(16).padStart(8, "0");

// The check of the fragment's text `body` before it, on a link to `program`, with the working or
// without.
const checkOf = (program, explain, body) =>
  checkText(`${program}.${explain ? "explain" : "plain"}.${body}`);

// Punctuation after a link, as at the end of a sentence or in brackets, cannot belong to it: its
// check, which ends it, is hexadecimal.
const trailingPunctuation = /[.,;:!?)]+$/;

// The fragment of `place` (a URL) as the page made it: without the "#", nor what follows a link.
export const fragmentIn = (place) => place.hash.slice(1).replace(trailingPunctuation, "");

function base64urlOf(text) {
  let binary = "";
  for (const byte of new TextEncoder().encode(text)) {
    binary += String.fromCharCode(byte);
  }
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

// The text whose UTF-8 `data` holds, or null if it holds none.
function textOfBase64url(data) {
  if (!/^[A-Za-z0-9_-]*$/.test(data) || data.length % 4 === 1) {
    return null;
  }
  const binary = atob(data.replace(/-/g, "+").replace(/_/g, "/"));
  const bytes = Uint8Array.from(binary, (character) => character.charCodeAt(0));
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    return null;
  }
}

// How many answers `sent` holds: its lines, and the text sent without a line break at the end.
export function answersCounted(sent) {
  const lines = sent.split("\n");
  return lines.length - 1 + (lines.at(-1) === "" ? 0 : 1);
}

const refusal = (why) => ({ refused: `${why}: no answer was typed.` });
const changed = refusal("The link was changed or cut after the page made it");

// A link that opens `program`, with the working if `explain`, and types the answers `sent` (the
// session's input: its lines each with its line break, then whatever was sent without one before
// `ended`), on the page's address `place` (a URL, left as it is). Gives { link } or, when the link
// would be too long, { refused } with the reason.
export function linkTo(place, { program, explain, answers: { sent, ended } }) {
  const body = `${version}.${ended ? "ended" : "open"}.${base64urlOf(sent)}`;
  const link = new URL(place);
  link.search = queryOf(program, explain);
  link.hash = `${prefix}${body}.${checkOf(program, explain, body)}`;
  if (link.href.length > longestLink) {
    return {
      refused:
        `The link would be ${link.href.length.toLocaleString("en")} characters long, more than ` +
        `the ${longestLink.toLocaleString("en")} an address is sure to keep on its way: no link ` +
        `was made. Start again and send fewer answers to share them.`,
    };
  }
  return { link: link.href };
}

// What the fragment of `place` (a URL) asks the page to type: null if it has none; { answers,
// fragment }, with `sent` and `ended` as linkTo() takes them and the fragment as it was made; or
// { refused } with the reason.
export function answersIn(place) {
  const fragment = fragmentIn(place);
  if (fragment === "") {
    return null;
  }
  if (!fragment.startsWith(prefix)) {
    return refusal(
      "The address's part after “#” is not a link to answers or to a set of questions",
    );
  }
  const fields = fragment.slice(prefix.length).split(".");
  if (fields[0] === "v1") {
    return refusal(
      "The link is of an older kind (v1), whose check does not cover the program it opens",
    );
  }
  if (/^v[0-9]+$/.test(fields[0]) && fields[0] !== version) {
    return refusal(
      `The link's answers are written in a way this page does not know (${fields[0]})`,
    );
  }
  if (fields[0] !== version || fields.length !== 4) {
    return changed;
  }
  const [, ending, data, check] = fields;
  const body = fields.slice(0, 3).join(".");
  if (
    check !== checkOf(programOf(place), explainAskedIn(place), body) ||
    !Object.hasOwn(endings, ending)
  ) {
    return changed;
  }
  const sent = textOfBase64url(data);
  // Text sent without a line break comes only right before the end of the input.
  if (sent === null || (!endings[ending] && sent !== "" && !sent.endsWith("\n"))) {
    return changed;
  }
  return { answers: { sent, ended: endings[ending] }, fragment };
}
