// The page's state and its one owner: which program the page shows, its session, the answers sent,
// for recall, the answers a link asked to type, and the link last made. Each change is a named
// transition, which then draws what it changed. The phase the page is in (loading, running,
// waiting or ended), which `data-state` on the body shows, is drawn from the state and kept
// nowhere; the programs' scripts are `ProgramScripts`'.
import { Announcer } from "./announcer.mjs";
import { programs, programNames } from "./address.mjs";
import { ProgramScripts } from "./program_scripts.mjs";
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
    this.scripts = new ProgramScripts((name) => this.scriptSettled(name));
    this.recall = new AnswerRecall();
    this.programName = null;
    this.session = null;
    // The sessions with output or a state not yet on the screen.
    this.unshown = new Set();
    // The answers the page's address asked to type, with the program they are for: typed into
    // the next session that starts, if it runs that program.
    this.linkedAnswers = null;
    // The link shown below the controls, while its copy to the clipboard may still be going on.
    this.link = null;
  }

  // Answers go only to the program the page shows, while it still runs: none once it has ended,
  // before the screen shows it, and none while another program's script loads.
  canType() {
    return (
      this.session !== null && this.session.name === this.programName && this.session.takesAnswers()
    );
  }

  // The phase the page is in, and what the status line says of it. The status line is read out
  // by screen readers when it changes, so it says only what the transcript does not: that the
  // program runs, and how it ended.
  phase() {
    const name = this.programName;
    const { session } = this;
    if (session?.name !== name) {
      return this.scripts.hasFailed(name)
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

  // The session shown, as a link to its answers takes it; null before the first.
  sessionShown() {
    const { session } = this;
    return session === null
      ? null
      : { program: session.name, explain: session.explain, answers: session.answers() };
  }

  // The answer Up or Down (`direction` -1 or 1) recalls in place of `typed`, or null for none.
  recalled(direction, typed) {
    return this.recall.step(direction, typed);
  }

  // The transitions.

  // Shows which program the page runs, loads its script the first time, and starts it below the
  // sessions before.
  chooseProgram(name) {
    this.programName = name;
    this.drawProgram();
    if (this.scripts.factory(name) !== undefined) {
      this.start();
      return;
    }
    this.scripts.load(name);
    this.drawPhase();
  }

  scriptSettled(name) {
    if (this.programName !== name) {
      return;
    }
    if (this.scripts.factory(name) !== undefined) {
      this.start();
    } else {
      this.drawPhase();
    }
  }

  // A new session below the earlier ones, which stay as they were; one that still runs shows
  // what it wrote and stops there. While the program's script loads, it starts the program once
  // it is there.
  start() {
    const name = this.programName;
    const factory = this.scripts.factory(name);
    if (factory === undefined) {
      return;
    }
    const before = this.session;
    if (before !== null) {
      this.showSession(before);
    }
    const started = new Session(name, this.explaining(), {
      changed: () => this.showSoon(started),
    });
    this.session = started;
    const linked = this.linkedAnswers;
    this.linkedAnswers = null;
    this.drawStarted(before !== null);
    this.recall.fromNewest();
    this.answerCleared();
    if (linked?.program === name) {
      this.typeAnswers(linked.answers);
    }
    started.run(factory);
  }

  // An answer typed and sent with Enter: the program runs again at once.
  sendLine(line) {
    this.recall.remember(line);
    this.session.send(`${line}\n`);
    this.drawPhase();
  }

  // Ends the input as Ctrl-D does at a terminal without a line editor: text typed but not yet
  // sent goes first.
  endInput(unsent) {
    if (unsent !== "") {
      this.recall.remember(unsent);
      this.session.send(unsent);
    }
    this.session.endInput();
    this.drawPhase();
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

  // The answers a link asked for: typed into the next session, if it runs `program`.
  typeWhenStarted(program, answers) {
    this.linkedAnswers = { program, answers };
  }

  // A link to the session's answers is shown, to be copied by hand if the clipboard refuses it.
  linkMade(link) {
    this.link = link;
    this.drawLink();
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
    this.drawLink();
    this.tellOfLink(message);
  }

  // What the page says of links to answers: shown below the controls and read out, each time it
  // is said, even in the same words.
  tellOfLink(message) {
    this.elements.linkMessage.textContent = message;
    this.announcer.say(message);
  }

  // The drawing: each part of the page drawn from the state.

  drawProgram() {
    const { about, links } = this.elements;
    const name = this.programName;
    document.title = `${name} · numconv-tools`;
    about.textContent = programs[name];
    for (const other of programNames) {
      links[other].removeAttribute("aria-current");
    }
    links[name].setAttribute("aria-current", "page");
  }

  // Shows the phase, and the buttons that go with it: once the program has ended, End input
  // stays in place, disabled, and Start again appears, with the focus. A session's end is drawn
  // in the same update as its text (showSoon); the other changes of phase have no text to wait
  // for.
  drawPhase() {
    const { body, status, endButton, againButton } = this.elements;
    const [phase, message] = this.phase();
    body.dataset.state = phase;
    if (status.textContent !== message) {
      status.textContent = message;
    }
    const ended = this.session?.state === "ended";
    endButton.disabled = ended;
    if (againButton.hidden === ended) {
      againButton.hidden = !ended;
      if (ended) {
        againButton.focus();
      }
    }
  }

  // The new session's screen, after a separator if sessions stand before it, with the answer
  // field after its prompt.
  drawStarted(afterOthers) {
    const { transcript, answer } = this.elements;
    if (afterOthers) {
      transcript.append(document.createElement("hr"));
    }
    transcript.append(this.session.screen.element);
    this.session.screen.element.append(answer);
    this.drawPhase();
  }

  drawLink() {
    const { linkAddress } = this.elements;
    linkAddress.value = this.link ?? "";
    linkAddress.hidden = this.link === null;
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

  // Brings a session's screen up to date: its output, then the phase it leads to. A session
  // replaced by a newer one still shows its output above it, but no longer speaks for the page.
  showSession(session) {
    const added = session.screen.update();
    if (added !== "") {
      this.announcer.say(added);
    }
    if (session === this.session) {
      this.drawPhase();
    }
  }
}
