#pragma once
// Reads the first item of a settings file one character at a time, so that the file can
// be fed in pieces and reading can stop as soon as the answer is known.
//
// The item is the first run of characters that are not blanks, tabs or line breaks. It
// must be an optional sign and decimal digits whose value fits a 16-bit signed integer;
// anything after it is ignored. No item at all gives 0. A number still unsettled after
// kSettingsReadLimit characters is refused there, without waiting for the rest.
#include <cstddef>
#include <cstdint>

#include "settings/SettingsFormat.h"

namespace settings_detail {

class SettingsScanner {
 public:
  // Takes the next character; returns true once the result is settled and nothing more
  // needs to be read.
  bool Feed(char c);
  // The end of the text: settles the result.
  void Finish();
  bool Done() const { return state_ == State::Done; }
  // Valid once Done().
  SettingsRead Result() const { return result_; }

 private:
  enum class State { BeforeItem, Sign, Digits, Done };
  // One character, apart from the read limit.
  bool Take(char c);
  void Settle(int error);

  State state_ = State::BeforeItem;
  bool negative_ = false;
  // Kept at most one past the largest magnitude that fits, so it never overflows.
  std::int32_t magnitude_ = 0;
  std::size_t fed_ = 0;
  SettingsRead result_;
};

}  // namespace settings_detail
