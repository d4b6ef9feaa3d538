#include "shell/VariablesDialog.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "platform/Translation.h"
#include "resources/ParametersDialog.h"
#include "resources/ResourceNames.h"

namespace {

std::uint16_t Word(bool checked) {
  return checked ? 1 : 0;
}

}  // namespace

bool ChooseVariables(platform::Window& owner, GasState& state) {
  for (;;) {
    // Filled from the stored flags on every showing, so that after a refused choice the
    // dialog offers the old one again rather than the one just refused.
    std::array<std::uint16_t, 4> transfer{Word(state.volumeVariable), Word(state.molesVariable),
                                          Word(state.temperatureVariable),
                                          Word(state.pressureVariable)};
    const int result = platform::DialogBox(
        owner, platform::LoadDialog(resources::kParametersDialog), kVariableCheckIds, transfer);
    if (result != platform::IDOK) return false;

    if (std::count(transfer.begin(), transfer.end(), 1) == 2) {
      state.volumeVariable = transfer[0] == 1;
      state.molesVariable = transfer[1] == 1;
      state.temperatureVariable = transfer[2] == 1;
      state.pressureVariable = transfer[3] == 1;
      return true;
    }
    platform::MessageBox(
        &owner, platform::Tr("variables dialog", "You may check two and only two variables."),
        // TRANSLATORS: the caption of the box that refuses a wrong choice.
        platform::Tr("variables dialog", "Warning"), platform::MB_ICONEXCLAMATION);
  }
}
