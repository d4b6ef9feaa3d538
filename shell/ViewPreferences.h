#pragma once
// The kept choices as text: one "name=value" a line, so that a later choice can be kept
// beside the units without disturbing them.
#include <string>
#include <string_view>

// The value of `name`, or empty when it is not there.
std::string PreferenceValue(std::string_view text, std::string_view name);
// `text` with `name` set to `value`, every other line kept as it was.
std::string WithPreference(std::string_view text, std::string_view name, std::string_view value);
