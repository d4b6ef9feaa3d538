#include "platform/PluralForms.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace platform {
namespace {

using Op = PluralRule::Op;
using Node = PluralRule::Node;

// A recursive-descent parser with C's precedence, lowest first:
//   choice     = or [ "?" choice ":" choice ]
//   or         = and { "||" and }
//   and        = equality { "&&" equality }
//   equality   = relation { ("==" | "!=") relation }
//   relation   = sum { ("<" | ">" | "<=" | ">=") sum }
//   sum        = product { ("+" | "-") product }
//   product    = unary { ("*" | "/" | "%") unary }
//   unary      = "!" unary | "n" | number | "(" choice ")"
// Every function gives the index of the node it made, or -1 once the text has been refused;
// a refusal ends the parse.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::vector<Node> nodes;

  int Choice() {
    const int condition = Or();
    if (condition < 0 || !Take("?")) return condition;
    if (!Enter()) return -1;
    const int yes = Choice();
    if (yes < 0 || !Take(":")) return Refuse();
    const int no = Choice();
    Leave();
    if (no < 0) return -1;
    return Make({Op::kChoose, 0, condition, yes, no});
  }

  bool AtEnd() {
    SkipSpace();
    return at_ == text_.size();
  }
  bool Take(std::string_view token) {
    SkipSpace();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  std::optional<std::uint64_t> Whole() {
    SkipSpace();
    std::size_t digits = 0;
    std::uint64_t value = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      if (++digits > 9) return std::nullopt;
      value = value * 10 + static_cast<std::uint64_t>(text_[at_] - '0');
      ++at_;
    }
    if (digits == 0) return std::nullopt;
    return value;
  }
  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }

 private:
  int Or() { return Chain(&Parser::And, {{"||", Op::kOr}}); }
  int And() { return Chain(&Parser::Equality, {{"&&", Op::kAnd}}); }
  int Equality() { return Chain(&Parser::Relation, {{"==", Op::kEqual}, {"!=", Op::kNotEqual}}); }
  int Relation() {
    // The two-character operators first, so that "<=" is not read as "<" and "=".
    return Chain(
        &Parser::Sum,
        {{"<=", Op::kLessEqual}, {">=", Op::kGreaterEqual}, {"<", Op::kLess}, {">", Op::kGreater}});
  }
  int Sum() { return Chain(&Parser::Product, {{"+", Op::kAdd}, {"-", Op::kSub}}); }
  int Product() {
    return Chain(&Parser::Unary, {{"*", Op::kMul}, {"/", Op::kDiv}, {"%", Op::kMod}});
  }

  struct Operator {
    std::string_view token;
    Op op;
  };
  // Left-associative operators of one precedence: a - b - c is (a - b) - c.
  int Chain(int (Parser::*operand)(), std::initializer_list<Operator> operators) {
    int left = (this->*operand)();
    while (left >= 0) {
      const Operator* found = nullptr;
      for (const Operator& candidate : operators) {
        if (Peek(candidate.token)) {
          found = &candidate;
          break;
        }
      }
      if (!found) return left;
      at_ += found->token.size();
      const int right = (this->*operand)();
      if (right < 0) return -1;
      left = Make({found->op, 0, left, right, -1});
    }
    return left;
  }

  int Unary() {
    SkipSpace();
    // "!=" never starts an operand, so a "!" here is the negation.
    if (Take("!")) {
      if (!Enter()) return -1;
      const int operand = Unary();
      Leave();
      if (operand < 0) return -1;
      return Make({Op::kNot, 0, operand, -1, -1});
    }
    if (Take("(")) {
      if (!Enter()) return -1;
      const int inner = Choice();
      Leave();
      if (inner < 0 || !Take(")")) return Refuse();
      return inner;
    }
    if (at_ < text_.size() && text_[at_] == 'n') {
      ++at_;
      // "n" alone: "nplurals" or any other word is not a rule's.
      if (at_ < text_.size() && IsWordCharacter(text_[at_])) return Refuse();
      return Make({Op::kN, 0, -1, -1, -1});
    }
    const std::optional<std::uint64_t> number = Whole();
    if (!number || (at_ < text_.size() && IsWordCharacter(text_[at_]))) return Refuse();
    return Make({Op::kNumber, *number, -1, -1, -1});
  }

  // True when `token` comes next and is the whole operator there: "<" before "<=" is not,
  // nor "=" alone, nor "&" or "|".
  bool Peek(std::string_view token) {
    SkipSpace();
    if (text_.substr(at_, token.size()) != token) return false;
    const char next = at_ + token.size() < text_.size() ? text_[at_ + token.size()] : '\0';
    if (token.size() == 1 && (token == "<" || token == ">") && next == '=') return false;
    return true;
  }

  static bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }

  bool Enter() {
    if (++nesting_ > PluralRule::kMaxDepth) {
      Refuse();
      return false;
    }
    return true;
  }
  void Leave() { --nesting_; }

  int Refuse() {
    refused_ = true;
    return -1;
  }

  // A node whose tree is no deeper than kMaxDepth, so that evaluating it recurses no
  // deeper either: a long chain such as n+n+...+n is as deep as it is long.
  int Make(Node node) {
    if (refused_) return -1;
    int depth = 1;
    for (int operand : {node.a, node.b, node.c}) {
      if (operand >= 0) depth = std::max(depth, depths_[static_cast<std::size_t>(operand)] + 1);
    }
    if (depth > PluralRule::kMaxDepth) return Refuse();
    nodes.push_back(node);
    depths_.push_back(depth);
    return static_cast<int>(nodes.size()) - 1;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int nesting_ = 0;
  bool refused_ = false;
  std::vector<int> depths_;
};

}  // namespace

