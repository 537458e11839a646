// The one rule by which the page finds the working in what the programs write: a line of working
// begins with four blanks, and no other line does.
export const workingIndent = "    ";
export const isWorkingLine = (line) => line.startsWith(workingIndent);
