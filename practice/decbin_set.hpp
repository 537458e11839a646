#pragma once

#include <span>
#include <string_view>

#include "console/conversation.hpp"
#include "console/dialogue.hpp"
#include "practice/decbin_questions.hpp"

namespace practice {

// decbin's practice on `dialogue`: decimals into base 2, as `options` asks.
void practiseDecbin(console::Dialogue& dialogue, const console::PracticeOptions& options);

inline constexpr console::Practice kDecbinPractice{
    std::span<const std::string_view>(kDecimalKindNames), &practiseDecbin};

}  // namespace practice
