// The page's terminal: runs one program's WebAssembly module and holds its dialogue as a
// terminal would. What the program writes is shown as text exactly as written; each answer is
// shown where the program takes it, after the prompt, followed by a line break. Starting again
// keeps what earlier sessions showed, above a separator, as a terminal keeps what scrolled by.
// This module joins the page's controls to its state, and links to a session's answers or set of
// questions, and a practice's summary, to the clipboard.
import { programNames } from "./address.mjs";
import { keepForOffline } from "./offline.mjs";
import { PageState } from "./page_state.mjs";
import { answersLinkSaid, setLinkSaid } from "./page_view.mjs";
import { answersCounted, linkTo } from "./session_link.mjs";
import { setLinkTo } from "./set_link.mjs";

const byId = (id) => document.getElementById(id);
const elements = {
  body: document.body,
  transcript: byId("transcript"),
  answer: byId("answer"),
  spoken: byId("spoken"),
  endButton: byId("end-input"),
  checkButton: byId("check"),
  againButton: byId("start-again"),
  linkButton: byId("make-link"),
  setLinkButton: byId("make-set-link"),
  summaryButton: byId("copy-summary"),
  status: byId("status"),
  about: byId("about"),
  linkNote: byId("link-note"),
  setNote: byId("set-note"),
  linkAddress: byId("session-link"),
  linkMessage: byId("link-message"),
  summaryField: byId("summary"),
  explainOption: byId("explain-option"),
  explainBox: byId("explain"),
  practiceOption: byId("practice-option"),
  practiceBox: byId("practice"),
  practiceChoice: byId("practice-choice"),
  kindsList: byId("practice-kinds"),
  questionsField: byId("questions"),
  links: Object.fromEntries(programNames.map((name) => [name, byId(`link-${name}`)])),
};
const { answer, endButton, checkButton, againButton, explainBox, practiceBox } = elements;
const { linkButton, setLinkButton, summaryButton, kindsList, questionsField } = elements;
const terminalBox = byId("terminal");
const page = new PageState(elements);

// The answer field is as wide as what is typed in it, so it reads as the rest of the line.
function fitAnswer() {
  answer.size = Math.max(2, answer.value.length + 1);
}

// Puts `text` in the answer field, the caret at `caret`.
function putAnswer(text, caret = text.length) {
  answer.value = text;
  answer.setSelectionRange(caret, caret);
  fitAnswer();
}

// What the answer field holds, taken out of it to be sent: the one way it is emptied. A new
// session keeps an answer half typed, as a terminal keeps what is typed ahead.
function takeAnswer() {
  const text = answer.value;
  putAnswer("");
  return text;
}

function recallAnswer(direction) {
  const recalled = page.recalled(direction, answer.value);
  if (recalled !== null) {
    putAnswer(recalled);
  }
}

answer.addEventListener("keydown", (event) => {
  if (!page.canType() || event.isComposing) {
    return;
  }
  if (event.key === "Enter") {
    event.preventDefault();
    page.sendLine(takeAnswer());
  } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
    event.preventDefault();
    recallAnswer(event.key === "ArrowUp" ? -1 : 1);
  } else if (event.ctrlKey && !event.altKey && !event.metaKey && event.key.toLowerCase() === "d") {
    event.preventDefault();
    if (answer.value === "") {
      page.endInput("");
    }
  }
});

// Pasted text is taken as typed: each line break in it sends the line before it.
answer.addEventListener("paste", (event) => {
  if (!page.canType()) {
    return;
  }
  event.preventDefault();
  const pasted = event.clipboardData.getData("text/plain").replace(/\r\n?/g, "\n");
  const before = answer.value.slice(0, answer.selectionStart);
  const after = answer.value.slice(answer.selectionEnd);
  const lines = (before + pasted).split("\n");
  const unfinished = lines.pop();
  for (const line of lines) {
    page.sendLine(line);
  }
  putAnswer(unfinished + after, unfinished.length);
});

