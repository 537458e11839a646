// The page's state and its one owner: which program the page shows, its session, the programs'
// scripts as they load, and the phase the page is in (loading, running, waiting or ended), which
// `data-state` on the body shows; the answers sent, for recall; the answers a link asked to type,
// and the link last made. Each change is a named transition.
import { Announcer } from "./announcer.mjs";
import { programs, programNames } from "./address.mjs";
import { AnswerRecall } from "./recall.mjs";
import { Session } from "./session.mjs";

// Said of a link's answers.
const answersNamed = (count) =>
  count === 0 ? "no answer yet" : `${count} ${count === 1 ? "answer" : "answers"}`;

export class PageState {
  // `elements` are the page's parts; `explaining()` says whether to run with the working;
  // `answerCleared()` empties the answer field for a new session and gives it the focus.
  constructor(elements, { explaining, answerCleared }) {
    this.elements = elements;
    this.explaining = explaining;
    this.answerCleared = answerCleared;
    this.announcer = new Announcer(elements.spoken);
    this.recall = new AnswerRecall();
    this.programName = null;
    this.session = null;
    this.phase = "loading";
    // Each program's module factory, once its script has run: every script names its own
    // createProgram, so each is kept here as it comes.
    this.factories = {};
    // The programs whose scripts are being loaded, each once.
    this.loading = new Set();
    // The sessions with output or a state not yet on the screen.
    this.unshown = new Set();
    // The answers the page's address asked to type, with the program they are for: typed into
    // the next session that starts, if it runs that program.
    this.linkedAnswers = null;
    // The link shown below the controls, while its copy to the clipboard may still be going on.
    this.link = null;
  }

  // The status line is read out by screen readers when it changes, so it says only what the
  // transcript does not: that the program runs, and how it ended.
  enterPhase(phase, message) {
    this.phase = phase;
    this.elements.body.dataset.state = phase;
    if (this.elements.status.textContent !== message) {
      this.elements.status.textContent = message;
    }
  }

  // Answers go only to the program the page shows, while it still runs: none in the moment
  // between its end and the screen showing it, and none while another program's script loads.
  canType() {
    return (
      this.session !== null &&
      this.session.name === this.programName &&
      this.session.status === null &&
      this.phase !== "ended"
    );
  }

  // Shows which program the page runs, loads its script the first time, and starts it below the
  // sessions before.
  chooseProgram(name) {
    const { elements } = this;
    this.programName = name;
    document.title = `${name} · numconv-tools`;
    elements.about.textContent = programs[name];
    for (const other of programNames) {
      elements.links[other].removeAttribute("aria-current");
    }
    elements.links[name].setAttribute("aria-current", "page");
    if (Object.hasOwn(this.factories, name)) {
      this.start();
      return;
    }
    this.enterPhase("loading", `${name} is loading.`);
    if (!this.loading.has(name)) {
      this.loadScript(name);
    }
  }

  loadScript(name) {
    this.loading.add(name);
    const script = document.createElement("script");
    script.src = `${name}.js`;
    script.addEventListener("load", () => this.scriptLoaded(name, window.createProgram));
    script.addEventListener("error", () => this.scriptFailed(name));
    document.head.append(script);
  }

  scriptLoaded(name, factory) {
    this.loading.delete(name);
    this.factories[name] = factory;
    if (this.programName === name) {
      this.start();
    }
  }

  scriptFailed(name) {
    this.loading.delete(name);
    if (this.programName === name) {
      this.enterPhase("ended", `${name}.js could not be loaded.`);
    }
  }

  // A new session below the earlier ones, which stay as they were; one that still runs shows
  // what it wrote and stops there. While the program's script loads, it starts the program once
  // it is there.
  start() {
    const name = this.programName;
    if (!Object.hasOwn(this.factories, name)) {
      return;
    }
    const { elements } = this;
    if (this.session !== null) {
      this.showSession(this.session);
      elements.transcript.append(document.createElement("hr"));
    }
    const started = new Session(name, this.explaining(), this);
    this.session = started;
    const linked = this.linkedAnswers;
    this.linkedAnswers = null;
    elements.transcript.append(started.screen.element);
    started.screen.element.append(elements.answer);
    elements.endButton.disabled = false;
    elements.againButton.hidden = true;
    this.enterPhase("running", `${name} is running.`);
    this.recall.fromNewest();
    this.answerCleared();
    if (linked?.program === name) {
      this.typeAnswers(linked.answers);
    }
    this.factories[name]({
      terminal: started.terminal(),
      arguments: this.explaining() ? ["--explain"] : [],
    }).catch(() => {
      if (started === this.session) {
        this.enterPhase("ended", `${name} could not be started in this browser.`);
      }
    });
  }

