// The page's state and its one owner: which program the page shows and whether with the working or
// with a practice, its session, the answers sent, for recall, a link's answers or set of questions,
// and the link or summary last shown. Each change is a named transition, which then draws what it
// changed (PageView). The phase the page is in (loading, running, waiting or ended), which
// `data-state` on the body shows, is drawn from the session and the program's script, and kept
// nowhere; the programs' scripts are `ProgramScripts'`.
import { explainAskedIn, practiceAskedIn, programOf } from "./address.mjs";
import { PageView, summarySaid } from "./page_view.mjs";
import { summaryIn } from "./practice_text.mjs";
import { ProgramScripts } from "./program_scripts.mjs";
import { AnswerRecall } from "./recall.mjs";
import { Session } from "./session.mjs";
import { linkFollowedIn, newSeed, unsetKindsRefused } from "./set_link.mjs";

export class PageState {
  // `elements` are the page's parts.
  constructor(elements) {
    this.view = new PageView(elements);
    this.scripts = new ProgramScripts((name) => this.scriptSettled(name));
    this.recall = new AnswerRecall();
    this.programName = null;
    this.explain = false;
    // The practice chosen: null, or { kinds (none for every kind), questions (null for no end) }. A
    // session holds it to the kinds its program's practice sets.
    this.practice = null;
    this.session = null;
    // The sessions with output or a state not yet on the screen.
    this.unshown = new Set();
    // The link followed, whose answers the page types, then shows while nothing else has been
    // sent: { program, answers, fragment, typed }. The address keeps its fragment meanwhile, so that
    // a reload, or the address passed on, types the same answers again.
    this.followed = null;
    // The set of questions of a link followed, { seed, fragment }: each practice session asks it
    // again, until another practice or program is chosen. The address keeps its fragment meanwhile.
    this.followedSet = null;
    // The link and the summary shown below the controls, while their copy to the clipboard may
    // still be going on.
    this.link = null;
    this.summary = null;
  }

  // Answers go only to the program the page shows, while it still runs: none once it has ended,
  // before the screen shows it, and none while another program's script loads.
  canType() {
    return (
      this.session !== null && this.session.name === this.programName && this.session.takesAnswers()
    );
  }

  // The session shown, as a link to its answers or to its set of questions takes it; null before
  // the first.
  sessionShown() {
    const { session } = this;
    return session === null
      ? null
      : {
          program: session.name,
          explain: session.explain,
          practice: session.practice,
          answers: session.answers(),
        };
  }

  // The summary of the practice shown, once it has ended; null for none.
  summaryShown() {
    const { session } = this;
    return session?.practice && session.state === "ended" ? summaryIn(session.screen.text()) : null;
  }

  // The answer Up or Down (`direction` -1 or 1) recalls in place of `typed`, or null for none.
  recalled(direction, typed) {
    return this.recall.step(direction, typed);
  }

  // The transitions.

  // Follows the address `place`, as the page loads and as the browser's history or a link opened
  // in the page changes it. A link to answers is followed whole: its program, its working and its
  // answers. Otherwise the program and the practice are the address's and the working stays as it
  // was chosen, so that Back and Forward change the program and not the working. A link to a set
  // of questions is followed with its seed; refused, none of its questions is asked: the program
  // runs without a practice.
  followAddress(place) {
    const found = linkFollowedIn(place);
    if (found?.refused !== undefined) {
      this.linkRefused(found.refused);
    }
    const program = programOf(place);
    this.followed = found?.answers === undefined ? null : { program, ...found, typed: false };
    this.followedSet = found?.seed === undefined ? null : found;
    if (this.followed !== null || this.programName === null) {
      this.explain = explainAskedIn(place);
      this.view.drawWorking(this.explain);
    }
    this.practice = found?.refused === undefined ? practiceAskedIn(place) : null;
    this.chooseProgram(program, { push: false });
  }

  // Shows which program the page runs, loads its script the first time (ProgramScripts loads each
  // once), and starts it below the sessions before. Chosen by the learner (`push`), it is a new
  // entry of the browser's history, and no link's: the entry before keeps the link it showed.
  chooseProgram(name, { push }) {
    if (push) {
      this.followed = null;
      this.followedSet = null;
      this.practice = null;
    }
    this.programName = name;
    this.view.drawProgram(name);
    this.view.drawPractice(this.scripts.practiceKinds(name), this.practice);
    this.drawAddress(push);
    this.scripts.load(name);
    this.scriptSettled(name);
  }

  // A practice (null for none) from a new session on, with a new set of questions.
  choosePractice(practice) {
    this.practice = practice;
    this.followed = null;
    this.followedSet = null;
    this.drawAddress(false);
    this.start();
  }

  // The working shown or not, from a new session on.
  chooseWorking(explain) {
    this.explain = explain;
    this.followed = null;
    this.view.drawWorking(explain);
    this.drawAddress(false);
    this.start();
  }

