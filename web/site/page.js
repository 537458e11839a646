// The page's terminal: runs one program's WebAssembly module and holds its dialogue as a
// terminal would. What the program writes is shown as text exactly as written; each answer is
// shown where the program takes it, after the prompt, followed by a line break.
"use strict";

const programs = {
  numconv:
    "numconv asks for two bases and a number, warns about bases above ten, and writes the " +
    "number's digits in the second base.",
  decbin: "decbin asks for a decimal number and writes the binary digits of its whole part.",
};
const requested = new URLSearchParams(window.location.search).get("program");
const programName = Object.hasOwn(programs, requested) ? requested : "numconv";

const body = document.body;
const terminalBox = document.getElementById("terminal");
const transcript = document.getElementById("transcript");
const answer = document.getElementById("answer");
const endButton = document.getElementById("end-input");
const againButton = document.getElementById("start-again");
const statusLine = document.getElementById("status");

// Answers given in this page, oldest first, for Up and Down; kept in memory only.
const history = [];
let recalled = history.length;
let draft = "";

const encoder = new TextEncoder();
const nothingTyped = new Uint8Array(0);

// The status line is read out by screen readers when it changes, so it says only what the
// transcript does not: that the program runs, and how it ended.
function setState(state, message) {
  body.dataset.state = state;
  if (statusLine.textContent !== message) {
    statusLine.textContent = message;
  }
}

function showText(text) {
  if (text.length > 0) {
    transcript.append(document.createTextNode(text));
    answer.scrollIntoView({ block: "nearest" });
  }
}

// One run of the program: the lines sent to it that it has not taken yet, and its output.
class Session {
  constructor() {
    this.sent = [];
    this.taking = null;
    this.inputEnded = false;
    this.wake = null;
    this.decoder = new TextDecoder();
  }

  // An answer (a line with its line break, or the last text before the end of the input).
  send(text) {
    this.sent.push(text);
    setState("running", `${programName} is running.`);
    this.wakeProgram();
  }

  endInput() {
    this.inputEnded = true;
    setState("running", `${programName} is running.`);
    this.wakeProgram();
  }

  wakeProgram() {
    if (this.wake !== null) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  }

  // The terminal the module talks to (see web/page_streams.hpp). A line joins the transcript
  // when the program takes it, so that answers sent ahead each stand after their own prompt.
  terminal() {
    return {
      take: (capacity) => {
        if (this.taking === null) {
          if (this.sent.length > 0) {
            const line = this.sent.shift();
            showText(line);
            this.taking = encoder.encode(line);
          } else {
            return this.inputEnded ? null : nothingTyped;
          }
        }
        const piece = this.taking.subarray(0, capacity);
        this.taking = piece.length < this.taking.length ? this.taking.subarray(piece.length) : null;
        return piece;
      },
      typed: () => {
        setState("waiting", `${programName} is running.`);
        return new Promise((resolve) => {
          this.wake = resolve;
        });
      },
      show: (bytes) => showText(this.decoder.decode(bytes, { stream: true })),
      ended: (status) => {
        showText(this.decoder.decode());
        setState("ended", `${programName} has ended (exit status ${status}).`);
        againButton.hidden = false;
        againButton.focus();
      },
    };
  }
}

let session = null;

function start() {
  transcript.textContent = "";
  answer.value = "";
  againButton.hidden = true;
  session = new Session();
  setState("running", `${programName} is running.`);
  window
    .createProgram({ terminal: session.terminal() })
    .catch(() => setState("ended", `${programName} could not be started in this browser.`));
  answer.focus();
}

function remember(line) {
  if (line.trim() !== "") {
    history.push(line);
  }
  recalled = history.length;
  draft = "";
}

function sendLine(line) {
  remember(line);
  session.send(`${line}\n`);
}

// Ends the input as Ctrl-D does at a terminal; text typed but not yet sent goes first.
function endInput() {
  if (answer.value !== "") {
    remember(answer.value);
    session.send(answer.value);
    answer.value = "";
  }
  session.endInput();
  fitAnswer();
}

function recall(step) {
  const next = recalled + step;
  if (next < 0 || next > history.length) {
    return;
  }
  if (recalled === history.length) {
    draft = answer.value;
  }
  recalled = next;
  answer.value = recalled === history.length ? draft : history[recalled];
  answer.setSelectionRange(answer.value.length, answer.value.length);
  fitAnswer();
}

// The answer field is as wide as what is typed in it, so it reads as the rest of the line.
function fitAnswer() {
  answer.size = Math.max(2, answer.value.length + 1);
}

answer.addEventListener("keydown", (event) => {
  if (session === null || body.dataset.state === "ended" || event.isComposing) {
    return;
  }
  if (event.key === "Enter") {
    event.preventDefault();
    const line = answer.value;
    answer.value = "";
    fitAnswer();
    sendLine(line);
  } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
    event.preventDefault();
    recall(event.key === "ArrowUp" ? -1 : 1);
  } else if (event.ctrlKey && !event.altKey && !event.metaKey && event.key.toLowerCase() === "d") {
    event.preventDefault();
    if (answer.value === "") {
      endInput();
    }
  }
});

// Pasted text is taken as typed: each line break in it sends the line before it.
answer.addEventListener("paste", (event) => {
  if (session === null || body.dataset.state === "ended") {
    return;
  }
  event.preventDefault();
  const pasted = event.clipboardData.getData("text/plain").replace(/\r\n?/g, "\n");
  const before = answer.value.slice(0, answer.selectionStart);
  const after = answer.value.slice(answer.selectionEnd);
  const lines = (before + pasted).split("\n");
  const unfinished = lines.pop();
  for (const line of lines) {
    sendLine(line);
  }
  answer.value = unfinished + after;
  answer.setSelectionRange(unfinished.length, unfinished.length);
  fitAnswer();
});

answer.addEventListener("input", fitAnswer);
terminalBox.addEventListener("click", () => {
  if (window.getSelection().isCollapsed && body.dataset.state !== "ended") {
    answer.focus();
  }
});
endButton.addEventListener("click", () => {
  if (session === null || body.dataset.state === "ended") {
    return;
  }
  endInput();
  answer.focus();
});
againButton.addEventListener("click", start);

document.title = `${programName} · numconv-tools`;
document.getElementById("about").textContent = programs[programName];
document.getElementById(`link-${programName}`).setAttribute("aria-current", "page");

const script = document.createElement("script");
script.src = `${programName}.js`;
script.addEventListener("load", start);
script.addEventListener("error", () => setState("ended", `${programName}.js could not be loaded.`));
document.head.append(script);
