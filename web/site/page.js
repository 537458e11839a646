// The page's terminal: runs one program's WebAssembly module and holds its dialogue as a
// terminal would. What the program writes is shown as text exactly as written; each answer is
// shown where the program takes it, after the prompt, followed by a line break. Starting again
// keeps what earlier sessions showed, above a separator, as a terminal keeps what scrolled by.
"use strict";

const programs = {
  numconv:
    "numconv asks for two bases and a number, warns about bases above ten, and writes the " +
    "number's digits in the second base.",
  decbin: "decbin asks for a decimal number and writes the binary digits of its whole part.",
};
const address = new URL(window.location.href);
const programOf = (place) => {
  const requested = place.searchParams.get("program");
  return Object.hasOwn(programs, requested) ? requested : "numconv";
};
const explainAskedIn = (place) => place.searchParams.get("explain") === "1";
const linkTo = (name) => document.getElementById(`link-${name}`);
let programName = programOf(address);
// Each program's module factory, once its script has run: every script names its own
// createProgram, so each is kept here as it comes.
const factories = {};

const body = document.body;
const terminalBox = document.getElementById("terminal");
const transcript = document.getElementById("transcript");
const answer = document.getElementById("answer");
const spoken = document.getElementById("spoken");
const endButton = document.getElementById("end-input");
const againButton = document.getElementById("start-again");
const statusLine = document.getElementById("status");
const explainBox = document.getElementById("explain");

// Finished lines are kept in blocks of about this many characters: new text lays out again only
// the last block, and the blocks before it keep their layout.
const blockSize = 16384;
// Output that comes in one burst (a paste of many answers, a very long answer) is read out by
// screen readers only as its last lines, and at most the last characters of those, after a
// count of the lines before them, which stay in the transcript.
const spokenLines = 8;
const spokenLength = 2000;
// The last few announcements stay in the spoken region; older ones are dropped unannounced.
const spokenKept = 3;

// Answers given in this page, oldest first, for Up and Down; kept in memory only. An answer
// recalled and edited keeps its edit until Enter, so that looking at another answer loses no
// typing; the answer being typed is kept as the edit one past the newest.
const history = [];
let recalled = history.length;
const edits = new Map();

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

// Tells screen readers what a frame added to the transcript; a long burst by its end.
function announce(text) {
  const lines = text.split("\n");
  let words = lines.slice(-spokenLines).join("\n");
  if (words.length > spokenLength) {
    words = `…${words.slice(-spokenLength)}`;
  }
  if (lines.length > spokenLines) {
    words = `${lines.length - spokenLines} lines, then: ${words}`;
  }
  if (words.trim() === "") {
    return;
  }
  const said = document.createElement("p");
  said.textContent = words;
  spoken.append(said);
  while (spoken.childElementCount > spokenKept) {
    spoken.firstElementChild.remove();
  }
}

// One session's text on the screen: its finished lines in blocks of their own, whose layout the
// rest of the page cannot disturb, and its last, unfinished line (the prompt) inline, with the
// answer field right after it. Text arrives in pieces and reaches the screen once a frame.
class Screen {
  constructor() {
    this.element = document.createElement("div");
    this.element.className = "session";
    this.line = document.createElement("span");
    this.line.className = "line";
    this.lineText = document.createTextNode("");
    this.line.append(this.lineText);
    this.element.append(this.line);
    this.block = null;
    this.pending = "";
  }

  add(text) {
    this.pending += text;
  }

  // Shows what was added since the last frame, and gives it.
  update() {
    const added = this.pending;
    this.pending = "";
    const lineEnd = added.lastIndexOf("\n");
    if (lineEnd < 0) {
      this.lineText.appendData(added);
    } else {
      this.addFinished(this.lineText.data + added.slice(0, lineEnd + 1));
      this.lineText.data = added.slice(lineEnd + 1);
    }
    return added;
  }

  // Extends the last block's text up to about blockSize characters, and goes on in new blocks,
  // each of whole lines; a line longer than that has a block to itself.
  addFinished(lines) {
    let from = 0;
    while (from < lines.length) {
      if (this.block === null || this.block.length >= blockSize) {
        this.startBlock();
      }
      let to = lines.lastIndexOf("\n", from + blockSize - this.block.length - 1) + 1;
      if (to <= from && this.block.length > 0) {
        this.startBlock();
        continue;
      }
      if (to <= from) {
        to = lines.indexOf("\n", from) + 1;
      }
      this.block.appendData(lines.slice(from, to));
      from = to;
    }
  }

