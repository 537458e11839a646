// What the browser tests run: the built site, served on the loopback address as any static server
// would serve it, or a copy of it served with its service worker; the transcript rows and the
// native programs that the page is compared with.
//
// Needs the site (cmake --preset web && cmake --build --preset web), the transcript rows
// (build/dev/test/transcript_rows, from the dev build) and the native programs (build/dev/bin).
// SITE, TRANSCRIPT_ROWS, NATIVE_PROGRAMS and SCREENSHOTS override where they are; the screenshots
// go beside the site unless SCREENSHOTS says otherwise.
import { execFileSync } from "node:child_process";
import { createReadStream } from "node:fs";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const root = path.dirname(web);
export const site = path.resolve(process.env.SITE ?? path.join(root, "build/web/site"));
export const screenshots = path.resolve(
  process.env.SCREENSHOTS ?? path.join(path.dirname(site), "screenshots"),
);
const rowsProgram =
  process.env.TRANSCRIPT_ROWS ?? path.join(root, "build/dev/test/transcript_rows");
export const nativePrograms = path.resolve(
  process.env.NATIVE_PROGRAMS ?? path.join(root, "build/dev/bin"),
);

// Each program's banner, its rows (name, input, output) and its rows with --explain.
export const transcripts = JSON.parse(execFileSync(rowsProgram, { encoding: "latin1" }));

// What a person can type: printable characters and line breaks.
export const typeable = (input) => /^[\x20-\x7e\n]*$/.test(input);

// What the native program writes for `input`, run with `args`.
export const nativeOutput = (program, args, input) =>
  execFileSync(path.join(nativePrograms, program), args, { input, encoding: "latin1" });

// The questions the programs ask.
export const numconv = {
  banner: transcripts.numconv.banner,
  firstBase: "Enter first num base:  ",
  secondBase: "Enter second num base:  ",
  number: "Enter first num:  ",
};
export const decbin = { banner: transcripts.decbin.banner, number: "Enter number:  " };

const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// The ports this process has served on. A browser keeps what a page stored for its address, and
// serves every test file of the process: each server gets a port none before it had.
const portsServed = new Set();

// A server with `handler` on the loopback address, on a port this process has not served on yet.
async function listenOnANewPort(handler) {
  const passedOver = [];
  for (;;) {
    const server = createServer(handler);
    await new Promise((resolve) => {
      server.listen(0, "127.0.0.1", resolve);
    });
    const { port } = server.address();
    if (!portsServed.has(port)) {
      portsServed.add(port);
      // Held until now, so that the system gave another port each time.
      passedOver.forEach((held) => held.close());
      return server;
    }
    passedOver.push(server);
  }
}

// A static server for the site, or for the copy of it in `folder`, on the loopback address. A
// test may hold back a file of the site, as a slow network would, until it lets it go. Unless
// `offline` is asked for, the site's service worker is one that does nothing: every page then
// comes from the server, as on a first visit.
export async function serveSite({ folder = site, offline = false } = {}) {
  const heldBack = new Map();
  const server = await listenOnANewPort(async (request, response) => {
    const file = path.join(folder, new URL(request.url, "http://localhost").pathname);
    const type = contentTypes[path.extname(file)];
    if (!file.startsWith(folder + path.sep) || type === undefined) {
      response.writeHead(404).end();
      return;
    }
    if (!offline && path.basename(file) === "service-worker.js") {
      response.writeHead(200, { "Content-Type": type }).end("");
      return;
    }
    await heldBack.get(path.basename(file));
    createReadStream(file)
      .on("error", () => response.writeHead(404).end())
      .once("open", () => response.writeHead(200, { "Content-Type": type }))
      .pipe(response);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/index.html`,
    // Holds back the file `name` from now on; gives the function that lets it go.
    holdBack(name) {
      let letGo;
      heldBack.set(
        name,
        new Promise((resolve) => {
          letGo = resolve;
        }),
      );
      return () => {
        heldBack.delete(name);
        letGo();
      };
    },
    // Closed, with the connections browsers keep open: as far as they can tell, the network is
    // gone.
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}

// A copy of the built site in a folder of the test's own, served with its own service worker, on an
// address of its own, so that what a browser keeps of it is nothing another test sees.
export class SiteCopy {
  async make() {
    this.folder = await mkdtemp(path.join(os.tmpdir(), "offline-site-"));
    await cp(site, this.folder, { recursive: true });
    this.server = await serveSite({ folder: this.folder, offline: true });
    this.url = this.server.url;
  }

  async remove() {
    this.server?.close();
    await rm(this.folder, { recursive: true, force: true });
  }

  read(name) {
    return readFile(path.join(this.folder, name), "utf8");
  }

  write(name, text) {
    return writeFile(path.join(this.folder, name), text);
  }

  // The service worker that names the files the build named, with their checksums now, as the
  // build writes it. The folder may hold more than the site (the release's license beside it).
  async writeWorker() {
    const worker = await this.read("service-worker.js");
    const prefix = "const site = ";
    const { files } = JSON.parse(worker.slice(prefix.length, worker.indexOf(";\n")));
    execFileSync("node", [
      path.join(web, "write_service_worker.mjs"),
      this.folder,
      path.join(web, "service_worker.js"),
      ...Object.keys(files),
    ]);
  }
}
