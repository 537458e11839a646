// Every test file, in one process, so that each browser starts once for all of them
// (support/browsers.mjs). Each file's tests still run in the order the file gives, one file after
// another in the order of their names. All are declared before the first runs.
import { readdir } from "node:fs/promises";
import { describe } from "node:test";

const files = (await readdir(new URL(".", import.meta.url)))
  .filter((name) => name.endsWith(".test.mjs"))
  .sort();

describe("the page", async () => {
  for (const file of files) {
    await import(new URL(file, import.meta.url));
  }
});
