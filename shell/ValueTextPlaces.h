#pragma once
// Where the value texts stand. Each stands under its bar, above-right of the label of the
// next row, and is opaque: a label that reaches under it is cut.
#include "platform/Translation.h"
#include "platform/Types.h"

// The box of the value text whose top is `top`, `width` wide at its usual place (x = 100),
// over the label `labelBelow` painted at x = 10 in the next row.
platform::Rect ValueTextBox(int top, int width, const platform::MarkedText& labelBelow);
