#include "resources/ParametersDialog.h"

#include "platform/Resources.h"
#include "platform/Translation.h"
#include "resources/ResourceNames.h"

namespace {
using platform::WS_CHILD;
using platform::WS_GROUP;
using platform::WS_TABSTOP;
using platform::WS_VISIBLE;

constexpr std::uint32_t kCheckBox = WS_CHILD | WS_VISIBLE | WS_TABSTOP | 3;
constexpr std::uint32_t kDefaultButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | 1;
constexpr std::uint32_t kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0;
constexpr std::uint32_t kStatic = WS_CHILD | WS_VISIBLE | WS_GROUP | 0;
constexpr std::uint32_t kShade = WS_CHILD | WS_VISIBLE | 0x8001;
}  // namespace

platform::DialogTemplate ParametersDialog() {
  using platform::Tr;
  return {
      102,
      78,
      142,
      118,
      0x80C80080,
      "bordlg",
      // TRANSLATORS: the caption of the dialog opened by "Change Variables/Constants".
      std::string(Tr("variables dialog", "Select variable parameters.")),
      {
          {"BorCheck", kVariableCheckIds[0], std::string(Tr("variables dialog", "&Volume")), 43, 16,
           34, 10, kCheckBox},
          {"BorCheck", kVariableCheckIds[1], std::string(Tr("variables dialog", "&Moles")), 43, 30,
           34, 10, kCheckBox},
          {"BorCheck", kVariableCheckIds[2], std::string(Tr("variables dialog", "&Temperature")),
           43, 45, 55, 10, kCheckBox},
          {"BorCheck", kVariableCheckIds[3], std::string(Tr("variables dialog", "&Pressure")), 43,
           58, 40, 11, kCheckBox},
          {"BorBtn", 1, "Button", 7, 94, 32, 20, kDefaultButton},
          {"BorBtn", 2, "Button", 99, 94, 32, 20, kButton},
          {"BorStatic", 105, std::string(Tr("variables dialog", "Select Two (and only two):")), 26,
           4, 86, 8, kStatic},
          {"BorStatic", 106,
           std::string(Tr("variables dialog",
                          "Checked means it can vary, unchecked means it is constant.")),
           20, 72, 107, 18, kStatic},
          {"BorShade", 107, "", 15, 3, 116, 89, kShade},
      },
  };
}

void RegisterParametersDialog() {
  platform::RegisterDialog(resources::kParametersDialog.Text(), ParametersDialog());
}