  startBlock() {
    const element = document.createElement("div");
    element.className = "lines";
    this.block = document.createTextNode("");
    element.append(this.block);
    this.line.before(element);
  }
}

// One run of the program: the lines sent to it that it has not taken yet, its output, and
// whether it waits or has ended, which the page shows together with the output.
class Session {
  constructor() {
    this.name = programName;
    this.screen = new Screen();
    // Lines sent and not yet taken: from `nextSent` on. A queue emptied from its front by shift()
    // costs a copy of the rest for each line once it is long (a paste of many thousand lines).
    this.sent = [];
    this.nextSent = 0;
    this.taking = null;
    this.inputEnded = false;
    this.wake = null;
    this.decoder = new TextDecoder();
    this.settled = null;
    this.status = null;
  }

  // An answer (a line with its line break, or the last text before the end of the input).
  send(text) {
    this.sent.push(text);
    this.run();
  }

  endInput() {
    this.inputEnded = true;
    this.run();
  }

  run() {
    this.settled = null;
    setState("running", `${this.name} is running.`);
    if (this.wake !== null) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  }

  show(text) {
    this.screen.add(text);
    showSoon(this);
  }

  // Brings the screen up to date: the output, then the state it leads to.
  update() {
    const added = this.screen.update();
    if (added !== "") {
      announce(added);
    }
    const settled = this.settled;
    this.settled = null;
    // A session replaced by a newer one still shows its output above it, but no longer speaks
    // for the page.
    if (this !== session) {
      return;
    }
    if (settled === "waiting") {
      setState("waiting", `${this.name} is running.`);
    } else if (settled === "ended") {
      setState("ended", `${this.name} has ended (exit status ${this.status}).`);
      endButton.disabled = true;
      againButton.hidden = false;
      againButton.focus();
    }
  }