PluralRule::PluralRule()
    : nodes_{{Op::kN, 0, -1, -1, -1}, {Op::kNumber, 1, -1, -1, -1}, {Op::kNotEqual, 0, 0, 1, -1}},
      root_(2) {}

std::optional<PluralRule> PluralRule::Parse(std::string_view value) {
  if (value.size() > kMaxLength) return std::nullopt;
  Parser parser(value);
  if (!parser.Take("nplurals") || !parser.Take("=")) return std::nullopt;
  const std::optional<std::uint64_t> count = parser.Whole();
  if (!count || *count < 1 || *count > kMaxForms) return std::nullopt;
  if (!parser.Take(";") || !parser.Take("plural") || !parser.Take("=")) return std::nullopt;
  const int root = parser.Choice();
  if (root < 0) return std::nullopt;
  parser.Take(";");
  if (!parser.AtEnd()) return std::nullopt;
  PluralRule rule;
  rule.count_ = static_cast<int>(*count);
  rule.nodes_ = std::move(parser.nodes);
  rule.root_ = root;
  return rule;
}

PluralRule PluralRule::FromHeader(std::string_view header) {
  constexpr std::string_view kField = "Plural-Forms:";
  std::size_t line = 0;
  while (line < header.size()) {
    std::size_t end = header.find('\n', line);
    if (end == std::string_view::npos) end = header.size();
    const std::string_view text = header.substr(line, end - line);
    if (text.starts_with(kField)) {
      return Parse(text.substr(kField.size())).value_or(PluralRule());
    }
    line = end + 1;
  }
  return PluralRule();
}

int PluralRule::FormFor(std::uint64_t n) const {
  const std::uint64_t form = Evaluate(root_, n);
  return form < static_cast<std::uint64_t>(count_) ? static_cast<int>(form) : 0;
}

std::uint64_t PluralRule::Evaluate(int index, std::uint64_t n) const {
  const Node& node = nodes_[static_cast<std::size_t>(index)];
  switch (node.op) {
    case Op::kN:
      return n;
    case Op::kNumber:
      return node.value;
    case Op::kNot:
      return Evaluate(node.a, n) == 0;
    case Op::kAnd:
      return Evaluate(node.a, n) != 0 && Evaluate(node.b, n) != 0;
    case Op::kOr:
      return Evaluate(node.a, n) != 0 || Evaluate(node.b, n) != 0;
    case Op::kChoose:
      return Evaluate(node.a, n) != 0 ? Evaluate(node.b, n) : Evaluate(node.c, n);
    default:
      break;
  }
  // Unsigned arithmetic wraps, as gettext's own unsigned long does; only a division by
  // zero needs a rule of its own.
  const std::uint64_t a = Evaluate(node.a, n);
  const std::uint64_t b = Evaluate(node.b, n);
  switch (node.op) {
    case Op::kMul:
      return a * b;
    case Op::kDiv:
      return b == 0 ? 0 : a / b;
    case Op::kMod:
      return b == 0 ? 0 : a % b;
    case Op::kAdd:
      return a + b;
    case Op::kSub:
      return a - b;
    case Op::kLess:
      return a < b;
    case Op::kGreater:
      return a > b;
    case Op::kLessEqual:
      return a <= b;
    case Op::kGreaterEqual:
      return a >= b;
    case Op::kEqual:
      return a == b;
    case Op::kNotEqual:
      return a != b;
    default:
      return 0;
  }
}

}  // namespace platform
