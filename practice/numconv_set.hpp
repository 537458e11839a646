#pragma once

#include <span>
#include <string_view>

#include "console/conversation.hpp"
#include "console/dialogue.hpp"
#include "practice/questions.hpp"

namespace practice {

// numconv's practice on `dialogue`: whole numbers between bases, as `options` asks.
void practiseNumconv(console::Dialogue& dialogue, const console::PracticeOptions& options);

inline constexpr console::Practice kNumconvPractice{std::span<const std::string_view>(kKindNames),
                                                    &practiseNumconv};

}  // namespace practice
