// The page drawn from its state: each part drawn whole from what PageState gives it, and what the
// page says read out. It keeps nothing of the state itself.
import { Announcer } from "./announcer.mjs";
import { programNames, programs, queryOf, sayInAddress } from "./address.mjs";

// Said of a link's answers.
const answersNamed = (count) =>
  count === 0 ? "no answer yet" : `${count} ${count === 1 ? "answer" : "answers"}`;

// What is said of a copy to the clipboard (tellOfCopied()): what is on the clipboard, and what to
// copy by hand where the browser keeps it closed.
export const answersLinkSaid = (count) => ({
  copied: `A link to these answers (${answersNamed(count)})`,
  copy: `the link to these answers (${answersNamed(count)})`,
});
export const setLinkSaid = {
  copied: "A link to this set of questions",
  copy: "the link to this set of questions",
};
export const summarySaid = { copied: "The summary", copy: "the summary" };

// The phase the page is in while it shows `name`, and what the status line says of it: `session`
// is the newest, another program's (or null) while `name`'s script loads or has `failed` to. The
// status line is read out by screen readers when it changes, so it says only what the transcript
// does not: that the program runs, and how it ended.
function phaseOf(name, session, failed) {
  if (session?.name !== name) {
    return failed
      ? ["ended", `${name}.js could not be loaded.`]
      : ["loading", `${name} is loading.`];
  }
  if (session.state === "unstartable") {
    return ["ended", `${name} could not be started in this browser.`];
  }
  if (session.state === "ended") {
    return ["ended", `${name} has ended (exit status ${session.status}).`];
  }
  return [session.state, `${name} is running.`];
}

export class PageView {
  // `elements` are the page's parts.
  constructor(elements) {
    this.elements = elements;
    this.announcer = new Announcer(elements.spoken);
  }

  // The program shown: the page's title, what it says of the program, and its link marked.
  drawProgram(name) {
    const { about, links } = this.elements;
    document.title = `${name} · numconv-tools`;
    about.textContent = programs[name];
    for (const other of programNames) {
      links[other].removeAttribute("aria-current");
    }
    links[name].setAttribute("aria-current", "page");
  }

  // Whether the working is shown: the box, and the links to the programs, which keep it.
  drawWorking(explain) {
    const { explainBox, links } = this.elements;
    explainBox.checked = explain;
    for (const name of programNames) {
      links[name].href = queryOf(name, explain);
    }
  }

  // The address says which program runs, whether it shows the working or sets a practice, and the
  // fragment of the link whose answers or set the page shows ("" for none): in a new entry of the
  // browser's history if `push`, else in the entry shown.
  drawAddress(program, explain, practice, fragment, push) {
    const place = new URL(window.location.href);
    sayInAddress(place, program, explain, practice);
    place.hash = fragment;
    if (push) {
      window.history.pushState(null, "", place);
    } else if (place.href !== window.location.href) {
      window.history.replaceState(null, "", place);
    }
  }

  // Shows the phase (`data-state`) and the status line, and the buttons that go with them (see
  // phaseOf): once the program has ended, End input and Check stay in place, disabled, Start
  // again appears, with the focus, and Copy summary after a practice.
  drawPhase(name, session, failed) {
    const { body, status, endButton, checkButton, againButton, summaryButton } = this.elements;
    const [phase, message] = phaseOf(name, session, failed);
    const ended = session?.state === "ended";
    body.dataset.state = phase;
    if (status.textContent !== message) {
      status.textContent = message;
    }
    endButton.disabled = ended;
    checkButton.disabled = ended;
    summaryButton.hidden = !ended || session.practice === null;
    if (againButton.hidden === ended) {
      againButton.hidden = !ended;
      if (ended) {
        againButton.focus();
      }
    }
  }

  // A new session's screen, after a separator if sessions stand before it, with the answer field
  // after its prompt.
  drawStarted(screen, afterOthers) {
    const { transcript, answer } = this.elements;
    if (afterOthers) {
      transcript.append(document.createElement("hr"));
    }
    transcript.append(screen.element);
    screen.element.append(answer);
  }

  // The focus to the answer field, once the phase shows it.
  focusAnswer() {
    this.elements.answer.focus();
  }

  // What the page offers to practise with the program shown (`offered`, the kinds of question its
  // practice sets, none where it has none or its script has not loaded yet) and the practice
  // chosen (null for none): the Practice box, the kinds and the number of questions to choose,
  // and while practising the controls of a practice in place of the working box and the link to
  // answers.
  drawPractice(offered, practice) {
    const { elements } = this;
    const practising = practice !== null && offered.length > 0;
    elements.practiceOption.hidden = offered.length === 0;
    elements.practiceBox.checked = practising;
    elements.practiceChoice.hidden = !practising;
    elements.explainOption.hidden = practising;
    for (const answersOnly of [elements.linkButton, elements.linkNote]) {
      answersOnly.hidden = practising;
    }
    for (const practiceOnly of [elements.checkButton, elements.setLinkButton, elements.setNote]) {
      practiceOnly.hidden = !practising;
    }
    const { kindsList } = elements;
    if (kindsList.dataset.kinds !== offered.join(",")) {
      kindsList.dataset.kinds = offered.join(",");
      kindsList.replaceChildren(
        ...offered.map((kind) => {
          const label = document.createElement("label");
          label.className = "option";
          const box = document.createElement("input");
          box.id = `kind-${kind}`;
          box.type = "checkbox";
          box.value = kind;
          label.append(box, ` ${kind}`);
          return label;
        }),
      );
    }
    for (const box of kindsList.querySelectorAll("input")) {
      box.checked =
        !practising || practice.kinds.length === 0 || practice.kinds.includes(box.value);
    }
    elements.questionsField.value = practice?.questions ?? "";
  }

  // The link shown below the controls, `named` for what it leads to, to be copied by hand if the
  // clipboard refuses it; null for none.
  drawLink(link, named = "") {
    const { linkAddress } = this.elements;
    linkAddress.value = link ?? "";
    linkAddress.hidden = link === null;
    linkAddress.setAttribute("aria-label", named);
  }

  // The summary of a practice shown below the controls, to be copied by hand if the clipboard
  // refuses it; null for none.
  drawSummary(summary) {
    const { summaryField } = this.elements;
    summaryField.value = summary ?? "";
    summaryField.hidden = summary === null;
    summaryField.rows = Math.max(2, (summary ?? "").split("\n").length - 1);
  }

  // What the page says of links and copies: shown below the controls and read out, each time it is
  // said, even in the same words.
  tell(message) {
    this.elements.linkMessage.textContent = message;
    this.announcer.say(message);
  }

  // Whether a copy, `said` so (answersLinkSaid(), setLinkSaid, summarySaid), reached the clipboard.
  tellOfCopied(said, copied) {
    this.tell(
      copied
        ? `${said.copied} is on the clipboard, and below.`
        : `The browser keeps the clipboard closed here: copy ${said.copy} below by hand.`,
    );
  }

  // New text of the transcript, read out; of a practice's if `practice`.
  say(added, practice) {
    if (added !== "") {
      this.announcer.say(added, practice);
    }
  }

  // Scrolls the page once, so that the session's `screen` shows its first line if `fromStart`,
  // else the answer field, or the last line while there is none.
  scrollTo(screen, fromStart) {
    const { answer } = this.elements;
    const shown = fromStart ? screen.element : answer.offsetParent === null ? screen.line : answer;
    shown.scrollIntoView({ block: "nearest" });
  }
}
