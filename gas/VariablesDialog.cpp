// Change Variables/Constants: which two of the four quantities the bars may vary.
#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "resources/ResourceNames.h"
#include "shell/LabWindow.h"

namespace {

// The check boxes in the order of the transfer words: volume, moles, temperature, pressure.
constexpr std::array<int, 4> kCheckIds{101, 102, 103, 104};

std::uint16_t Word(bool checked) {
  return checked ? 1 : 0;
}

}  // namespace

void LabWindow::ChangeVariables() {
  if (!ManualMode) return;
  for (;;) {
    // Filled from the stored flags on every showing, so that after a refused choice the
    // dialog offers the old one again rather than the one just refused.
    std::array<std::uint16_t, 4> transfer{Word(VolumeVariable), Word(MolesVariable),
                                          Word(TemperatureVariable), Word(PressureVariable)};
    const int result = platform::DialogBox(
        *this, platform::LoadDialog(resources::kParametersDialog), kCheckIds, transfer);
    if (result != platform::IDOK) return;

    if (std::count(transfer.begin(), transfer.end(), 1) == 2) {
      VolumeVariable = transfer[0] == 1;
      MolesVariable = transfer[1] == 1;
      TemperatureVariable = transfer[2] == 1;
      PressureVariable = transfer[3] == 1;
      InvalidateRect(false);
      return;
    }
    platform::MessageBox(this, "You may check two and only two variables.", "Warning",
                         platform::MB_ICONEXCLAMATION);
  }
}
