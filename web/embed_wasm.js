// Writes a program's script for the page: its WebAssembly as a string, then the module that
// embedded_wasm.js hands it to, both inside a function of their own, so that each program's
// createProgram keeps its own WebAssembly when the page loads the other program's script too.
//
//   node embed_wasm.js OUTPUT MODULE_JS MODULE_WASM
//
// The string holds one character for each byte, the character whose code is the byte's value,
// escaped only where a string literal must be (a backslash, the quote, the two line breaks) and for
// the null character, which some tools take for the end of a text. The script is UTF-8, so that a
// byte above 127 takes two; gzip still finds the WebAssembly's repetitions in it, where base64 hid
// them: the script is a quarter smaller once compressed, as servers send it.
"use strict";
const fs = require("fs");

const [output, moduleScript, moduleWasm] = process.argv.slice(2);
const escapes = new Map([
  [0x5c, "\\\\"],
  [0x22, '\\"'],
  [0x0a, "\\n"],
  [0x0d, "\\r"],
]);
const isDigit = (byte) => byte >= 0x30 && byte <= 0x39;
const wasm = fs.readFileSync(moduleWasm);
let literal = "";
wasm.forEach((byte, index) => {
  if (byte === 0) {
    // "\0" before a digit would read as an octal escape.
    literal += isDigit(wasm[index + 1]) ? "\\x00" : "\\0";
  } else {
    literal += escapes.get(byte) ?? String.fromCharCode(byte);
  }
});
fs.writeFileSync(
  output,
  `var createProgram = (() => {\nconst embeddedProgramWasm = "${literal}";\n` +
    `${fs.readFileSync(moduleScript, "utf8")}\nreturn createProgram;\n})();\n`,
);