answer.addEventListener("input", fitAnswer);
terminalBox.addEventListener("click", () => {
  if (window.getSelection().isCollapsed && page.canType()) {
    answer.focus();
  }
});
// What is copied from the transcript is its text exactly: the browser would add line breaks
// around the answer field.
terminalBox.addEventListener("copy", (event) => {
  if (event.target !== answer) {
    event.clipboardData.setData("text/plain", window.getSelection().toString());
    event.preventDefault();
  }
});
// The second or third click of a double or triple click began before the program ended and
// the buttons changed: it neither ends the input again nor starts a new session. Nor does its
// press take the focus from the answer field that the first click gave it, so that typing goes
// on there.
const singleClick = (event) => event.detail <= 1;
for (const clickable of [document.querySelector("nav"), document.querySelector(".controls")]) {
  clickable.addEventListener("mousedown", (event) => {
    if (!singleClick(event)) {
      event.preventDefault();
    }
  });
}
endButton.addEventListener("click", (event) => {
  if (!page.canType() || !singleClick(event)) {
    return;
  }
  page.endInput(takeAnswer());
  answer.focus();
});
// Check sends the answer as Enter does, and the typing goes on in the answer field.
checkButton.addEventListener("click", (event) => {
  if (!page.canType() || !singleClick(event)) {
    return;
  }
  page.sendLine(takeAnswer());
  answer.focus();
});
againButton.addEventListener("click", (event) => {
  if (singleClick(event)) {
    page.start();
  }
});

// A link to the answers sent in the session shown, on the clipboard and on the page; the text half
// typed in the answer field is not sent, and not in the link.
const copied = (text) =>
  navigator.clipboard?.writeText(text).then(
    () => true,
    () => false,
  ) ?? Promise.resolve(false);
linkButton.addEventListener("click", async (event) => {
  const shown = page.sessionShown();
  if (shown === null || !singleClick(event)) {
    return;
  }
  const { link, refused } = linkTo(new URL(window.location.href), shown);
  if (link === undefined) {
    page.linkRefused(refused);
    return;
  }
  page.linkMade(link, "Link to these answers");
  page.linkCopied(link, answersLinkSaid(answersCounted(shown.answers.sent)), await copied(link));
});

// A link to the practice shown: its kinds, how many questions and its seed.
setLinkButton.addEventListener("click", async (event) => {
  const shown = page.sessionShown();
  if (shown?.practice == null || !singleClick(event)) {
    return;
  }
  const link = setLinkTo(new URL(window.location.href), {
    program: shown.program,
    practice: shown.practice,
    seed: shown.practice.seed,
  });
  page.linkMade(link, "Link to this set");
  page.linkCopied(link, setLinkSaid, await copied(link));
});

// The summary of the practice that ended, as the program wrote it.
summaryButton.addEventListener("click", async (event) => {
  const summary = page.summaryShown();
  if (summary === null || !singleClick(event)) {
    return;
  }
  page.summaryMade(summary);
  page.summaryCopied(summary, await copied(summary));
});

// "Show the working" runs the program again with --explain, or without.
explainBox.addEventListener("change", () => page.chooseWorking(explainBox.checked));

// "Practice" runs the program again setting questions, or not: of the kinds chosen (every kind
// when none is), and as many as chosen (no end when none is).
function practiceChosen() {
  const boxes = [...kindsList.querySelectorAll("input")];
  const kinds = boxes.filter((box) => box.checked).map((box) => box.value);
  return {
    kinds: kinds.length === boxes.length ? [] : kinds,
    questions:
      questionsField.value !== "" && questionsField.validity.valid
        ? Number(questionsField.value)
        : null,
  };
}
practiceBox.addEventListener("change", () =>
  page.choosePractice(practiceBox.checked ? practiceChosen() : null),
);
elements.practiceChoice.addEventListener("change", () => page.choosePractice(practiceChosen()));

// The links switch programs in the page, so that the sessions before stay; a link opened in a
// new tab or window opens as any link does.
for (const name of programNames) {
  elements.links[name].addEventListener("click", (event) => {
    if (event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey || event.altKey) {
      return;
    }
    event.preventDefault();
    if (singleClick(event)) {
      page.chooseProgram(name, { push: true });
    }
  });
}
// The address, as the page loads, and as Back, Forward or a link opened where the page already
// shows its program change it: such a link changes only the fragment, and loads nothing again.
const followAddress = () => page.followAddress(new URL(window.location.href));
window.addEventListener("popstate", followAddress);

followAddress();
keepForOffline();
