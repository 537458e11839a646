// One run of a program: the lines sent to it that it has not taken yet, its output, and its state:
// running, waiting for an answer, ended, or not started at all. The program talks to it through
// the terminal object the module is given (see web/page_streams.hpp).
import { Screen } from "./screen.mjs";

const encoder = new TextEncoder();
const nothingTyped = new Uint8Array(0);

// The program's command line: --explain, or a practice's --practice[=KINDS], --seed=N and
// --questions=N.
function argumentsOf({ explain, practice }) {
  if (practice === null) {
    return explain ? ["--explain"] : [];
  }
  const { kinds, seed, questions } = practice;
  return [
    kinds.length === 0 ? "--practice" : `--practice=${kinds.join(",")}`,
    `--seed=${seed}`,
    ...(questions === null ? [] : [`--questions=${questions}`]),
  ];
}

export class Session {
  // `explain` says whether the program shows the working; `practice`, null or { kinds (none for
  // every kind), seed, questions (null for no end) }, that it sets practice questions instead.
  // `changed()` is told each time the session has output or a state not yet on the screen.
  constructor(name, { explain, practice }, { changed }) {
    this.name = name;
    this.explain = explain;
    this.practice = practice;
    this.changed = changed;
    this.screen = new Screen();
    // Lines sent and not yet taken: from `nextSent` on. A queue emptied from its front by shift()
    // costs a copy of the rest for each line once it is long (a paste of many thousand lines).
    this.sent = [];
    this.nextSent = 0;
    // Every answer sent, taken or not, for a link to them.
    this.allSent = [];
    this.taking = null;
    this.inputEnded = false;
    this.wake = null;
    this.decoder = new TextDecoder();
    // "running", "waiting" (for an answer), "ended" (with its exit status) or "unstartable".
    this.state = "running";
    this.status = null;
  }

  // Whether answers sent are still for the program to take.
  takesAnswers() {
    return this.state === "running" || this.state === "waiting";
  }

  // Runs the program with `factory`, the module factory its script gave.
  run(factory) {
    factory({
      terminal: this.terminal(),
      arguments: argumentsOf(this),
    }).catch(() => {
      this.state = "unstartable";
      this.changed();
    });
  }

  // An answer (a line with its line break, or the last text before the end of the input).
  send(text) {
    this.sent.push(text);
    this.allSent.push(text);
    this.resumeProgram();
  }

  // What the session was sent, as a link to its answers takes it.
  answers() {
    return { sent: this.allSent.join(""), ended: this.inputEnded };
  }

  endInput() {
    this.inputEnded = true;
    this.resumeProgram();
  }

  resumeProgram() {
    if (this.state === "waiting") {
      this.state = "running";
    }
    if (this.wake !== null) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  }

  show(text) {
    this.screen.add(text);
    this.changed();
  }

  // A line joins the transcript when the program takes it, so that answers sent ahead each stand
  // after their own prompt.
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
        this.state = "waiting";
        this.changed();
        return new Promise((resolve) => {
          this.wake = resolve;
        });
      },
      show: (bytes) => this.show(this.decoder.decode(bytes, { stream: true })),
      ended: (status) => {
        this.state = "ended";
        this.status = status;
        this.show(this.decoder.decode());
      },
    };
  }
}
