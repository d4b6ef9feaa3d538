#pragma once
// A state of the lab as a short text that a link carries: "V=0.50&n=0.100&T=298&vars=VT",
// the volume, amount and temperature as the lab shows them and the two quantities that
// vary (two of V, n, T, P). The page puts it after "#" in its address; the desktop opens
// it with --state. Pressure is not in it: it follows from the equation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gas/GasState.h"
#include "gas/StatePlan.h"

std::string StateLinkText(const GasState& gas);

// What a link's text asks for: the volume, amount, temperature and variable flags of
// `state` (its pressure is left 0) and the bar moves that reach it from the start state,
// or, when the text is not a state the bars can be set to, `problem`: a message for the
// user, in the user's language, that names what is wrong.
struct StateLinkReading {
  std::optional<GasState> state;
  std::vector<PlannedMove> moves;
  std::string problem;
};
StateLinkReading ReadStateLink(std::string_view text);