  // The program's script is there, or failed to come: the program starts if the page still shows
  // it.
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
  // it is there. A link's answers not yet typed are typed into it if it runs their program; a
  // practice asks the set of a link followed, or a new one.
  start() {
    const name = this.programName;
    const factory = this.scripts.factory(name);
    if (factory === undefined) {
      return;
    }
    const practice = this.practiceSet(name);
    const before = this.session;
    if (before !== null) {
      this.showSession(before);
    }
    const started = new Session(
      name,
      { explain: this.explain, practice },
      { changed: () => this.showSoon(started) },
    );
    this.session = started;
    this.summaryMade(null);
    this.view.drawStarted(started.screen, before !== null);
    this.drawPhase();
    this.view.focusAnswer();
    this.recall.fromNewest();
    this.forgetFollowedIf(this.followed?.program !== name || this.followed.typed);
    if (this.followed !== null) {
      this.typeAnswers(this.followed.answers);
      this.followed.typed = true;
    }
    started.run(factory);
  }

  // An answer typed and sent with Enter: the program runs again at once. The learner's own ends a
  // link's answers shown.
  sendLine(line) {
    this.forgetFollowedIf(this.followed?.typed);
    this.recall.remember(line);
    this.session.send(`${line}\n`);
    this.drawPhase();
  }

  // Ends the input as Ctrl-D does at a terminal without a line editor: text typed but not yet
  // sent goes first.
  endInput(unsent) {
    this.forgetFollowedIf(this.followed?.typed);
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

  // The practice a new session of `name` holds, with its seed: null for none. The practice chosen
  // keeps only the kinds the program's practice sets, all of them written as none, and is none
  // where it sets none; the set of a link followed that asks for kinds it does not set is refused.
  practiceSet(name) {
    const offered = this.scripts.practiceKinds(name);
    const unset = this.practice?.kinds.filter((kind) => !offered.includes(kind)) ?? [];
    if (this.followedSet !== null && (offered.length === 0 || unset.length > 0)) {
      this.linkRefused(unsetKindsRefused(name, unset));
      this.followedSet = null;
      this.practice = null;
    }
    if (this.practice !== null && offered.length > 0) {
      const kinds = offered.filter((kind) => this.practice.kinds.includes(kind));
      this.practice = {
        kinds: kinds.length === offered.length ? [] : kinds,
        questions: this.practice.questions,
      };
    } else {
      this.practice = null;
    }
    this.view.drawPractice(offered, this.practice);
    this.drawAddress(false);
    return this.practice === null
      ? null
      : { ...this.practice, seed: this.followedSet?.seed ?? newSeed() };
  }

  // If `over`, the page shows no link's answers any more, since the learner sends something of
  // their own or another session starts: the address loses the link's fragment.
  forgetFollowedIf(over) {
    if (over && this.followed !== null) {
      this.followed = null;
      this.drawAddress(false);
    }
  }

  // A link to the session's answers or to its set of questions (`named` so) is shown, to be copied
  // by hand if the clipboard refuses it.
  linkMade(link, named) {
    this.link = link;
    this.view.drawLink(link, named);
  }

  // Whether the link, `said` as PageView.tellOfCopied() takes it, reached the clipboard; said only
  // of the link shown.
  linkCopied(link, said, copied) {
    if (link === this.link) {
      this.view.tellOfCopied(said, copied);
    }
  }

  // The summary of the practice shown is shown, to be copied by hand if the clipboard refuses it;
  // null for none.
  summaryMade(summary) {
    this.summary = summary;
    this.view.drawSummary(summary);
  }

  // Whether the summary reached the clipboard; said only of the summary shown.
  summaryCopied(summary, copied) {
    if (summary === this.summary) {
      this.view.tellOfCopied(summarySaid, copied);
    }
  }

  // No link: the one shown before goes, so that none stands for these answers.
  linkRefused(message) {
    this.link = null;
    this.view.drawLink(null);
    this.view.tell(message);
  }

  // The drawing that the state decides.

  drawAddress(push) {
    const fragment = (this.followed ?? this.followedSet)?.fragment ?? "";
    this.view.drawAddress(this.programName, this.explain, this.practice, fragment, push);
  }

  // A session's end is drawn in the same update as its text (showSoon); the other changes of
  // phase have no text to wait for.
  drawPhase() {
    const name = this.programName;
    this.view.drawPhase(name, this.session, this.scripts.hasFailed(name));
  }

  // Output reaches the screen once a frame, however many pieces it comes in, and the page
  // scrolls once: each layout costs what is new, not the whole transcript. It scrolls to the
  // answer field, or to the first line of a link's answers while they are all the session holds.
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
    this.view.scrollTo(this.session.screen, this.followed?.typed === true);
  }

  // Brings a session's screen up to date: its output, then the phase it leads to. A session
  // replaced by a newer one still shows its output above it, but no longer speaks for the page.
  showSession(session) {
    this.view.say(session.screen.update(), session.practice !== null);
    if (session === this.session) {
      this.drawPhase();
    }
  }
}
