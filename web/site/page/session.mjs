// One run of a program: the lines sent to it that it has not taken yet, its output, and whether
// it waits or has ended, which the page shows together with the output. The program talks to it
// through the terminal object the module is given (see web/page_streams.hpp).
import { Screen } from "./screen.mjs";

const encoder = new TextEncoder();
const nothingTyped = new Uint8Array(0);

export class Session {
  // `explain` says whether the program shows the working; `page` hears when the session runs
  // again and when it has something to show.
  constructor(name, explain, page) {
    this.name = name;
    this.explain = explain;
    this.page = page;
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
    this.settled = null;
    this.status = null;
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
    this.settled = null;
    this.page.sessionRunning(this);
    if (this.wake !== null) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  }

  show(text) {
    this.screen.add(text);
    this.page.showSoon(this);
  }

  // Brings the screen up to date; gives the text added and the state it leads to: "waiting",
  // "ended", or null while the program runs.
  update() {
    const added = this.screen.update();
    const settled = this.settled;
    this.settled = null;
    return { added, settled };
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
        this.settled = "waiting";
        this.page.showSoon(this);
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
