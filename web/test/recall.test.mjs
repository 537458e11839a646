// Answer recall, under node without a browser: Up and Down through the answers given, blank
// answers left out, edits kept until the next answer is sent.
import { test } from "node:test";
import assert from "node:assert/strict";
import { AnswerRecall } from "../site/page/recall.mjs";

// Presses each key in `keys` ("up", "down", or text typed over the field), as the page does; gives
// the field after each key.
function press(recall, keys, field = "") {
  const seen = [];
  for (const key of keys) {
    if (key === "up" || key === "down") {
      field = recall.step(key === "up" ? -1 : 1, field) ?? field;
    } else {
      field = key;
    }
    seen.push(field);
  }
  return seen;
}

const cases = [
  {
    name: "past the oldest Up stays there, and Down returns to the answer being typed",
    given: ["10", "  ", "16"],
    typed: "25",
    keys: ["up", "up", "up", "down", "down", "down"],
    seen: ["16", "10", "10", "16", "25", "25"],
  },
  {
    name: "an edit to a recalled answer is kept through Up and Down",
    given: ["10", "16"],
    typed: "25",
    keys: ["up", "17", "up", "down", "down", "up"],
    seen: ["16", "17", "10", "17", "25", "17"],
  },
  {
    name: "with nothing given, Up and Down keep what is typed",
    given: [""],
    typed: "7",
    keys: ["up", "down"],
    seen: ["7", "7"],
  },
];

for (const { name, given, typed, keys, seen } of cases) {
  test(name, () => {
    const recall = new AnswerRecall();
    given.forEach((answer) => recall.remember(answer));
    assert.deepEqual(press(recall, keys, typed), seen);
  });
}

test("an answer sent gives the answers back as they were, the answer added", () => {
  const recall = new AnswerRecall();
  ["10", "16"].forEach((answer) => recall.remember(answer));
  press(recall, ["up", "17", "up"], "25");
  recall.remember("17");
  assert.deepEqual(press(recall, ["up", "up", "up", "down", "down", "down"]), [
    "17",
    "16",
    "10",
    "16",
    "17",
    "",
  ]);
});

test("a new session recalls from the newest, its edits forgotten", () => {
  const recall = new AnswerRecall();
  ["10", "16"].forEach((answer) => recall.remember(answer));
  press(recall, ["up", "99"], "25");
  recall.fromNewest();
  assert.deepEqual(press(recall, ["up", "down"]), ["16", ""]);
});