  // An answer typed and sent with Enter.
  sendLine(line) {
    this.recall.remember(line);
    this.session.send(`${line}\n`);
  }

  // Ends the input as Ctrl-D does at a terminal without a line editor: text typed but not yet
  // sent goes first.
  endInput(unsent) {
    if (unsent !== "") {
      this.recall.remember(unsent);
      this.session.send(unsent);
    }
    this.session.endInput();
  }

  // A link's answers, typed as they were typed before: each line as if sent with Enter, then the
  // end of the input if it came, with the text sent by End input.
  typeAnswers({ sent, ended }) {
    const lines = sent.split("\n");
    const unsent = lines.pop();
    for (const line of lines) {
      this.sendLine(line);
    }
    if (ended) {
      this.endInput(unsent);
    }
  }

  // The answer Up or Down (`direction` -1 or 1) recalls in place of `typed`, or null for none.
  recalled(direction, typed) {
    return this.recall.step(direction, typed);
  }

  // The session shown, as a link to its answers takes it; null before the first.
  sessionShown() {
    const { session } = this;
    return session === null
      ? null
      : { program: session.name, explain: session.explain, answers: session.answers() };
  }

  sessionRunning(session) {
    if (session === this.session) {
      this.enterPhase("running", `${session.name} is running.`);
    }
  }

  // Output reaches the screen once a frame, however many pieces it comes in, and the page
  // scrolls to the answer field once: each layout costs what is new, not the whole transcript.
  showSoon(session) {
    if (this.unshown.size === 0) {
      window.requestAnimationFrame(() => this.showUnshown());
    }
    this.unshown.add(session);
  }

  showUnshown() {
    for (const session of this.unshown) {
      this.showSession(session);
    }
    this.unshown.clear();
    const { answer } = this.elements;
    (answer.offsetParent === null ? this.session.screen.line : answer).scrollIntoView({
      block: "nearest",
    });
  }

  // Brings a session's screen up to date: its output, then the state it leads to. A session
  // replaced by a newer one still shows its output above it, but no longer speaks for the page.
  showSession(session) {
    const { added, settled } = session.update();
    if (added !== "") {
      this.announcer.say(added);
    }
    if (session !== this.session) {
      return;
    }
    if (settled === "waiting") {
      this.enterPhase("waiting", `${session.name} is running.`);
    } else if (settled === "ended") {
      this.enterPhase("ended", `${session.name} has ended (exit status ${session.status}).`);
      this.elements.endButton.disabled = true;
      this.elements.againButton.hidden = false;
      this.elements.againButton.focus();
    }
  }

  // The answers a link asked for: typed into the next session, if it runs `program`.
  typeWhenStarted(program, answers) {
    this.linkedAnswers = { program, answers };
  }

  // What the page says of links to answers: shown below the controls and read out.
  tellOfLink(message) {
    this.elements.linkMessage.textContent = message;
    this.announcer.say(message);
  }

  // A link to the session's answers is shown, to be copied by hand if the clipboard refuses it.
  linkMade(link) {
    this.link = link;
    this.elements.linkAddress.value = link;
    this.elements.linkAddress.hidden = false;
  }

  // Whether the link to `count` answers reached the clipboard; said only of the link shown.
  linkCopied(link, count, copied) {
    if (link !== this.link) {
      return;
    }
    this.tellOfLink(
      copied
        ? `A link to these answers (${answersNamed(count)}) is on the clipboard, and below.`
        : `The browser keeps the clipboard closed here: copy the link to these answers ` +
            `(${answersNamed(count)}) below by hand.`,
    );
  }

  // No link: the one shown before goes, so that none stands for these answers.
  linkRefused(message) {
    this.link = null;
    this.elements.linkAddress.hidden = true;
    this.elements.linkAddress.value = "";
    this.tellOfLink(message);
  }
}
