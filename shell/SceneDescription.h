#pragma once
// What a screen reader says about the picture: the four quantities with their units and
// roles, how many molecules are shown, whether they move, and the mode. The picture itself
// carries no text a reader could find.
#include <string>

#include "gas/GasState.h"
#include "gas/Units.h"

// `tourStep` is said only outside manual mode. The temperature and pressure are said in
// `units`.
std::string DescribeScene(const GasState& gas, int moleculeCount, bool running, bool manualMode,
                          int tourStep, const Units& units = {});
