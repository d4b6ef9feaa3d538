#pragma once
// The registered pictures as their XPM data, for the platform layer's own use (decoding
// bitmaps, building the window icon). Lookups ignore case, as all resource lookups do.
#include <string_view>

namespace platform {

// nullptr when nothing of that name is registered.
const char* const* FindBitmapXpm(std::string_view name);
const char* const* FindIconXpm(std::string_view name);

}  // namespace platform
