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

export const explainAskedIn = (place) => place.searchParams.get("explain") === "1";

// The query of a link to `name`, with the working or without.
export function queryOf(name, explain) {
  const query = new URLSearchParams({ program: name });
  if (explain) {
    query.set("explain", "1");
  }
  return `?${query}`;
}

// `place` saying whether the working is shown.
export function withExplain(place, explain) {
  if (explain) {
    place.searchParams.set("explain", "1");
  } else {
    place.searchParams.delete("explain");
  }
}
