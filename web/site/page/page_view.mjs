// The page drawn from its state: each part drawn whole from what PageState gives it, and what the
// page says read out. It keeps nothing of the state itself.
import { Announcer } from "./announcer.mjs";
import { programNames, programs, queryOf, sayInAddress } from "./address.mjs";

// Said of a link's answers.
const answersNamed = (count) =>
  count === 0 ? "no answer yet" : `${count} ${count === 1 ? "answer" : "answers"}`;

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

  // The address says which program runs, whether it shows the working, and the fragment of the
  // link whose answers the page shows ("" for none): in a new entry of the browser's history if
  // `push`, else in the entry shown.
  drawAddress(program, explain, fragment, push) {
    const place = new URL(window.location.href);
    sayInAddress(place, program, explain);
    place.hash = fragment;
    if (push) {
      window.history.pushState(null, "", place);
    } else if (place.href !== window.location.href) {
      window.history.replaceState(null, "", place);
    }
  }

  // Shows the phase (`data-state`) and the status line, and the buttons that go with them (see
  // phaseOf): once the program has ended, End input stays in place, disabled, and Start again
  // appears, with the focus.
  drawPhase(name, session, failed) {
    const { body, status, endButton, againButton } = this.elements;
    const [phase, message] = phaseOf(name, session, failed);
    const ended = session?.state === "ended";
    body.dataset.state = phase;
    if (status.textContent !== message) {
      status.textContent = message;
    }
    endButton.disabled = ended;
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

  // The link shown below the controls, to be copied by hand if the clipboard refuses it; null for
  // none.
  drawLink(link) {
    const { linkAddress } = this.elements;
    linkAddress.value = link ?? "";
    linkAddress.hidden = link === null;
  }

  // What the page says of links to answers: shown below the controls and read out, each time it
  // is said, even in the same words.
  tellOfLink(message) {
    this.elements.linkMessage.textContent = message;
    this.announcer.say(message);
  }

  // Whether the link to `count` answers reached the clipboard.
  tellOfLinkCopied(count, copied) {
    this.tellOfLink(
      copied
        ? `A link to these answers (${answersNamed(count)}) is on the clipboard, and below.`
        : `The browser keeps the clipboard closed here: copy the link to these answers ` +
            `(${answersNamed(count)}) below by hand.`,
    );
  }

  // New text of the transcript, read out.
  say(added) {
    if (added !== "") {
      this.announcer.say(added);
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
