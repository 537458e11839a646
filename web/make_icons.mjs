// Draws the page's icons for phones and desktops from site/icon.svg, in headless Chromium, into
// site/: the icon at 192 and 512 pixels, and full-bleed at 512 (for launchers that cut icons to a
// shape of their own, which keep only the middle four fifths) and at 180 (for iOS, which rounds the
// corners itself). Run again whenever icon.svg changes: `node make_icons.mjs` (CHROMIUM says where
// Chromium is). The pictures are kept in git, so that building the page needs no browser.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const site = path.join(path.dirname(fileURLToPath(import.meta.url)), "site");
const icon = readFileSync(path.join(site, "icon.svg"), "utf8");
// Square corners, and the lettering drawn smaller about the middle.
const fullBleed = icon
  .replace(/ rx="[^"]*"/, "")
  .replace(/<text /, '<text transform="translate(16 16) scale(0.75) translate(-16 -16)" ');

const pictures = [
  { file: "icon-192.png", svg: icon, size: 192 },
  { file: "icon-512.png", svg: icon, size: 512 },
  { file: "icon-maskable-512.png", svg: fullBleed, size: 512 },
  { file: "icon-180.png", svg: fullBleed, size: 180 },
];

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu"],
});
try {
  const page = await browser.newPage();
  for (const { file, svg, size } of pictures) {
    await page.setViewport({ width: size, height: size });
    const sized = svg.replace("<svg ", `<svg width="${size}" height="${size}" `);
    await page.setContent(
      `<html><body style="margin:0;background:transparent">${sized}</body></html>`,
    );
    await page.screenshot({
      path: path.join(site, file),
      omitBackground: true,
      clip: { x: 0, y: 0, width: size, height: size },
    });
  }
} finally {
  await browser.close();
}
