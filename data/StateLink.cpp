// The text of a link comes from addresses and the command line, so the reader trusts none
// of it: numbers are read digit by digit into whole thousandths (no floating-point reader,
// which would take exponents, "nan", "inf" or the language's own separator), and every
// problem quotes only a short, cleaned piece of what it was given.
#include "data/StateLink.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "gas/Rounding.h"
#include "gas/StatePlan.h"
#include "platform/Translation.h"

using platform::Format;
using platform::Tr;

namespace {

constexpr std::size_t kMaxLinkLength = 256;
constexpr std::size_t kMaxQuoted = 24;

// A piece of user text fit to be shown: printable ASCII only, at most kMaxQuoted of it.
std::string Quoted(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, kMaxQuoted)) {
    out += c >= 0x20 && c < 0x7f ? c : '?';
  }
  if (text.size() > kMaxQuoted) out += "...";
  return out;
}

// The printf family writes the C locale's "." unless the program changed it; a link is
// read in every language, so it never carries another separator.
std::string Dotted(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

char Letter(Quantity q) {
  switch (q) {
    case Quantity::Volume:
      return 'V';
    case Quantity::Moles:
      return 'n';
    case Quantity::Temperature:
      return 'T';
    case Quantity::Pressure:
      return 'P';
  }
  return '?';
}

constexpr std::array kQuantities{Quantity::Volume, Quantity::Moles, Quantity::Temperature,
                                 Quantity::Pressure};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

// A plain decimal, [+]digits[.digits], in thousandths. `finer` tells that a digit past
// the third decimal is not 0; `huge` that the whole part has more digits than any bar.
struct Decimal {
  std::int64_t thousandths = 0;
  bool finer = false;
  bool huge = false;
  bool negative = false;
};

std::optional<Decimal> ParseDecimal(std::string_view text) {
  Decimal d;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    d.negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction =
      dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  const auto allDigits = [](std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!allDigits(whole) || (dot != std::string_view::npos && !allDigits(fraction))) {
    return std::nullopt;
  }
  std::int64_t units = 0;
  for (char c : whole) {
    units = units * 10 + (c - '0');
    // Six digits are more than any bar needs; the rest cannot bring it back in range.
    if (units > 999'999) {
      d.huge = true;
      units = 999'999;
    }
  }
  std::int64_t parts = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    parts = parts * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
  }
  d.finer =
      fraction.size() > 3 && fraction.substr(3).find_first_not_of('0') != std::string_view::npos;
  d.thousandths = units * 1000 + parts;
  return d;
}

// One of the three numbers: its name in the link, its range and step in thousandths, and
// the problems it can have.
struct NumberRule {
  std::int64_t low, high, step;
  platform::MarkedText outOfRange, betweenSteps;
};

// The numbers in these messages are written into the texts, with a point: they say what to
// type into a link, and a link is read with a point in every language (its value in %1 is
// the link's own), so a translation keeps the point where the language writes a comma.
const NumberRule kVolumeRule{
    500, 2000, 10,
    // TRANSLATORS: a state link's volume lies outside the volume bar; %1 is the value as
    // given. Keep "V=" as it is: it is the link's own name for the volume. Write 0.50 and
    // 2.00 with the point, as a link needs them, even where the language writes a decimal
    // comma; keep the unit L.
    platform::Marked("state link", "V=%1 is out of range: the volume goes from 0.50 to 2.00 L."),
    // TRANSLATORS: %1 is the volume as given, with more decimals than the bar has. Write
    // 0.01 with the point, as a link needs it, even where the language writes a decimal
    // comma; keep the unit L.
    platform::Marked("state link", "V=%1 lies between the volume bar's steps: give it to 0.01 L.")};
