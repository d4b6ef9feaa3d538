#pragma once
// The name of one kind of resource. The program names its resources through constants of
// these types, so that a dialog's name cannot be handed to a menu lookup, and a lookup
// through a typed name stops the program when the name is not registered: a missing
// resource is a fault in the build, never a condition to carry on from.
#include <string_view>

namespace platform {

template <typename Kind>
class ResourceName {
 public:
  explicit constexpr ResourceName(std::string_view text) : text_(text) {}
  constexpr std::string_view Text() const { return text_; }

 private:
  std::string_view text_;
};

using MenuName = ResourceName<struct MenuKind>;
using AcceleratorsName = ResourceName<struct AcceleratorsKind>;
using DialogName = ResourceName<struct DialogKind>;
using BitmapName = ResourceName<struct BitmapKind>;
using IconName = ResourceName<struct IconKind>;

}  // namespace platform
