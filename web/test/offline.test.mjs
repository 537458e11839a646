// The page as an installed web app: after one visit over http it loads and converts with no
// connection, a new version replaces the old one whole once fetched whole, and never half of each;
// Chromium finds it installable. Each test serves its own copy of the site, on an address of its
// own, so that what one browser keeps for one test is nothing another test sees.
import assert from "node:assert/strict";
import { afterEach, beforeEach, describe, test } from "node:test";
import { inEachBrowser } from "./support/browsers.mjs";
import { typeSession, untilKept } from "./support/page.mjs";
import { SiteCopy, decbin } from "./support/site.mjs";

// Asks the browser to look for a new version of the site now; gives how its install ended:
// "installed" (waiting for the pages of the old one to close), "redundant" (refused), or "none"
// when there was no new version.
const lookForNewVersion = (page) =>
  page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing ?? registration.waiting;
    if (worker === null) {
      return "none";
    }
    while (worker.state === "installing") {
      await new Promise((resolve) =>
        worker.addEventListener("statechange", resolve, { once: true }),
      );
    }
    return worker.state;
  });

// Which version the page and its script are: a new version's page and script each mark the
// document.
const versionShown = (page) =>
  page.evaluate(() => ({
    page: document.documentElement.dataset.pageVersion === "2" ? 2 : 1,
    script: document.documentElement.dataset.scriptVersion === "2" ? 2 : 1,
  }));

const keptVersions = (page) =>
  page.evaluate(async () =>
    (await caches.keys()).filter((name) => name.startsWith("numconv-tools-")),
  );

const newPage = (html) =>
  html.replace('<html lang="en">', '<html lang="en" data-page-version="2">');
const newScript = (script) => `${script}document.documentElement.dataset.scriptVersion = "2";\n`;

inEachBrowser((browser) => {
  describe("the page with no connection", () => {
    const copy = new SiteCopy();
    beforeEach(() => copy.make());
    afterEach(() => copy.remove());

    test("after one visit, the page loads and converts with the network gone", async () => {
      const first = await browser.openPage(`${copy.url}?program=numconv`);
      await untilKept(first.page);
      await first.page.close();
      copy.server.close();

      const { page, problems } = await browser.openPage(`${copy.url}?program=decbin`);
      const { transcript } = await typeSession(page, "5.5\n");
      assert.equal(
        transcript,
        `${decbin.banner}${decbin.number}5.5\n\nBinary number:  \n101\n\n\n\n${decbin.number}\n`,
      );
      assert.deepEqual(first.problems, []);
      // The browser may say that it could not look for a new version: that is all it may say.
      assert.deepEqual(
        problems.filter((problem) => !/service-?worker/i.test(problem)),
        [],
      );
      await page.close();
    });

    test("a new version is served whole once fetched whole, never half of each", async () => {
      const first = await browser.openPage(copy.url);
      await untilKept(first.page);
      const original = { page: 1, script: 1 };
      assert.deepEqual(await versionShown(first.page), original);

      // Halfway through an update: the new version's page and worker served, its script not yet.
      const script = await copy.read("page.js");
      await copy.write("index.html", newPage(await copy.read("index.html")));
      await copy.write("page.js", newScript(script));
      await copy.writeWorker();
      await copy.write("page.js", script);
      assert.equal(await lookForNewVersion(first.page), "redundant");
      await first.page.close();
      const halfway = await browser.openPage(copy.url);
      assert.deepEqual(await versionShown(halfway.page), original);

      // The update complete: kept whole, served once the old version's last page has closed.
      await copy.write("page.js", newScript(script));
      assert.equal(await lookForNewVersion(halfway.page), "installed");
      assert.deepEqual(await versionShown(halfway.page), original);
      await halfway.page.close();
      const updated = await browser.openPage(copy.url);
      assert.deepEqual(await versionShown(updated.page), { page: 2, script: 2 });
      assert.equal((await keptVersions(updated.page)).length, 1, "the old version is forgotten");
      assert.deepEqual([...first.problems, ...halfway.problems, ...updated.problems], []);
      await updated.page.close();
    });

    test(
      "the page is installable",
      browser.only("chromium", "its installability check"),
      async () => {
        const { page, problems } = await browser.openPage(copy.url);
        await untilKept(page);
        const devTools = await page.createCDPSession();
        const { installabilityErrors } = await devTools.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        const { errors } = await devTools.send("Page.getAppManifest");
        assert.deepEqual(errors, []);
        assert.deepEqual(problems, []);
        await page.close();
      },
    );
  });
});
