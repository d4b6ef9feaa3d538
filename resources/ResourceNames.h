#pragma once
// The names of the program's resources, one constant each, used where they are
// registered and where they are looked up.
#include "platform/ResourceName.h"

namespace resources {

inline constexpr platform::MenuName kLabMenu{"MENU_1"};
inline constexpr platform::MenuName kRateMenu{"MENU_3"};
inline constexpr platform::MenuName kTableMenu{"MENU_4"};
inline constexpr platform::AcceleratorsName kLabAccelerators{"ACCELERATORS_1"};
inline constexpr platform::DialogName kParametersDialog{"PARAMETERS"};
inline constexpr platform::BitmapName kBeaker{"BEAKER"};
inline constexpr platform::BitmapName kPiston{"PISTON"};
inline constexpr platform::IconName kLabIcon{"ICON_1"};

}  // namespace resources
