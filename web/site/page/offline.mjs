// Served over http(s), the page is a web app to install, and keeps itself for use with no
// connection: the service worker (service-worker.js, written by the build) holds the page, its
// script and both programs after one visit. Opened from disk, the page is already where it needs
// no connection; browsers run no service worker there, and refuse it the manifest.
export function keepForOffline() {
  if (!["http:", "https:"].includes(window.location.protocol)) {
    return;
  }
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
  // Refused (a private window, a browser set to refuse them), the page works as it does from
  // disk: online only, with nothing lost and nothing to tell.
  navigator.serviceWorker?.register("service-worker.js").catch(() => {});
}
