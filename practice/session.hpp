#pragma once

#include <span>
#include <string_view>

#include "console/conversation.hpp"
#include "console/dialogue.hpp"
#include "practice/questions.hpp"

namespace practice {

// A practice on `dialogue`: a question at a time, each answer read as a line and checked by
// value, a wrong one answered with the mistake named and the working marked where the learner's
// way parts from it; when the input ends, or the questions asked for are done, a summary.
void practise(console::Dialogue& dialogue, const console::PracticeOptions& options);

inline constexpr console::Practice kPractice{std::span<const std::string_view>(kKindNames),
                                             &practise};

}  // namespace practice
