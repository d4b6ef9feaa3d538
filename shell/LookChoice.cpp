// The Data menu's High Contrast: the look the lab is drawn in, chosen there or by a link,
// kept for the next start beside the units. Until the user chooses, the lab takes the look
// the system asks for (the page's prefers-contrast: more, or forced colours); a choice made
// in the menu is kept as "plain" or "contrast" and wins over the system from then on, so
// that a user who turns it off on such a system keeps it off. A link's look is for the
// visit only. Only the box about a look not known is the window's own: it waits for the
// user, and the page's build instruments what waits (platform/web/WaitingFunctions.txt).
#include "shell/LookChoice.h"

#include <string>

#include "platform/Dialogs.h"
#include "platform/Preferences.h"
#include "platform/Translation.h"
#include "resources/CommandIds.h"
#include "shell/LabWindow.h"
#include "shell/ViewPreferences.h"

using namespace platform;

namespace {

constexpr std::string_view kLookKey = "look";

}  // namespace

Look StoredLook() {
  const auto kept = ReadPreferences();
  const auto look = ReadLook(kept ? PreferenceValue(*kept, kLookKey) : std::string());
  if (look) return *look;
  return SystemAsksForContrast() ? Look::Contrast : Look::Plain;
}

void ShowLook(Window& window, Look look, bool keep) {
  UseLook(look);
  window.CheckMenuItem(CM_HIGH_CONTRAST, look == Look::Contrast ? MF_CHECKED : MF_UNCHECKED);
  if (keep) {
    const std::string kept = ReadPreferences().value_or(std::string());
    WritePreferences(WithPreference(kept, kLookKey, LookText(look)));
  }
}

void LabWindow::TakeLookFromLink(std::string_view text) {
  if (text.empty()) return;
  if (const auto look = ReadLook(text)) {
    ShowLook(*this, *look, false);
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
                       "\"%1\" is no look Molvap knows: give contrast or plain."),
                    {lookRefused_}),
             // TRANSLATORS: the caption of that box.
             Tr("look", "Look Not Known"), MB_OK | MB_ICONEXCLAMATION);
  lookRefused_.clear();
}