const NumberRule kMolesRule{
    0, 200, 1,
    platform::Marked("state link",
                     // TRANSLATORS: a state link's amount of gas lies outside the moles bar; %1
                     // is the value as given. Keep "n=" as it is. Write 0.000 and 0.200 with
                     // the point, as a link needs them, even where the language writes a
                     // decimal comma.
                     "n=%1 is out of range: the amount goes from 0.000 to 0.200 mol."),
    // TRANSLATORS: %1 is the amount as given, with more than three decimals. Write 0.001
    // with the point, as a link needs it, even where the language writes a decimal comma.
    platform::Marked("state link", "n=%1 has too many decimals: give it to 0.001 mol.")};
const NumberRule kTemperatureRule{
    200'000, 400'000, 1000,
    // TRANSLATORS: a state link's temperature lies outside the temperature bar; %1 is the
    // value as given. Keep "T=" as it is.
    platform::Marked("state link", "T=%1 is out of range: the temperature goes from 200 to 400 K."),
    // TRANSLATORS: %1 is the temperature as given, not in whole kelvin.
    platform::Marked("state link", "T=%1 is not a whole number of kelvin.")};

// The value in thousandths, or the problem with it.
std::optional<std::int64_t> ReadNumber(std::string_view name, std::string_view value,
                                       const NumberRule& rule, std::string& problem) {
  const std::optional<Decimal> d = ParseDecimal(value);
  if (!d) {
    problem = Format(
        // TRANSLATORS: a value in a state link is not a number; %1 is the name (V, n or T),
        // %2 the value as given. Keep the "=" and the example's "." in every language: the
        // link is read with a point, whatever the language writes.
        Tr("state link", "%1=%2 is not a number: write digits with a \".\", such as 0.50."),
        {Quoted(name), Quoted(value)});
    return std::nullopt;
  }
  const bool zero = d->thousandths == 0 && !d->finer;
  if (d->huge || (d->negative && !zero) || d->thousandths < rule.low ||
      d->thousandths > rule.high || (d->thousandths == rule.high && d->finer)) {
    problem = Format(Tr(rule.outOfRange), {Quoted(value)});
    return std::nullopt;
  }
  if (d->finer || d->thousandths % rule.step != 0) {
    problem = Format(Tr(rule.betweenSteps), {Quoted(value)});
    return std::nullopt;
  }
  return d->thousandths;
}

// Two different letters among V, n, T and P, in any case and order.
std::optional<std::array<bool, 4>> ReadVariables(std::string_view value) {
  std::array<bool, 4> chosen{};
  if (value.size() != 2) return std::nullopt;
  for (char c : value) {
    const auto at = std::find_if(kQuantities.begin(), kQuantities.end(),
                                 [&](Quantity q) { return Lower(Letter(q)) == Lower(c); });
    if (at == kQuantities.end()) return std::nullopt;
    bool& seen = chosen[static_cast<std::size_t>(at - kQuantities.begin())];
    if (seen) return std::nullopt;
    seen = true;
  }
  return chosen;
}

// The text after a pasted address's "#", with %XX decoded once; nullopt and the problem
// for a broken escape.
std::optional<std::string> Unwrapped(std::string_view text, std::string& problem) {
  if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) {
    text.remove_prefix(hash + 1);
  }
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    if (high < 0 || low < 0) {
      problem = Format(Tr("state link",
                          // TRANSLATORS: a percent sign in a state link is not followed by two
                          // hexadecimal digits, as an address's escapes are (%41 for A); %1 is
                          // that piece of the link.
                          "\"%1\" is a broken escape: a percent sign takes two "
                          "hexadecimal digits after it."),
                       {Quoted(text.substr(i, 3))});
      return std::nullopt;
    }
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

}  // namespace

std::string StateLinkText(const GasState& gas) {
  std::string vars;
  for (Quantity q : kQuantities) {
    if (gas.IsVariable(q)) vars += Letter(q);
  }
  return "V=" + Dotted(Fixed(gas.volume, 0, 2)) + "&n=" + Dotted(Fixed(gas.moles, 0, 3)) +
         "&T=" + std::to_string(gas.temperature) + "&vars=" + vars;
}

