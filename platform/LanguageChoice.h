#pragma once
// Which of the program's languages a user's settings ask for. A wish is a locale as the
// environment ("pt_BR.UTF-8", "de_DE@euro", "C") or a browser ("pt-BR", "zh-Hans-CN")
// writes it; it is matched whole, then by its language alone, so pt_BR falls back to pt,
// and any other English wish gives English.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The code in `available` that `wish` asks for, if any. "en", "C" and "POSIX" are
// English, which is always there; they answer "en".
std::optional<std::string> MatchLanguage(std::string_view wish,
                                         std::span<const std::string_view> available);

// The desktop's rule: `option` (from --lang) when given, else the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, as the C library ranks them; English
// when that one matches nothing.
std::string DesktopLanguage(std::string_view option, const char* lcAll, const char* lcMessages,
                            const char* lang, std::span<const std::string_view> available);

}  // namespace platform
