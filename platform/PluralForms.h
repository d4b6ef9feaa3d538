#pragma once
// How a language chooses among a text's plural forms: the rule in a catalogue's
// Plural-Forms header, such as Polish's
//   nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);
// The header comes with the catalogue, which the page fetches like any other file, so the
// rule is read as untrusted text: only the little C that gettext's rules are written in (n,
// whole numbers, ! * / % + - < > <= >= == != && || ?: and parentheses), its tree no deeper
// than kMaxDepth, and evaluated in unsigned 64-bit arithmetic, where no number overflows
// into undefined behaviour and a division by zero gives 0 instead of stopping the program.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class PluralRule {
 public:
  static constexpr int kMaxForms = 10;
  // Arabic's six forms, the deepest rule in use, nest about ten deep.
  static constexpr int kMaxDepth = 40;
  static constexpr std::size_t kMaxLength = 1000;

  // English's rule, which a catalogue without a header it can read falls back to:
  // nplurals=2; plural=(n != 1).
  PluralRule();

  // The rule a Plural-Forms value gives ("nplurals=2; plural=(n > 1);"), or nullopt when
  // it is not one: another word, an operator C has but gettext's rules do not, a number of
  // more than nine digits, a tree deeper than kMaxDepth, or nplurals outside 1 to
  // kMaxForms.
  static std::optional<PluralRule> Parse(std::string_view value);
  // The rule in a catalogue's header (the translation of the empty key), from its
  // "Plural-Forms:" line; English's when there is none or it cannot be read.
  static PluralRule FromHeader(std::string_view header);

  int Count() const { return count_; }
  // Which form suits n, 0 to Count() - 1. A rule that names a form the language does not
  // have gives the first, as gettext itself does.
  int FormFor(std::uint64_t n) const;

  enum class Op : std::uint8_t {
    kN,
    kNumber,
    kNot,
    kMul,
    kDiv,
    kMod,
    kAdd,
    kSub,
    kLess,
    kGreater,
    kLessEqual,
    kGreaterEqual,
    kEqual,
    kNotEqual,
    kAnd,
    kOr,
    kChoose,
  };
  // One operation of a parsed rule; its operands are earlier nodes, named by their index.
  struct Node {
    Op op = Op::kN;
    std::uint64_t value = 0;  // a kNumber's
    int a = -1, b = -1, c = -1;
  };

 private:
  std::uint64_t Evaluate(int node, std::uint64_t n) const;

  int count_ = 2;
  std::vector<Node> nodes_;
  int root_ = 0;
};

}  // namespace platform