StateLinkReading ReadStateLink(std::string_view text) {
  StateLinkReading reading;
  std::string& problem = reading.problem;
  if (text.size() > kMaxLinkLength) {
    // TRANSLATORS: %1 is the length of the state link given, %2 the most it may have.
    problem = Format(Tr("state link", "The state link is too long: %1 characters, at most %2."),
                     {std::to_string(text.size()), std::to_string(kMaxLinkLength)});
    return reading;
  }
  const std::optional<std::string> decoded = Unwrapped(text, problem);
  if (!decoded) return reading;
  if (decoded->empty()) {
    // TRANSLATORS: the state link given (after --state, or after the "#" of the page's
    // address) holds nothing once its escapes are read.
    problem = Tr("state link", "The state link is empty.");
    return reading;
  }

  // Each of V, n, T and vars once: the text of its part, empty while not given.
  constexpr std::array<std::string_view, 4> kNames{"V", "n", "T", "vars"};
  std::array<std::optional<std::string_view>, 4> values;
  std::string_view rest = *decoded;
  while (true) {
    const std::size_t amp = rest.find('&');
    const std::string_view part = rest.substr(0, amp);
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      // TRANSLATORS: one part of a state link, between two "&", is not of the form
      // name=value; %1 is that part.
      problem = Format(Tr("state link", "\"%1\" is not of the form name=value, such as V=0.50."),
                       {Quoted(part)});
      return reading;
    }
    const std::string_view name = part.substr(0, equals);
    const auto known = std::find_if(kNames.begin(), kNames.end(),
                                    [&](std::string_view n) { return SameName(n, name); });
    if (known == kNames.end()) {
      problem = Format(Tr("state link",
                          // TRANSLATORS: %1 is a name in a state link that is none of V, n, T
                          // and vars; keep those four as they are.
                          "\"%1\" is not a name a state link knows: use V, n, "
                          "T and vars."),
                       {Quoted(name)});
      return reading;
    }
    auto& value = values[static_cast<std::size_t>(known - kNames.begin())];
    if (value) {
      // TRANSLATORS: %1 is a name (V, n, T or vars) that a state link gives twice.
      problem = Format(Tr("state link", "%1 is given twice in the state link."), {*known});
      return reading;
    }
    value = part.substr(equals + 1);
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (!values[i]) {
      // TRANSLATORS: %1 is a name (V, n, T or vars) that the state link lacks.
      problem = Format(Tr("state link", "The state link has no %1."), {kNames[i]});
      return reading;
    }
  }

  const auto volume = ReadNumber("V", *values[0], kVolumeRule, problem);
  if (!volume) return reading;
  const auto moles = ReadNumber("n", *values[1], kMolesRule, problem);
  if (!moles) return reading;
  const auto temperature = ReadNumber("T", *values[2], kTemperatureRule, problem);
  if (!temperature) return reading;
  const auto variables = ReadVariables(*values[3]);
  if (!variables) {
    problem = Format(Tr("state link",
                        // TRANSLATORS: %1 is the value of vars in a state link, which should be
                        // two different letters of V, n, T and P (the quantities that vary);
                        // keep "vars=" and the letters as they are.
                        "vars=%1 does not name two different quantities of V, "
                        "n, T and P."),
                     {Quoted(*values[3])});
    return reading;
  }

  GasState gas;
  gas.volume = static_cast<double>(*volume) / 1000;
  gas.moles = static_cast<double>(*moles) / 1000;
  gas.temperature = static_cast<std::int16_t>(*temperature / 1000);
  gas.pressure = 0;
  gas.volumeVariable = (*variables)[0];
  gas.molesVariable = (*variables)[1];
  gas.temperatureVariable = (*variables)[2];
  gas.pressureVariable = (*variables)[3];
  std::optional<std::vector<PlannedMove>> moves = PlanMoves(gas);
  if (!moves) {
    // TRANSLATORS: the bars cannot be moved to the state a link asks for; %1 is the
    // state as the link gives it.
    problem = Format(Tr("state link", "The bars cannot reach the state %1."), {StateLinkText(gas)});
    return reading;
  }
  reading.state = gas;
  reading.moves = std::move(*moves);
  return reading;
}
