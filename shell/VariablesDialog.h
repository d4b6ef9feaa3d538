#pragma once
// Change Variables/Constants: which two of the four quantities the bars may vary.
#include "gas/GasState.h"
#include "platform/Window.h"

// Shows the dialog over `owner` with the pair stored in `state`, insisting on exactly two
// boxes. True when the user chose a pair, which is then stored in `state`; false when the
// dialog was cancelled, leaving `state` as it was.
bool ChooseVariables(platform::Window& owner, GasState& state);