  // The terminal the module talks to (see web/page_streams.hpp). A line joins the transcript
  // when the program takes it, so that answers sent ahead each stand after their own prompt.
  terminal() {
    return {
      take: (capacity) => {
        if (this.taking === null) {
          if (this.nextSent < this.sent.length) {
            const line = this.sent[this.nextSent++];
            if (this.nextSent === this.sent.length) {
              this.sent = [];
              this.nextSent = 0;
            }
            this.show(line);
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
        this.settled = "waiting";
        showSoon(this);
        return new Promise((resolve) => {
          this.wake = resolve;
        });
      },
      show: (bytes) => this.show(this.decoder.decode(bytes, { stream: true })),
      ended: (status) => {
        this.show(this.decoder.decode());
        this.settled = "ended";
        this.status = status;
      },
    };
  }
}

let session = null;
// The sessions with output or a state not yet on the screen.
const unshown = new Set();

// Output reaches the screen once a frame, however many pieces it comes in, and the page
// scrolls to the answer field once: each layout costs what is new, not the whole transcript.
function showSoon(shower) {
  if (unshown.size === 0) {
    window.requestAnimationFrame(() => {
      for (const unshownSession of unshown) {
        unshownSession.update();
      }
      unshown.clear();
      (answer.offsetParent === null ? session.screen.line : answer).scrollIntoView({
        block: "nearest",
      });
    });
  }
  unshown.add(shower);
}

// A new session below the earlier ones, which stay as they were; one that still runs shows
// what it wrote and stops there.
function start() {
  // The program's script is still loading: it starts the program once it is there.
  if (!Object.hasOwn(factories, programName)) {
    return;
  }
  if (session !== null) {
    session.update();
    transcript.append(document.createElement("hr"));
  }
  session = new Session();
  transcript.append(session.screen.element);
  session.screen.element.append(answer);
  answer.value = "";
  recallFromNewest();
  fitAnswer();
  endButton.disabled = false;
  againButton.hidden = true;
  setState("running", `${programName} is running.`);
  const started = session;
  factories[programName]({
    terminal: session.terminal(),
    arguments: explainBox.checked ? ["--explain"] : [],
  }).catch(() => {
    if (started === session) {
      setState("ended", `${started.name} could not be started in this browser.`);
    }
  });
  answer.focus();
}

// Up recalls the newest answer next, as it stands.
function recallFromNewest() {
  recalled = history.length;
  edits.clear();
}

function remember(line) {
  if (line.trim() !== "") {
    history.push(line);
  }
  recallFromNewest();
}

function sendLine(line) {
  remember(line);
  session.send(`${line}\n`);
}

// Ends the input as Ctrl-D does at a terminal without a line editor: text typed but not yet sent
// goes first.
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
  edits.set(recalled, answer.value);
  recalled = next;
  answer.value = edits.get(recalled) ?? history[recalled] ?? "";
  answer.setSelectionRange(answer.value.length, answer.value.length);
  fitAnswer();
}

// The answer field is as wide as what is typed in it, so it reads as the rest of the line.
function fitAnswer() {
  answer.size = Math.max(2, answer.value.length + 1);
}

// Answers go only to the program the page shows, while it still runs: none in the moment between
// its end and the screen showing it, and none while another program's script loads.
const canType = () =>
  session !== null &&
  session.name === programName &&
  session.status === null &&
  body.dataset.state !== "ended";

answer.addEventListener("keydown", (event) => {
  if (!canType() || event.isComposing) {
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
  if (!canType()) {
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
  if (window.getSelection().isCollapsed && canType()) {
    answer.focus();
  }
});
// What is copied from the transcript is its text exactly: the browser would add line breaks
// around the answer field.
terminalBox.addEventListener("copy", (event) => {
  if (event.target !== answer) {
    event.clipboardData.setData("text/plain", window.getSelection().toString());
    event.preventDefault();
  }
});
// The second or third click of a double or triple click began before the program ended and
// the buttons changed: it neither ends the input again nor starts a new session. Nor does its
// press take the focus from the answer field that the first click gave it, so that typing goes
// on there.
const singleClick = (event) => event.detail <= 1;
for (const clickable of [document.querySelector("nav"), document.querySelector(".controls")]) {
  clickable.addEventListener("mousedown", (event) => {
    if (!singleClick(event)) {
      event.preventDefault();
    }
  });
}
endButton.addEventListener("click", (event) => {
  if (!canType() || !singleClick(event)) {
    return;
  }
  endInput();
  answer.focus();
});
againButton.addEventListener("click", (event) => {
  if (singleClick(event)) {
    start();
  }
});

// "Show the working" runs the program with --explain. The address says whether it is checked,
// so that a link to the page can be shared, and so do the links that switch programs.
function showExplainInAddress() {
  for (const name of Object.keys(programs)) {
    const link = new URLSearchParams({ program: name });
    if (explainBox.checked) {
      link.set("explain", "1");
    }
    linkTo(name).href = `?${link}`;
  }
  if (explainBox.checked) {
    address.searchParams.set("explain", "1");
  } else {
    address.searchParams.delete("explain");
  }
  window.history.replaceState(null, "", address);
}

explainBox.checked = explainAskedIn(address);
showExplainInAddress();
explainBox.addEventListener("change", () => {
  showExplainInAddress();
  if (session !== null) {
    start();
  }
});

// The programs whose scripts are being loaded, each once.
const loading = new Set();

// Shows which program the page runs, loads its script the first time, and starts it below the
// sessions before.
function run(name) {
  programName = name;
  document.title = `${name} · numconv-tools`;
  document.getElementById("about").textContent = programs[name];
  for (const other of Object.keys(programs)) {
    linkTo(other).removeAttribute("aria-current");
  }
  linkTo(name).setAttribute("aria-current", "page");
  if (Object.hasOwn(factories, name)) {
    start();
    return;
  }
  setState("loading", `${name} is loading.`);
  if (loading.has(name)) {
    return;
  }
  loading.add(name);
  const script = document.createElement("script");
  script.src = `${name}.js`;
  script.addEventListener("load", () => {
    loading.delete(name);
    factories[name] = window.createProgram;
    if (programName === name) {
      start();
    }
  });
  script.addEventListener("error", () => {
    loading.delete(name);
    if (programName === name) {
      setState("ended", `${name}.js could not be loaded.`);
    }
  });
  document.head.append(script);
}

// The links switch programs in the page, so that the sessions before stay; a link opened in a
// new tab or window opens as any link does.
for (const name of Object.keys(programs)) {
  linkTo(name).addEventListener("click", (event) => {
    if (event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey || event.altKey) {
      return;
    }
    event.preventDefault();
    if (singleClick(event)) {
      address.searchParams.set("program", name);
      window.history.pushState(null, "", address);
      run(name);
    }
  });
}
window.addEventListener("popstate", () => {
  address.href = window.location.href;
  explainBox.checked = explainAskedIn(address);
  showExplainInAddress();
  run(programOf(address));
});

run(programName);
