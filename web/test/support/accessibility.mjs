// axe-core's accessibility rules, run in the page by the test, as the page's own scripts are not:
// past the page's Content-Security-Policy, which stays in force for everything else.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);

// Puts axe-core in `page`.
export const loadAxe = (page) => page.evaluate(axeSource);

// axe-core's findings on the page as it stands.
export async function accessibilityViolations(page) {
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations.map(
    (violation) =>
      `${violation.id}: ${violation.help} (${violation.nodes.map((node) => node.target).join(", ")})`,
  );
}
