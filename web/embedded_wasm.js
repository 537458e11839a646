// Included by the linker at the head of each program's module. The program's WebAssembly is
// written into the same script by embed_wasm.js, a character for each byte in
// `embeddedProgramWasm`, and given to the module here, so that it is neither fetched (which a page
// opened from disk cannot do, and which its Content-Security-Policy forbids) nor read from a file.
// A plain loop copies it many times faster than Uint8Array.from with a function per byte.
Module["wasmBinary"] = (() => {
  const bytes = new Uint8Array(embeddedProgramWasm.length);
  for (let index = 0; index < embeddedProgramWasm.length; index += 1) {
    bytes[index] = embeddedProgramWasm.charCodeAt(index);
  }
  return bytes;
})();
