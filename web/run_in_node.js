// Runs a program's WebAssembly build under node, with standard input and output as its terminal,
// through the same bridge as the page: large reads and writes, as the native programs make.
// What the program writes reaches standard output at the latest when it waits for input. The
// arguments after the script are the program's command line, as the page passes its own. Input
// that cannot be read, or output that cannot be written, ends it as it ends the native program:
// one line on standard error with the system's reason, status 1.
//
//   node run_in_node.js site/numconv.js [--explain] <answers >output
"use strict";
const fs = require("fs");
const path = require("path");

const createProgram = require(path.resolve(process.argv[2]));
const programName = path.basename(process.argv[2], ".js");

// The system's own words, as the native programs report them, for the errors that reading and
// writing standard streams meet; node's words serve for any other.
const reasons = {
  EACCES: "Permission denied",
  EBADF: "Bad file descriptor",
  EFBIG: "File too large",
  EINVAL: "Invalid argument",
  EIO: "Input/output error",
  EISDIR: "Is a directory",
  ENOSPC: "No space left on device",
  EPIPE: "Broken pipe",
};

// node's message for a system error is "CODE: reason, call".
function reasonFor(error) {
  if (typeof error?.code !== "string" || !/^E[A-Z0-9]+$/.test(error.code)) {
    return null;
  }
  const described = /^[A-Z0-9]+: (.*), \w+$/.exec(error.message);
  const reason = reasons[error.code] ?? (described ? described[1] : error.code);
  return reason.charAt(0).toUpperCase() + reason.slice(1);
}

// Ends the program after a failed "read" or "write": what was written before a failed read is
// delivered first, then the report, "numconv: read error: Is a directory", and status 1.
function stop(failure, error) {
  if (failure === "read") {
    writeGathered();
  }
  const reason = reasonFor(error);
  try {
    fs.writeSync(2, `${programName}: ${failure} error${reason ? `: ${reason}` : ""}\n`);
  } finally {
    process.exit(1);
  }
}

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
    stop("read", error);
  }
}

function writeAll(bytes) {
  for (let written = 0; written < bytes.length;) {
    try {
      written += fs.writeSync(1, bytes, written, bytes.length - written);
    } catch (error) {
      if (error.code !== "EAGAIN") {
        stop("write", error);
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
    return new Promise((resolve) => {
      fs.read(0, Buffer.alloc(chunk.length), 0, chunk.length, null, (error, got, buffer) => {
        if (error) {
          stop("read", error);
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
