#pragma once
// A dialog described as a table, in dialog units, as a dialog resource stores it.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct DialogControl {
  std::string className;  // "BorCheck", "BorBtn", "BorStatic", "BorShade"
  int id = 0;
  std::string text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::uint32_t style = 0;           // window style bits | control style (low word)
};

struct DialogTemplate {
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::uint32_t style = 0;
  std::string className;
  std::string caption;
  std::vector<DialogControl> controls;  // template order = tab order
};

// Window style bits used by the templates.
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_TABSTOP = 0x00010000;
constexpr std::uint32_t WS_GROUP = 0x00020000;

}  // namespace platform
