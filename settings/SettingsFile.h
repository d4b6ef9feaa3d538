#pragma once
// The setting on the desktop: the file "molvap.dat", by default in the current folder.
#include <cstdint>
#include <string>

#include "settings/SettingsFormat.h"

// Reads `path` (the settings file in the current folder by default).
SettingsRead ReadSettings(const std::string& path = kSettingsFileName);
// Writes the rate and CR LF to `path`: our own file in our own folder is replaced whole
// by a new file beside it, any other existing file is overwritten in place, and a file we
// may not write to is refused untouched. A symbolic link is written through to its file and
// stays; a folder, device, pipe or socket there, or a link to one or to nothing, is refused
// untouched. Returns 0 or an error number.
int WriteSettings(std::int16_t rate, const std::string& path = kSettingsFileName);
