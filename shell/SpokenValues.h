#pragma once
// What a screen reader says for each scroll bar's value: the quantity as the text under the
// bar shows it, with its unit, and its role as the marker beside it shows it.
#include <string>
#include <string_view>

// "0.50 litres, constant" from the text " 0.50", the unit "litres" and a constant quantity.
// Leading blanks of the text are left out; an empty unit adds nothing (the text carries it).
std::string SpokenValue(std::string_view shownText, std::string_view unit, bool variable);
