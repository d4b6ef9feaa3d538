#pragma once
// The state graph in the lower left corner of the tour's frames.
#include "gas/GasState.h"
#include "platform/DeviceContext.h"

// The markers of the four quantities, the axes of the two that vary and one dot for the
// present state, in a window whose client area ends at `clientBottom`.
void DrawStateGraph(platform::DeviceContext& dc, const GasState& gas, int clientBottom);
