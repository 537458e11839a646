// What screen readers hear of the transcript: each update's new text, read out from a live region
// of its own, since the transcript is a log they read at leisure.

// Output that comes in one burst (a paste of many answers, a very long answer) is read out only
// as its last lines, and at most the last characters of those, after a count of the lines before
// them, which stay in the transcript.
const spokenLines = 8;
const spokenLength = 2000;
// The last few announcements stay in the spoken region; older ones are dropped unannounced.
const spokenKept = 3;

// A line of working begins with four blanks, and no other line does.
const isWorking = (line) => line.startsWith("    ");

// Each run of working lines said as how many lines it holds, so that the answer line before it is
// heard first and the working does not drown it.
export function workingCounted(text) {
  const said = [];
  let working = 0;
  const sayWorking = () => {
    if (working > 0) {
      said.push(
        working === 1 ? "1 line of working follows." : `${working} lines of working follow.`,
      );
      working = 0;
    }
  };
  for (const line of text.split("\n")) {
    if (isWorking(line)) {
      working += 1;
    } else {
      sayWorking();
      said.push(line);
    }
  }
  sayWorking();
  return said.join("\n");
}

// What is read out for `text`, newly added to the transcript: the working as a count of its
// lines; a long burst by its end.
export function spokenText(text) {
  const lines = workingCounted(text).split("\n");
  let words = lines.slice(-spokenLines).join("\n");
  if (words.length > spokenLength) {
    words = `…${words.slice(-spokenLength)}`;
  }
  if (lines.length > spokenLines) {
    words = `${lines.length - spokenLines} lines, then: ${words}`;
  }
  return words;
}

export class Announcer {
  constructor(region) {
    this.region = region;
  }

  say(text) {
    const words = spokenText(text);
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
