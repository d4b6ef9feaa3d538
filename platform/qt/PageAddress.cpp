// The desktop has no address: a link's state is its own text (molvap --state TEXT).
#include "platform/PageAddress.h"

namespace platform {

std::string LinkWithFragment(std::string_view fragment) {
  return std::string(fragment);
}

std::string LinkWithParameters(std::initializer_list<QueryParameter>, std::string_view fragment) {
  return std::string(fragment);
}

std::string PageQueryValue(std::string_view) {
  return {};
}

std::string OpenedFragment() {
  return {};
}

}  // namespace platform
