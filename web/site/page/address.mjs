// What the page's address says: which program runs, and whether it shows the working.

export const programs = {
  numconv:
    "numconv asks for two bases and a number, warns about bases above ten, and writes the " +
    "number's digits in the second base.",
  decbin: "decbin asks for a decimal number and writes the binary digits of its whole part.",
};
export const programNames = Object.keys(programs);

export const programOf = (place) => {
  const requested = place.searchParams.get("program");
  return Object.hasOwn(programs, requested) ? requested : "numconv";
};

// `?explain=1`, `true`, `yes`, `on`, and a bare `?explain`, show the working.
const explainWords = ["", "1", "true", "yes", "on"];
export const explainAskedIn = (place) =>
  explainWords.includes(place.searchParams.get("explain")?.toLowerCase());

// The query of a link to `name`, with the working or without.
export function queryOf(name, explain) {
  const query = new URLSearchParams({ program: name });
  if (explain) {
    query.set("explain", "1");
  }
  return `?${query}`;
}

// `place` (a URL, changed) made to say that `program` runs, with the working or without. Its other
// parameters stay; a program the page does not know goes, which would only mislead a shared link.
export function sayInAddress(place, program, explain) {
  if (programOf(place) !== program) {
    place.searchParams.set("program", program);
  } else if (place.searchParams.get("program") !== program) {
    place.searchParams.delete("program");
  }
  if (explain) {
    place.searchParams.set("explain", "1");
  } else {
    place.searchParams.delete("explain");
  }
}
