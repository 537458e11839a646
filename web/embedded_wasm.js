// Included by the linker at the head of each program's module. The program's WebAssembly is
// written into the same script by embed_wasm.js, as base64 in `embeddedProgramWasm`, and given to
// the module here, so that it is neither fetched (which a page opened from disk cannot do, and
// which its Content-Security-Policy forbids) nor read from a file. A plain loop decodes it many
// times faster than Uint8Array.from with a function per byte.
Module["wasmBinary"] = (() => {
  const text = atob(embeddedProgramWasm);
  const bytes = new Uint8Array(text.length);
  for (let index = 0; index < text.length; index += 1) {
    bytes[index] = text.charCodeAt(index);
  }
  return bytes;
})();
