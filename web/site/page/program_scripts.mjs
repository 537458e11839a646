// The programs' scripts, each loaded when the page first runs its program, the module factory
// each gives, and the kinds of question its program's practice sets. Both scripts name their
// factory createProgram, so each is kept as its script runs.

// The kinds of question a program's practice sets, asked of a module made without running the
// program (web/page_streams.hpp): none for a program without a practice, or whose module the
// browser cannot make, which then fails to start as a session says.
async function practiceKindsOf(factory) {
  try {
    const module = await factory({ noInitialRun: true, practiceKinds: [] });
    module._offerPracticeKinds();
    return module.practiceKinds;
  } catch {
    return [];
  }
}

export class ProgramScripts {
  // `settled(name)` is told when a program's script has loaded, or failed to.
  constructor(settled) {
    this.settled = settled;
    this.factories = new Map();
    this.kinds = new Map();
    // The programs whose scripts are being loaded, each once, and those whose script failed.
    this.loading = new Set();
    this.failed = new Set();
  }

  // The program's module factory, or undefined while its script is not loaded.
  factory(name) {
    return this.factories.get(name);
  }

  // The kinds of question the program's practice sets, once its script has loaded: none for a
  // program without a practice.
  practiceKinds(name) {
    return this.kinds.get(name) ?? [];
  }

  hasFailed(name) {
    return this.failed.has(name);
  }

  // Loads the program's script, unless it is loaded or loading; one that failed is tried again.
  load(name) {
    if (this.factories.has(name) || this.loading.has(name)) {
      return;
    }
    this.loading.add(name);
    this.failed.delete(name);
    const script = document.createElement("script");
    script.src = `${name}.js`;
    script.addEventListener("load", async () => {
      const factory = window.createProgram;
      this.kinds.set(name, await practiceKindsOf(factory));
      this.loading.delete(name);
      this.factories.set(name, factory);
      this.settled(name);
    });
    script.addEventListener("error", () => {
      this.loading.delete(name);
      this.failed.add(name);
      this.settled(name);
    });
    document.head.append(script);
  }
}
