#include "platform/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// "zh_CN" and "zh-cn" alike become "zh_cn": the environment writes an underscore, a
// browser a hyphen, and neither is careful about case.
std::string Normalized(std::string_view code) {
  std::string normal = Lower(code);
  std::replace(normal.begin(), normal.end(), '-', '_');
  return normal;
}

std::optional<std::string> Find(std::string_view wanted,
                                std::span<const std::string_view> available) {
  for (std::string_view code : available) {
    if (Normalized(code) == wanted) return std::string(code);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MatchLanguage(std::string_view wish,
                                         std::span<const std::string_view> available) {
  // Drop the encoding and the modifier: "de_DE.UTF-8@euro" is "de_DE".
  wish = wish.substr(0, wish.find_first_of(".@"));
  const std::string whole = Normalized(wish);
  if (whole.empty()) return std::nullopt;
  if (whole == "c" || whole == "posix") return "en";
  if (std::optional<std::string> found = Find(whole, available)) return found;
  // Simplified Chinese is also written "zh", "zh-SG", "zh-Hans" or "zh-Hans-CN"; the
  // Traditional script ("zh-TW", "zh-Hant") is not served by it.
  if (whole == "zh" || whole == "zh_sg" || whole.starts_with("zh_hans")) {
    if (std::optional<std::string> found = Find("zh_cn", available)) return found;
  }
  const std::string language = whole.substr(0, whole.find('_'));
  if (language == "en") return "en";
  if (std::optional<std::string> found = Find(language, available)) return found;
  // pt_PT asks for Portuguese: the one Portuguese there is serves better than English.
  // Chinese is the exception: Traditional readers are not served by Simplified script.
  if (language == "zh") return std::nullopt;
  for (std::string_view code : available) {
    const std::string normal = Normalized(code);
    if (normal.substr(0, normal.find('_')) == language) return std::string(code);
  }
  return std::nullopt;
}

std::string DesktopLanguage(std::string_view option, const char* lcAll, const char* lcMessages,
                            const char* lang, std::span<const std::string_view> available) {
  std::string_view wish = option;
  if (wish.empty()) {
    for (const char* variable : {lcAll, lcMessages, lang}) {
      if (variable && *variable) {
        wish = variable;
        break;
      }
    }
  }
  return MatchLanguage(wish, available).value_or("en");
}

}  // namespace platform
