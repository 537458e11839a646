// What a visit loads, held to budgets: each of the site's scripts, gzipped as a server sends it,
// weighs at most its budget. A program's practice may add at most 20 KB to its program's script:
// the script's budget is what it weighed without a practice, and 20 KB more where the program has
// one, as its --help says.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { gzipSync } from "node:zlib";
import { nativeOutput, site } from "./support/site.mjs";

const practiceAllowance = 20_000;
// Each script, its budget in bytes gzipped (zlib at level 9, as gzip -9), and the program whose
// practice it would hold: without its program's practice, numconv.js weighed 92,466 bytes and
// decbin.js 117,946.
const budgets = [
  ["numconv.js", 93_000, "numconv"],
  ["decbin.js", 119_000, "decbin"],
  ["page.js", 15_000],
  ["service-worker.js", 3_000],
];

test("each script weighs at most its budget, gzipped, and a practice at most 20 KB more", (context) => {
  for (const [script, budget, program] of budgets) {
    const practised =
      program !== undefined && nativeOutput(program, ["--help"], "").includes("--practice");
    const allowed = budget + (practised ? practiceAllowance : 0);
    const weight = gzipSync(readFileSync(path.join(site, script)), { level: 9 }).length;
    context.diagnostic(`${script}: ${weight} bytes gzipped, of ${allowed}`);
    assert.ok(weight <= allowed, `${script} weighs ${weight} bytes gzipped, beyond ${allowed}`);
  }
});
