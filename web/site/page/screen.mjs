// One session's text on the screen: its finished lines in blocks of their own, whose layout the
// rest of the page cannot disturb, and its last, unfinished line (the prompt) inline, with the
// answer field right after it. Text arrives in pieces and reaches the screen once a frame.

import { workingIndent } from "./working_lines.mjs";

// Finished lines are kept in blocks of about this many characters: new text lays out again only
// the last block, and the blocks before it keep their layout.
const blockSize = 16384;

export class Screen {
  constructor() {
    this.element = document.createElement("div");
    this.element.className = "session";
    this.line = document.createElement("span");
    this.line.className = "line";
    this.lineText = document.createTextNode("");
    this.line.append(this.lineText);
    this.element.append(this.line);
    this.block = null;
    this.blockWorking = false;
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

  // Adds finished lines to the blocks, each run of working lines in blocks of its own.
  addFinished(lines) {
    let from = 0;
    while (from < lines.length) {
      const working = isWorkingAt(lines, from);
      const to = working ? endOfWorking(lines, from) : startOfWorking(lines, from);
      if (working && this.block !== null && !this.blockWorking) {
        this.setAnswerLineApart();
      }
      this.addRun(lines, from, to, working);
      from = to;
    }
  }

  // Extends the last block's text up to about blockSize characters, and goes on in new blocks,
  // each of whole lines; a line longer than that has a block to itself.
  addRun(lines, from, to, working) {
    while (from < to) {
      if (this.block === null || this.block.length >= blockSize || this.blockWorking !== working) {
        this.startBlock(working);
      }
      let end = lines.lastIndexOf("\n", Math.min(from + blockSize - this.block.length, to) - 1) + 1;
      if (end <= from && this.block.length > 0) {
        this.startBlock(working);
        continue;
      }
      if (end <= from) {
        end = lines.indexOf("\n", from) + 1;
      }
      this.block.appendData(lines.slice(from, end));
      from = end;
    }
  }

  startBlock(working) {
    const element = document.createElement("div");
    element.className = working ? "lines working" : "lines";
    this.block = document.createTextNode("");
    this.blockWorking = working;
    element.append(this.block);
    this.line.before(element);
  }

  // The line before the working is the answer it explains: it stands apart, to be found at a
  // glance among the working.
  setAnswerLineApart() {
    const text = this.block.data;
    const start = text.lastIndexOf("\n", text.length - 2) + 1;
    const element = document.createElement("div");
    element.className = "answer-line";
    element.textContent = text.slice(start);
    this.block.deleteData(start, text.length - start);
    this.line.before(element);
  }
}

const isWorkingAt = (lines, from) => lines.startsWith(workingIndent, from);

// Where the run of working lines that starts at `from` ends: past the last of them.
function endOfWorking(lines, from) {
  let end = from;
  while (end < lines.length && isWorkingAt(lines, end)) {
    end = lines.indexOf("\n", end) + 1;
  }
  return end;
}

// Where the next line of working after `from` starts, or the end of the lines.
function startOfWorking(lines, from) {
  const lineEnd = lines.indexOf(`\n${workingIndent}`, from);
  return lineEnd < 0 ? lines.length : lineEnd + 1;
}
