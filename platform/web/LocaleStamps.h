#pragma once
// The stamps of the language the page chose, handed over by the page before the program
// starts (platform/StampFile.h); the compiled table holds English's. Inside the platform
// layer only.
#include <string_view>

#include "platform/StampFile.h"

namespace platform {

// The chosen language's stamp of `text` at `scale`; null when it has none.
const StampFileEntry* FindLocaleStamp(std::string_view text, int scale);

}  // namespace platform
