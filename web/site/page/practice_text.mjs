// The rules by which the page finds, in what a program's practice writes, the verdict on an answer
// and the summary at the end: a verdict is a line that begins with "Right: " or "Not right: ", and
// the summary begins with a line that begins with "Practice done: " and runs to the end. The page
// reads them out and copies them; it styles nothing by them.

const right = "Right: ";
const notRight = "Not right: ";
const summaryStart = "Practice done: ";

// What is said of the verdict `line`, in one short sentence: "Right." for a right answer, else
// the line's first sentence ("Not right: 13 is 1101 in base 2, not 1011."); null for a line that
// is no verdict.
export function verdictSaid(line) {
  if (line.startsWith(right)) {
    return "Right.";
  }
  if (!line.startsWith(notRight)) {
    return null;
  }
  const sentenceEnd = line.indexOf(". ");
  return sentenceEnd < 0 ? line : line.slice(0, sentenceEnd + 1);
}

// The summary at the end of `text`, a practice's transcript, as the program wrote it; null where
// it holds none.
export function summaryIn(text) {
  // Where the summary's line starts in `text`: its line break's place in the text after one.
  const start = `\n${text}`.lastIndexOf(`\n${summaryStart}`);
  return start < 0 ? null : text.slice(start);
}
