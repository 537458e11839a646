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
    // The last block: its element, its text node unless it holds working, and its length.
    this.block = null;
    this.blockText = null;
    this.blockLength = 0;
    this.blockWorking = false;
    this.pending = "";
  }

  add(text) {
    this.pending += text;
  }

  // The text on the screen, as the program wrote it with the answers it took.
  text() {
    return this.element.textContent;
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

  // Extends the last block up to about blockSize characters, and goes on in new blocks, each of
  // whole lines; a line longer than that has a block to itself.
  addRun(lines, from, to, working) {
    while (from < to) {
      if (this.block === null || this.blockLength >= blockSize || this.blockWorking !== working) {
        this.startBlock(working);
      }
      let end = lines.lastIndexOf("\n", Math.min(from + blockSize - this.blockLength, to) - 1) + 1;
      if (end <= from && this.blockLength > 0) {
        this.startBlock(working);
        continue;
      }
      if (end <= from) {
        end = lines.indexOf("\n", from) + 1;
      }
      if (working) {
        appendWorking(this.block, lines.slice(from, end));
      } else {
        this.blockText.appendData(lines.slice(from, end));
      }
      this.blockLength += end - from;
      from = end;
    }
  }

  startBlock(working) {
    this.block = document.createElement("div");
    this.block.className = working ? "lines working" : "lines";
    this.blockText = working ? null : document.createTextNode("");
    this.blockLength = 0;
    this.blockWorking = working;
    if (!working) {
      this.block.append(this.blockText);
    }
    this.line.before(this.block);
  }

  // The line before the working is the answer it explains: it stands apart, to be found at a
  // glance among the working.
  setAnswerLineApart() {
    const text = this.blockText.data;
    const start = text.lastIndexOf("\n", text.length - 2) + 1;
    const element = document.createElement("div");
    element.className = "answer-line";
    element.textContent = text.slice(start);
    this.blockText.deleteData(start, text.length - start);
    this.blockLength = start;
    this.line.before(element);
  }
}

// Blanks where a line of working must not break (white-space: pre): its indent, which stays with
// its first word, and the blank before its last word, which never stands alone on a row.
function keptBlanks(blanks) {
  const kept = document.createElement("span");
  kept.className = "kept";
  kept.textContent = blanks;
  return kept;
}

// Appends whole lines of working to `block`, each as the program wrote it, its text in nodes apart
// only around the blanks kept from breaking: a line that wraps goes on under its own text,
// neither after a row of blanks nor leaving its last word alone.
function appendWorking(block, lines) {
  for (let from = 0; from < lines.length;) {
    const end = lines.indexOf("\n", from) + 1;
    const text = lines.slice(from + workingIndent.length, end - 1);
    const lastBlank = text.lastIndexOf(" ");
    if (lastBlank > 0 && lastBlank < text.length - 1) {
      block.append(
        keptBlanks(workingIndent),
        text.slice(0, lastBlank),
        keptBlanks(" "),
        `${text.slice(lastBlank + 1)}\n`,
      );
    } else {
      block.append(keptBlanks(workingIndent), `${text}\n`);
    }
    from = end;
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
