// Writes a program's script for the page: its WebAssembly as base64, then the module that
// embedded_wasm.js hands it to, both inside a function of their own, so that each program's
// createProgram keeps its own WebAssembly when the page loads the other program's script too.
//
//   node embed_wasm.js OUTPUT MODULE_JS MODULE_WASM
"use strict";
const fs = require("fs");

const [output, moduleScript, moduleWasm] = process.argv.slice(2);
const wasm = fs.readFileSync(moduleWasm).toString("base64");
fs.writeFileSync(
  output,
  `var createProgram = (() => {\nconst embeddedProgramWasm = "${wasm}";\n` +
    `${fs.readFileSync(moduleScript, "utf8")}\nreturn createProgram;\n})();\n`,
);
