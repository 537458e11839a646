// eslint over the page's script, the browser tests and the node helpers: its recommended rules,
// each file with the globals of where it runs.
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["node_modules/"] },
  js.configs.recommended,
  { files: ["site/page/**/*.mjs"], languageOptions: { globals: globals.browser } },
  {
    files: [
      "test/**/*.mjs",
      "eslint.config.mjs",
      "measure_page_load.mjs",
      "write_service_worker.mjs",
      "make_icons.mjs",
    ],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    files: ["embed_wasm.js", "run_in_node.js"],
    languageOptions: { sourceType: "commonjs", globals: globals.node },
  },
  {
    // The build puts `site` in front of it (write_service_worker.mjs).
    files: ["service_worker.js"],
    languageOptions: {
      sourceType: "script",
      globals: { ...globals.serviceworker, site: "readonly" },
    },
  },
  {
    // Emscripten puts it at the head of each module, where `Module` is the module being made,
    // inside the function that embed_wasm.js wraps around `embeddedProgramWasm`.
    files: ["embedded_wasm.js"],
    languageOptions: {
      sourceType: "script",
      globals: { ...globals.browser, Module: "writable", embeddedProgramWasm: "readonly" },
    },
  },
];
