// The programs' scripts, each loaded when the page first runs its program, and the module factory
// each gives. Both scripts name their factory createProgram, so each is kept as its script runs.
export class ProgramScripts {
  // `settled(name)` is told when a program's script has loaded, or failed to.
  constructor(settled) {
    this.settled = settled;
    this.factories = new Map();
    // The programs whose scripts are being loaded, each once, and those whose script failed.
    this.loading = new Set();
    this.failed = new Set();
  }

  // The program's module factory, or undefined while its script is not loaded.
  factory(name) {
    return this.factories.get(name);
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
    script.addEventListener("load", () => {
      this.loading.delete(name);
      this.factories.set(name, window.createProgram);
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
