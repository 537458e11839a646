// One session's text on the screen: its finished lines in blocks of their own, whose layout the
// rest of the page cannot disturb, and its last, unfinished line (the prompt) inline, with the
// answer field right after it. Text arrives in pieces and reaches the screen once a frame.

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
