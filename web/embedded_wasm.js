// Included by the linker at the head of each program's module. The program's WebAssembly is
// written into the same script by embed_wasm.js, as base64 in `embeddedProgramWasm`, and given to
// the module here, so that it is neither fetched (which a page opened from disk cannot do, and
// which its Content-Security-Policy forbids) nor read from a file.
Module["wasmBinary"] = Uint8Array.from(atob(embeddedProgramWasm), (character) =>
  character.charCodeAt(0));
