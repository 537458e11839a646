// Answers given in this page, oldest first, for Up and Down; kept in memory only. An answer
// recalled and edited keeps its edit until an answer is sent, so that looking at another answer
// loses no typing; the answer being typed is kept as the edit one past the newest.
export class AnswerRecall {
  #answers = [];
  #edits = new Map();
  #recalled = 0;

  // A blank answer is not remembered; after any answer, Up recalls the newest next, as it stands.
  remember(line) {
    if (line.trim() !== "") {
      this.#answers.push(line);
    }
    this.fromNewest();
  }

  fromNewest() {
    this.#recalled = this.#answers.length;
    this.#edits.clear();
  }

  // The answer one step older (-1) or newer (+1) than the one shown, `shown` being the field's
  // text as it stands; null past the oldest or the one being typed.
  step(direction, shown) {
    const next = this.#recalled + direction;
    if (next < 0 || next > this.#answers.length) {
      return null;
    }
    this.#edits.set(this.#recalled, shown);
    this.#recalled = next;
    return this.#edits.get(next) ?? this.#answers[next] ?? "";
  }
}
