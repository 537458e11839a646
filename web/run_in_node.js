// Runs a program's WebAssembly build under node, with standard input and output as its terminal,
// through the same bridge as the page: large reads and writes, as the native programs make.
// What the program writes reaches standard output at the latest when it waits for input. The
// arguments after the script are the program's command line, as the page passes its own.
//
//   node run_in_node.js site/numconv.js [--explain] <answers >output
"use strict";
const fs = require("fs");
const path = require("path");

const createProgram = require(path.resolve(process.argv[2]));

const chunk = Buffer.alloc(65536);
// Output is gathered here and written a mebibyte at a time, and whenever the program waits or
// ends: each write from node costs far more than the copy.
const gathered = Buffer.alloc(1 << 20);
let gatheredLength = 0;
let readAhead = null;
let inputEnded = false;

// A read that would block on a non-blocking descriptor is left to typed(), which waits for it.
function readSome(capacity) {
  try {
    return fs.readSync(0, chunk, 0, Math.min(capacity, chunk.length), null);
  } catch (error) {
    if (error.code === "EAGAIN") {
      return -1;
    }
    throw error;
  }
}

function writeAll(bytes) {
  for (let written = 0; written < bytes.length;) {
    try {
      written += fs.writeSync(1, bytes, written, bytes.length - written);
    } catch (error) {
      if (error.code !== "EAGAIN") {
        throw error;
      }
    }
  }
}

function writeGathered() {
  writeAll(gathered.subarray(0, gatheredLength));
  gatheredLength = 0;
}

const terminal = {
  take(capacity) {
    if (readAhead !== null) {
      const typed = readAhead.subarray(0, capacity);
      readAhead = typed.length < readAhead.length ? readAhead.subarray(typed.length) : null;
      return typed;
    }
    if (inputEnded) {
      return null;
    }
    const got = readSome(capacity);
    if (got === 0) {
      inputEnded = true;
      return null;
    }
    return got < 0 ? chunk.subarray(0, 0) : chunk.subarray(0, got);
  },
  typed() {
    writeGathered();
    return new Promise((resolve, reject) => {
      fs.read(0, Buffer.alloc(chunk.length), 0, chunk.length, null, (error, got, buffer) => {
        if (error) {
          reject(error);
          return;
        }
        if (got === 0) {
          inputEnded = true;
        } else {
          readAhead = buffer.subarray(0, got);
        }
        resolve();
      });
    });
  },
  show(bytes) {
    if (gatheredLength + bytes.length > gathered.length) {
      writeGathered();
    }
    if (bytes.length > gathered.length) {
      writeAll(bytes);
    } else {
      gathered.set(bytes, gatheredLength);
      gatheredLength += bytes.length;
    }
  },
  ended(status) {
    writeGathered();
    process.exitCode = status;
  },
};

// Given always: left out, Emscripten would hand the program node's own arguments instead.
createProgram({ terminal, arguments: process.argv.slice(3) });
