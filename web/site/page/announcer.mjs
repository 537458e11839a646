// What screen readers hear of the transcript: each update's new text, read out from a live region
// of its own, since the transcript is a log they read at leisure.

import { verdictSaid } from "./practice_text.mjs";
import { isWorkingLine } from "./working_lines.mjs";

// Output that comes in one burst (a paste of many answers, a very long answer) is read out only
// as its last lines, and at most the last characters of those, after a count of the lines before
// them, which stay in the transcript. Empty lines are neither said nor counted.
const spokenLines = 8;
const spokenLength = 2000;
// The last few announcements stay in the spoken region; older ones are dropped unannounced.
const spokenKept = 3;

// A line of blanks, or none, holds nothing to hear.
const holdsText = (line) => line.trim() !== "";
const linesCounted = (count) => (count === 1 ? "1 line" : `${count} lines`);

// The lines said of `text`: each that holds text, each run of working as how many lines it holds,
// so that the answer line before it is heard first and the working does not drown it.
export function linesSaid(text) {
  const said = [];
  let working = 0;
  const sayWorking = () => {
    if (working > 0) {
      said.push(`${linesCounted(working)} of working ${working === 1 ? "follows" : "follow"}.`);
      working = 0;
    }
  };
  for (const line of text.split("\n")) {
    if (holdsText(line) && isWorkingLine(line)) {
      working += 1;
    } else {
      sayWorking();
      if (holdsText(line)) {
        said.push(line);
      }
    }
  }
  sayWorking();
  return said;
}

// What is read out for `text`, newly added to the transcript: the working as a count of its
// lines; a long burst by its end.
export function spokenText(text) {
  const lines = linesSaid(text);
  let words = lines.slice(-spokenLines).join("\n");
  if (words.length > spokenLength) {
    words = `…${words.slice(-spokenLength)}`;
  }
  if (lines.length > spokenLines) {
    words = `${linesCounted(lines.length - spokenLines)}, then: ${words}`;
  }
  return words;
}

// What is read out for `text`, newly added to a practice's transcript: the verdict on the last
// answer first, in one short sentence, then what follows it (the mistake named, the working as a
// count of its lines, the next question), as spokenText() says it. The lines before the verdict,
// the answer typed among them, are not said again.
export function spokenInPractice(text) {
  const lines = text.split("\n");
  let verdictLine = lines.length - 1;
  while (verdictLine >= 0 && verdictSaid(lines[verdictLine]) === null) {
    verdictLine -= 1;
  }
  if (verdictLine < 0) {
    return spokenText(text);
  }
  const after = spokenText(lines.slice(verdictLine + 1).join("\n"));
  const verdict = verdictSaid(lines[verdictLine]);
  return after === "" ? verdict : `${verdict}\n${after}`;
}

export class Announcer {
  constructor(region) {
    this.region = region;
  }

  // Reads out `text`, new in the transcript of a practice if `practice`.
  say(text, practice = false) {
    const words = practice ? spokenInPractice(text) : spokenText(text);
    if (words.trim() === "") {
      return;
    }
    const said = document.createElement("p");
    said.textContent = words;
    this.region.append(said);
    while (this.region.childElementCount > spokenKept) {
      this.region.firstElementChild.remove();
    }
  }
}
