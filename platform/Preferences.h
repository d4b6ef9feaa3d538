#pragma once
// The user's choices of how the lab shows its numbers (and, in time, its look), kept for the
// next start on this computer: the page in its own entry of the browser's local storage,
// the desktop in a file of its own in the working folder, beside the settings file but never
// in it (that file's format is the rate's alone). Losing them costs only the choice, so a
// store that refuses them is no error.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The kept text, or nothing when none was kept or it cannot be read.
std::optional<std::string> ReadPreferences();
// Keeps `text` in place of what was kept; false when the store refused it.
bool WritePreferences(std::string_view text);

}  // namespace platform
