#pragma once
// The program's texts are UTF-8 in std::string_view; Qt's are QString.
#include <QString>
#include <string_view>

namespace platform {

inline QString QtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
