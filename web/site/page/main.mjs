// The page's terminal: runs one program's WebAssembly module and holds its dialogue as a
// terminal would. What the program writes is shown as text exactly as written; each answer is
// shown where the program takes it, after the prompt, followed by a line break. Starting again
// keeps what earlier sessions showed, above a separator, as a terminal keeps what scrolled by.
// This module joins the page's controls to its state, and links to a session's answers to it.
import {
  explainAskedIn,
  programNames,
  programOf,
  queryOf,
  withExplain,
  withKnownProgram,
} from "./address.mjs";
import { keepForOffline } from "./offline.mjs";
import { PageState } from "./page_state.mjs";
import { answersCounted, answersIn, linkTo } from "./session_link.mjs";

const byId = (id) => document.getElementById(id);
const elements = {
  body: document.body,
  transcript: byId("transcript"),
  answer: byId("answer"),
  spoken: byId("spoken"),
  endButton: byId("end-input"),
  againButton: byId("start-again"),
  status: byId("status"),
  about: byId("about"),
  linkAddress: byId("session-link"),
  linkMessage: byId("link-message"),
  links: Object.fromEntries(programNames.map((name) => [name, byId(`link-${name}`)])),
};
const { answer, endButton, againButton } = elements;
const linkButton = byId("make-link");
const terminalBox = byId("terminal");
const explainBox = byId("explain");
const address = new URL(window.location.href);

// The answer field is as wide as what is typed in it, so it reads as the rest of the line.
function fitAnswer() {
  answer.size = Math.max(2, answer.value.length + 1);
}

const page = new PageState(elements, {
  explaining: () => explainBox.checked,
  answerCleared: () => {
    answer.value = "";
    fitAnswer();
    answer.focus();
  },
});

function recallAnswer(direction) {
  const recalled = page.recalled(direction, answer.value);
  if (recalled === null) {
    return;
  }
  answer.value = recalled;
  answer.setSelectionRange(recalled.length, recalled.length);
  fitAnswer();
}

answer.addEventListener("keydown", (event) => {
  if (!page.canType() || event.isComposing) {
    return;
  }
  if (event.key === "Enter") {
    event.preventDefault();
    const line = answer.value;
    answer.value = "";
    fitAnswer();
    page.sendLine(line);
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
  answer.value = unfinished + after;
  answer.setSelectionRange(unfinished.length, unfinished.length);
  fitAnswer();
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
  const unsent = answer.value;
  answer.value = "";
  fitAnswer();
  page.endInput(unsent);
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
  const { link, refused } = linkTo(new URL(address), shown);
  if (link === undefined) {
    page.linkRefused(refused);
    return;
  }
  page.linkMade(link);
  page.linkCopied(link, answersCounted(shown.answers.sent), await copied(link));
});

// "Show the working" runs the program with --explain. The address says whether it is checked,
// so that a link to the page can be shared, and so do the links that switch programs.
function showExplainInAddress() {
  for (const name of programNames) {
    elements.links[name].href = queryOf(name, explainBox.checked);
  }
  withExplain(address, explainBox.checked);
  window.history.replaceState(null, "", address);
}

// The answers a link asks for are typed once: the address then is the page's own again, so that
// reloading it, or a link made from it, types nothing more.
function takeLinkedAnswers() {
  const linked = answersIn(address);
  address.hash = "";
  if (linked?.refused !== undefined) {
    page.linkRefused(linked.refused);
  } else if (linked !== null) {
    page.typeWhenStarted(programOf(address), linked.answers);
  }
}

takeLinkedAnswers();
explainBox.checked = explainAskedIn(address);
withKnownProgram(address);
showExplainInAddress();
// The program starts again with the working or without; an answer half typed stays in the field.
explainBox.addEventListener("change", () => {
  showExplainInAddress();
  const typed = answer.value;
  page.start();
  answer.value = typed;
  fitAnswer();
});

// The links switch programs in the page, so that the sessions before stay; a link opened in a
// new tab or window opens as any link does.
for (const name of programNames) {
  elements.links[name].addEventListener("click", (event) => {
    if (event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey || event.altKey) {
      return;
    }
    event.preventDefault();
    if (singleClick(event)) {
      address.searchParams.set("program", name);
      window.history.pushState(null, "", address);
      page.chooseProgram(name);
    }
  });
}
function followAddress() {
  address.href = window.location.href;
  takeLinkedAnswers();
  explainBox.checked = explainAskedIn(address);
  showExplainInAddress();
  page.chooseProgram(programOf(address));
}
window.addEventListener("popstate", followAddress);
// A link opened where the page already shows its program changes only the fragment: the page is
// not loaded again, and a browser may tell of it by this event alone.
window.addEventListener("hashchange", () => {
  if (window.location.hash !== "") {
    followAddress();
  }
});

page.chooseProgram(programOf(address));
keepForOffline();
