// The Data menu's High Contrast: the look the lab is drawn in, chosen there or by a link,
// kept for the next start beside the units. Until the user chooses, the lab takes the look
// the system asks for (the page's prefers-contrast: more, or forced colours); a choice made
// in the menu is kept as "plain" or "contrast" and wins over the system from then on, so
// that a user who turns it off on such a system keeps it off. A link's look is for the
// visit only.
#include <string>
#include <string_view>

#include "platform/Dialogs.h"
#include "platform/Look.h"
#include "platform/Preferences.h"
#include "platform/Translation.h"
#include "resources/CommandIds.h"
#include "shell/LabWindow.h"
#include "shell/ViewPreferences.h"

using namespace platform;

namespace {

constexpr std::string_view kLookKey = "look";

}  // namespace

void LabWindow::TakeStoredLook() {
  const auto kept = ReadPreferences();
  const std::string text = kept ? PreferenceValue(*kept, kLookKey) : std::string();
  if (const auto look = ReadLook(text)) {
    ShowLook(*look, false);
  } else {
    ShowLook(SystemAsksForContrast() ? Look::Contrast : Look::Plain, false);
  }
}

void LabWindow::TakeLookFromLink(std::string_view text) {
  if (text.empty()) return;
  if (const auto look = ReadLook(text)) {
    ShowLook(*look, false);
    return;
  }
  lookRefused_ = std::string(text);
}

void LabWindow::TellLookRefused() {
  if (lookRefused_.empty()) return;
  MessageBox(this,
             Format(Tr("look",
                       // TRANSLATORS: said when a link (?look=) or the command line (--look)
                       // names a look Molvap does not know; %1 is what it named. Keep
                       // "contrast" and "plain" as they are: they are what a link says.
                       "\"%1\" is no look Molvap knows: give contrast or plain. The lab keeps "
                       "its look."),
                    {lookRefused_}),
             // TRANSLATORS: the caption of that box.
             Tr("look", "Look Not Known"), MB_OK | MB_ICONEXCLAMATION);
  lookRefused_.clear();
}

void LabWindow::ShowLook(Look look, bool keep) {
  UseLook(look);
  CheckMenuItem(CM_HIGH_CONTRAST, look == Look::Contrast ? MF_CHECKED : MF_UNCHECKED);
  if (keep) {
    const std::string kept = ReadPreferences().value_or(std::string());
    WritePreferences(WithPreference(kept, kLookKey, LookText(look)));
  }
}

void LabWindow::ToggleContrast() {
  ShowLook(ActiveLook() == Look::Contrast ? Look::Plain : Look::Contrast, true);
  // The markers and the beaker are drawn over what they replace: no erase needed.
  InvalidateRect(false);
}
