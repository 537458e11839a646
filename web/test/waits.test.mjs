// The programs as the page runs them, made to wait for the page before every byte of their input,
// under node without a browser: whatever they read, and wherever they read it (the start of an
// answer, the middle of a word, the rest of a word dropped, a practice's line), they suspend there
// and go on as they would have, to the same bytes as every dialogue transcript and as the native
// programs' practice. Only the functions that can be on the stack while a program waits can
// suspend (web/CMakeLists.txt): one that can and is not made able to would break this.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";
import { nativeOutput, nativePrograms, site, transcripts } from "./support/site.mjs";

const require = createRequire(import.meta.url);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const programs = ["numconv", "decbin"];

// Runs `program`'s module with `args` on `input`, handing it one byte at a time, each only after
// it has waited for it, and the end of the input likewise. Gives what it wrote, and its status.
function runWaitingForEveryByte(program, args, input) {
  const bytes = Buffer.from(input, "latin1");
  let taken = 0;
  let waited = false;
  const written = [];
  return new Promise((resolve, reject) => {
    require(path.join(site, `${program}.js`))({
      arguments: args,
      terminal: {
        take: () => {
          if (!waited) {
            return new Uint8Array(0);
          }
          waited = false;
          return taken === bytes.length ? null : bytes.subarray(taken, ++taken);
        },
        typed: () =>
          new Promise((typed) => {
            setImmediate(() => {
              waited = true;
              typed();
            });
          }),
        show: (shown) => written.push(Buffer.from(shown)),
        ended: (status) => resolve({ output: Buffer.concat(written).toString("latin1"), status }),
      },
    }).catch(reject);
  });
}

test("every dialogue transcript, plain and with the working, waiting for every byte", async () => {
  for (const program of programs) {
    const { banner, rows, explainedRows } = transcripts[program];
    for (const [args, table] of [
      [[], rows],
      [["--explain"], explainedRows],
    ]) {
      for (const { name, input, output } of table) {
        const ran = await runWaitingForEveryByte(program, args, input);
        assert.deepEqual(
          ran,
          { output: banner + output, status: 0 },
          `${program} ${args}: ${name}`,
        );
      }
    }
  }
});

test("each program's seeded practice, answered as a learner would, waiting for every byte", async () => {
  for (const program of programs) {
    const args = ["--practice", "--seed=2026"];
    const answers = execFileSync(
      path.join(root, "test/practice_answers"),
      [path.join(nativePrograms, program), "30", ...args],
      { encoding: "latin1" },
    );
    assert.ok(answers.split("\n").length > 30, program);
    for (const [ran, input] of [
      [args, answers],
      [[...args, "--questions=12"], answers],
      // Ended in the middle of an answer.
      [args, answers.slice(0, answers.indexOf("\n", answers.length / 2) - 1)],
    ]) {
      assert.deepEqual(
        await runWaitingForEveryByte(program, ran, input),
        { output: nativeOutput(program, ran, input), status: 0 },
        `${program} ${ran}`,
      );
    }
  }
});
