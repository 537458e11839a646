// Writes the site's service worker: the worker's script (service_worker.js) with, in front of it,
// the version it keeps and the SHA-256 of each of its files, as found in the site's folder.
//
//   node write_service_worker.mjs SITE WORKER_SOURCE FILE...
//
// writes SITE/service-worker.js. The version is named by the checksums of all the files, so any
// change to any of them makes a new worker, which browsers take as a new version of the site.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

const [site, workerSource, ...files] = process.argv.slice(2);
const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");
const checksums = Object.fromEntries(
  files.sort().map((name) => [name, sha256(readFileSync(path.join(site, name)))]),
);
const version = sha256(
  Object.entries(checksums)
    .map(([name, checksum]) => `${checksum}  ${name}\n`)
    .join(""),
).slice(0, 16);
writeFileSync(
  path.join(site, "service-worker.js"),
  `const site = ${JSON.stringify({ version, files: checksums }, null, 2)};\n\n${readFileSync(workerSource, "utf8")}`,
);
