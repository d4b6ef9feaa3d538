#include "platform/PageAddress.h"

#include "platform/web/PageImports.h"

namespace platform {
namespace {

// The page copies at most `capacity` bytes and gives the full length, as setting_read does.
std::string ReadPageText(int (*read)(char*, int)) {
  std::string text(256, '\0');
  int length = read(text.data(), static_cast<int>(text.size()));
  if (length > static_cast<int>(text.size())) {
    text.resize(static_cast<std::size_t>(length));
    length = read(text.data(), length);
  }
  text.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
  return text;
}

}  // namespace

std::string LinkWithFragment(std::string_view fragment) {
  return ReadPageText(molvap_page_address) + "#" + std::string(fragment);
}

std::string OpenedFragment() {
  return ReadPageText(molvap_page_opened_fragment);
}

}  // namespace platform
