/*
 * Keeps the program's single look in a file-level variable that UseLook sets before restyling the
 * window system's controls, and converts looks to and from their text form.
 */
#include "platform/Look.h"

#include <cctype>

namespace platform {
namespace {

Look active = Look::Plain;

bool SameLetters(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only `text` is lowered, so `word` must already be lower case, as LookText's answers are:
    // "Contrast" matches "contrast".
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

}  // namespace

Look ActiveLook() {
  return active;
}

void UseLook(Look look) {
  active = look;
  StyleControls(look);
}

std::optional<Look> ReadLook(std::string_view text) {
  for (Look look : {Look::Plain, Look::Contrast}) {
    if (SameLetters(text, LookText(look))) return look;
  }
  return std::nullopt;
}

std::string_view LookText(Look look) {
  return look == Look::Contrast ? "contrast" : "plain";
}

}  // namespace platform
