#pragma once
#include <array>

#include "platform/DialogTemplate.h"

// The ids of the four check boxes, in the order of the dialog's transfer words: volume,
// moles, temperature, pressure.
inline constexpr std::array<int, 4> kVariableCheckIds{101, 102, 103, 104};

// The dialog that chooses which two quantities may vary.
platform::DialogTemplate ParametersDialog();
void RegisterParametersDialog();
