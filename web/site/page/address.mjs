// What the page's address says: which program runs, and whether it shows the working or sets
// practice questions, of which kinds and how many.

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

// `?practice` asks for a practice of every kind the program sets, `?practice=KIND,KIND` of those
// kinds, as the program names them; `questions=N`, from 1 to `mostQuestions`, ends it after N
// questions. Gives null for no practice, else { kinds (none for every kind), questions (null for
// no end) }.
export const mostQuestions = 9999;
export function practiceAskedIn(place) {
  const kinds = place.searchParams.get("practice");
  if (kinds === null) {
    return null;
  }
  const questions = place.searchParams.get("questions") ?? "";
  return {
    kinds: kinds.split(",").filter((kind) => kind !== ""),
    questions:
      /^[1-9][0-9]*$/.test(questions) && Number(questions) <= mostQuestions
        ? Number(questions)
        : null,
  };
}

// Writes into `query` (URLSearchParams) the practice chosen, or none.
function sayPractice(query, practice) {
  if (practice === null) {
    query.delete("practice");
    query.delete("questions");
    return;
  }
  query.set("practice", practice.kinds.join(","));
  if (practice.questions === null) {
    query.delete("questions");
  } else {
    query.set("questions", String(practice.questions));
  }
}

// The query of a link to `name`, with the working or without, or with a practice (which shows the
// working of each wrong answer, and never the working box's).
export function queryOf(name, explain, practice = null) {
  const query = new URLSearchParams({ program: name });
  if (explain && practice === null) {
    query.set("explain", "1");
  }
  sayPractice(query, practice);
  return `?${query}`;
}

// `place` (a URL, changed) made to say that `program` runs, with the working or without, or with
// `practice`. Its other parameters stay; a program the page does not know goes, which would only
// mislead a shared link.
export function sayInAddress(place, program, explain, practice = null) {
  if (programOf(place) !== program) {
    place.searchParams.set("program", program);
  } else if (place.searchParams.get("program") !== program) {
    place.searchParams.delete("program");
  }
  if (explain && practice === null) {
    place.searchParams.set("explain", "1");
  } else {
    place.searchParams.delete("explain");
  }
  sayPractice(place.searchParams, practice);
}
