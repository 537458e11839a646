// How long the page takes to show its first prompt in headless Chromium, from the start of the
// navigation to the frame that shows the prompt with the page waiting for an answer: the median
// and the range of several loads, each in a fresh browser context (nothing cached), served by a
// static server on the loopback address.
//
//   node measure_page_load.mjs [SITE] [LOADS]     (SITE: build/web/site, LOADS: 15)
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const site = path.resolve(process.argv[2] ?? path.join(root, "build/web/site"));
const loads = Number(process.argv[3] ?? 15);
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };

const server = createServer(async (request, response) => {
  const file = path.join(site, new URL(request.url, "http://localhost").pathname);
  try {
    const body = await readFile(file);
    response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "image/svg+xml" });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox"],
  headless: true,
});

const times = [];
for (let load = 0; load < loads; load += 1) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    document.addEventListener("DOMContentLoaded", () => {
      new MutationObserver((_, observer) => {
        if (document.body.dataset.state === "waiting") {
          window.firstPrompt = performance.now();
          observer.disconnect();
        }
      }).observe(document.body, { attributeFilter: ["data-state"] });
    });
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
  await page.waitForFunction(() => window.firstPrompt !== undefined);
  times.push(await page.evaluate(() => window.firstPrompt));
  await context.close();
}
await browser.close();
server.close();

times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(
  `first prompt after ${median.toFixed(0)} ms (median of ${loads} loads; ` +
    `${times[0].toFixed(0)} to ${times.at(-1).toFixed(0)} ms)`,
);
