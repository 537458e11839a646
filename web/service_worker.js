// The page kept for use with no connection, once it has been visited over http(s). The build puts
// in front of this script `site`: the version, named by the SHA-256 of every file, and each file's
// own SHA-256.
//
// A version is kept whole or not at all: installing fetches every file past the browser's cache
// and checks each against the build's checksum, so a server caught halfway through an update,
// serving some files of the old version and some of the new, installs nothing, and the version in
// use goes on. A new version waits until every page of the old one has closed before it serves, so
// that no page takes some of its files from one version and some from the other (the page loads a
// program's script only when it first runs that program).
const cachePrefix = "numconv-tools-";
const cacheName = `${cachePrefix}${site.version}`;

const hex = (digest) =>
  Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");

async function fetchChecked(name, checksum) {
  const response = await fetch(name, { cache: "no-store" });
  if (!response.ok) {
    throw new Error(`${name}: ${response.status} ${response.statusText}`);
  }
  const body = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest("SHA-256", body)) !== checksum) {
    throw new Error(`${name} is not the file of version ${site.version}`);
  }
  return new Response(body, {
    headers: { "Content-Type": response.headers.get("Content-Type") ?? "" },
  });
}

async function keepVersion() {
  const files = await Promise.all(
    Object.entries(site.files).map(async ([name, checksum]) => [
      name,
      await fetchChecked(name, checksum),
    ]),
  );
  const cache = await caches.open(cacheName);
  try {
    await Promise.all(files.map(([name, response]) => cache.put(name, response)));
  } catch (failure) {
    await caches.delete(cacheName);
    throw failure;
  }
}

async function forgetOtherVersions() {
  const versions = (await caches.keys()).filter(
    (name) => name.startsWith(cachePrefix) && name !== cacheName,
  );
  await Promise.all(versions.map((name) => caches.delete(name)));
}

// The file a request asks for, by its path within the site: the page's address may carry a query
// and a fragment, and the site's own folder is its index.html.
function keptFileOf(request) {
  const scope = new URL(self.registration.scope);
  const name = new URL(request.url).pathname.slice(scope.pathname.length);
  return new URL(name === "" ? "index.html" : name, scope).href;
}

async function kept(request) {
  return (await caches.match(keptFileOf(request), { cacheName })) ?? fetch(request);
}

self.addEventListener("install", (event) => {
  event.waitUntil(keepVersion());
});

self.addEventListener("activate", (event) => {
  event.waitUntil(forgetOtherVersions());
});

self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method === "GET" && request.url.startsWith(self.registration.scope)) {
    event.respondWith(kept(request));
  }
});
