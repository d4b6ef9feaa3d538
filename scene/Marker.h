#pragma once
// The marker beside a bar, which the lab's paint and the tour's state graph both write.
#include "platform/DeviceContext.h"

// Writes the marker for a quantity that may vary, or for one that is constant, at x = 220,
// opaque, in its colour; the text colour is left at it.
void DrawMarker(platform::DeviceContext& dc, int y, bool variable);
