// The browsers the page is tested in: each test file runs its tests in each of them, with the site
// served to it on an address of its own. Each browser starts once in a process, with a fresh
// profile, and serves every test file the process runs (test/every_file.mjs runs them all in one):
// what it keeps for one file's address is nothing another file sees. BROWSERS chooses them
// (chromium,firefox by default); CHROMIUM and FIREFOX say where they are.
import { mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { after, before, describe } from "node:test";
import puppeteer from "puppeteer-core";
import { untilSettled } from "./page.mjs";
import { serveSite, site } from "./site.mjs";

// The machine's network may be closed: neither browser waits on it or reaches for it, and each
// lets the tests read and write the clipboard, as a person allows the site when asked.
const engines = {
  chromium: {
    launchOptions: (profile) => ({
      executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
      userDataDir: profile,
      args: [
        "--no-sandbox",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
      ],
    }),
    allowClipboard: (browser, origin) =>
      browser
        .defaultBrowserContext()
        .overridePermissions(origin, [
          "clipboard-read",
          "clipboard-write",
          "clipboard-sanitized-write",
        ]),
    // A page's colour scheme is emulated through the DevTools protocol, page by page.
    schemePerPage: true,
  },
  // Driven over WebDriver BiDi. Its colour scheme is a preference of the profile, which no
  // protocol changes while it runs: a page in the dark scheme opens in a second browser.
  firefox: {
    launchOptions: (profile, scheme) => ({
      browser: "firefox",
      executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
      userDataDir: profile,
      // Firefox honours services.settings.server only then.
      env: { ...process.env, MOZ_REMOTE_SETTINGS_DEVTOOLS: "1" },
      extraPrefsFirefox: {
        "services.settings.server": "data:,#remote-settings-dummy/v1",
        "network.captive-portal-service.enabled": false,
        "network.connectivity-service.enabled": false,
        "network.dns.disablePrefetch": true,
        "network.prefetch-next": false,
        "network.predictor.enabled": false,
        "network.trr.mode": 5,
        "app.normandy.enabled": false,
        "messaging-system.rsexperimentloader.enabled": false,
        "extensions.blocklist.enabled": false,
        "dom.events.testing.asyncClipboard": true,
        // A page from disk is as strict as it is for a person: puppeteer relaxes it.
        "security.fileuri.strict_origin_policy": true,
        "layout.css.prefers-color-scheme.content-override": scheme === "dark" ? 0 : 1,
      },
    }),
    allowClipboard: async () => {},
    schemePerPage: false,
  },
};

export const browserNames = (process.env.BROWSERS ?? "chromium,firefox").split(",");
for (const name of browserNames) {
  if (!(name in engines)) {
    throw new Error(`BROWSERS names ${name}; the tests know ${Object.keys(engines)}`);
  }
}

// The browsers started in this process, each engine's for each colour scheme it needs, each
// started when first asked for, with its profile in the process's own temporary folder; closed
// after the process's last test.
class StartedBrowsers {
  #started = new Map();
  #folder;

  browser(name, scheme) {
    const key = `${name}-${scheme}`;
    if (!this.#started.has(key)) {
      this.#started.set(key, this.#launch(name, key, scheme));
    }
    return this.#started.get(key);
  }

  async #launch(name, key, scheme) {
    this.#folder ??= mkdtemp(path.join(os.tmpdir(), "page-tests-"));
    return puppeteer.launch({
      headless: true,
      ...engines[name].launchOptions(path.join(await this.#folder, `profile-${key}`), scheme),
    });
  }

  async closeAll() {
    for (const started of await Promise.allSettled(this.#started.values())) {
      await started.value?.close();
    }
    this.#started.clear();
    if (this.#folder !== undefined) {
      await rm(await this.#folder, { recursive: true, force: true });
    }
  }
}
const startedBrowsers = new StartedBrowsers();
after(() => startedBrowsers.closeAll());

// Runs `body(browser)`, which declares tests, once in each browser, in a suite named after it.
export function inEachBrowser(body) {
  for (const name of browserNames) {
    describe(name, () => {
      const browser = new BrowserUnderTest(name);
      before(() => browser.start());
      after(() => browser.stop());
      body(browser);
    });
  }
}

class BrowserUnderTest {
  constructor(name) {
    this.name = name;
    this.engine = engines[name];
    // The browsers this suite has asked for, by colour scheme, each allowed the clipboard.
    this.asked = new Map();
    this.pages = [];
  }

  async start() {
    this.server = await serveSite();
    this.url = this.server.url;
  }

  // The suite's pages close with it: the browser serves the suites after it.
  async stop() {
    for (const page of this.pages) {
      if (!page.isClosed()) {
        await page.close();
      }
    }
    this.server?.close();
  }

  // The options of a test that needs `engine`'s own interface, as `why` says: skipped in the
  // other browsers.
  only(engine, why) {
    return this.name === engine ? {} : { skip: `needs ${engine}'s own interface: ${why}` };
  }

  // The site's page with `query` (such as "?program=decbin"), served.
  at(query = "") {
    return `${this.url}${query}`;
  }

  // Holds back the site's file `name` until the function it gives is called.
  holdBack(name) {
    return this.server.holdBack(name);
  }

  browserFor(scheme) {
    const key = this.engine.schemePerPage ? "any" : scheme;
    if (!this.asked.has(key)) {
      this.asked.set(key, this.allowClipboard(startedBrowsers.browser(this.name, key)));
    }
    return this.asked.get(key);
  }

  async allowClipboard(started) {
    const browser = await started;
    await this.engine.allowClipboard(browser, new URL(this.url).origin);
    return browser;
  }

  // A page on `url`, in the light or dark colour scheme, with everything that goes wrong in it
  // collected: errors in its script or on its console (a refused Content-Security-Policy
  // included), and requests that leave the site.
  async openPage(url, { viewport = { width: 900, height: 700 }, scheme = "light" } = {}) {
    const page = await (await this.browserFor(scheme)).newPage();
    this.pages.push(page);
    const problems = [];
    page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
    page.on("console", (message) => {
      if (message.type() === "error" || message.type() === "warn") {
        problems.push(`console ${message.type()}: ${message.text()}`);
      }
    });
    page.on("dialog", (dialog) => {
      problems.push(`dialog: ${dialog.message()}`);
      dialog.dismiss();
    });
    const origin = new URL(url).origin;
    page.on("request", (request) => {
      const requested = new URL(request.url());
      const ownFile =
        requested.protocol === "file:"
          ? requested.pathname.startsWith(site)
          : requested.origin === origin;
      if (!ownFile) {
        problems.push(`request beyond the site: ${request.url()}`);
      }
    });
    if (this.engine.schemePerPage) {
      await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
    }
    await watchThePage(page);
    await page.setViewport(viewport);
    await page.goto(url);
    await untilSettled(page);
    return { page, problems };
  }
}

// Every state the page takes, in order, however quickly one follows another; how many pieces of
// output the program handed to the page, counted as the module hands them over; how many programs
// have ended, counted as they end, before the page shows it; and each script loaded, noted as its
// load event reaches the document, right before the page's own listener hears it.
function watchThePage(page) {
  return page.evaluateOnNewDocument(() => {
    window.piecesShown = 0;
    window.programsEnded = 0;
    window.scriptsLoaded = [];
    document.addEventListener(
      "load",
      (event) => {
        if (event.target instanceof HTMLScriptElement) {
          window.scriptsLoaded.push(new URL(event.target.src).pathname);
        }
      },
      true,
    );
    let createProgram;
    Object.defineProperty(window, "createProgram", {
      configurable: true,
      get: () => {
        const factory = createProgram;
        return (
          factory &&
          ((options) => {
            const terminal = { ...options.terminal };
            terminal.show = (bytes) => {
              window.piecesShown += 1;
              options.terminal.show(bytes);
            };
            terminal.ended = (status) => {
              window.programsEnded += 1;
              options.terminal.ended(status);
            };
            return factory({ ...options, terminal });
          })
        );
      },
      set: (factory) => {
        createProgram = factory;
      },
    });
    window.statesTaken = [];
    document.addEventListener("DOMContentLoaded", () => {
      new MutationObserver((records) => {
        window.statesTaken.push(
          ...records.slice(1).map((record) => record.oldValue),
          document.body.dataset.state,
        );
      }).observe(document.body, { attributeFilter: ["data-state"], attributeOldValue: true });
    });
  });
}
