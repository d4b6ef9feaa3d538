#include "settings/SettingsScanner.h"

#include <limits>

namespace settings_detail {
namespace {

constexpr std::int32_t kLargestNegative = -std::int32_t{std::numeric_limits<std::int16_t>::min()};
constexpr std::int32_t kLargestPositive = std::numeric_limits<std::int16_t>::max();

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool SettingsScanner::Feed(char c) {
  if (state_ == State::Done) return true;
  if (Take(c)) return true;
  if (++fed_ < kSettingsReadLimit) return false;
  Settle(kErrorInvalidNumber);
  return true;
}

bool SettingsScanner::Take(char c) {
  switch (state_) {
    case State::BeforeItem:
      if (IsSeparator(c)) return false;
      if (c == '+' || c == '-') {
        negative_ = c == '-';
        state_ = State::Sign;
        return false;
      }
      // A number without a sign starts here as one after its sign does.
      [[fallthrough]];
    case State::Sign:
      if (!IsDigit(c)) {
        Settle(kErrorInvalidNumber);
        return true;
      }
      state_ = State::Digits;
      magnitude_ = c - '0';
      return false;
    case State::Digits:
      if (IsSeparator(c)) {
        Finish();
        return true;
      }
      if (!IsDigit(c)) {
        Settle(kErrorInvalidNumber);
        return true;
      }
      magnitude_ = magnitude_ * 10 + (c - '0');
      // Past anything a 16-bit number can hold: the answer is known, whatever follows.
      if (magnitude_ > kLargestNegative) {
        Settle(kErrorInvalidNumber);
        return true;
      }
      return false;
    case State::Done:
      return true;
  }
  return true;
}

void SettingsScanner::Finish() {
  switch (state_) {
    case State::BeforeItem:
      result_ = {};
      state_ = State::Done;
      return;
    case State::Sign:
      Settle(kErrorInvalidNumber);
      return;
    case State::Digits:
      if (magnitude_ > (negative_ ? kLargestNegative : kLargestPositive)) {
        Settle(kErrorInvalidNumber);
        return;
      }
      result_.rate = static_cast<std::int16_t>(negative_ ? -magnitude_ : magnitude_);
      result_.error = 0;
      state_ = State::Done;
      return;
    case State::Done:
      return;
  }
}

void SettingsScanner::Settle(int error) {
  result_ = {0, error};
  state_ = State::Done;
}

}  // namespace settings_detail
