#pragma once
#include "platform/DialogTemplate.h"

// The dialog that chooses which two quantities may vary.
platform::DialogTemplate ParametersDialog();
void RegisterParametersDialog();
