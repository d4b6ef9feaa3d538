#include "platform/Dialogs.h"

#include <cstdlib>
#include <string>

#include "platform/Application.h"
#include "platform/Types.h"
#include "platform/web/DialogDescription.h"
#include "platform/web/ModalLoop.h"
#include "platform/web/PageImports.h"

namespace platform {

// The page shows the box and answers once it is closed; the handler that asked goes on
// from there, as on the desktop.
MessageBoxFunction StandardMessageBox() {
  return [](Window*, const std::string& text, const std::string& caption, unsigned type) {
    PageModalLoop modal;
    return molvap_page_message_box(text.data(), static_cast<int>(text.size()), caption.data(),
                                   static_cast<int>(caption.size()), type);
  };
}

// The page builds the dialog from the template and answers once it is closed; the handler
// that asked goes on from there, as on the desktop.
DialogFunction StandardDialog() {
  return [](Window&, const DialogTemplate& dialog, std::span<const int> checkIds,
            std::span<std::uint16_t> words) {
    if (checkIds.size() != words.size()) return IDCANCEL;
    const std::string description = DescribeDialog(dialog);
    PageModalLoop modal;
    return molvap_page_dialog(description.data(), static_cast<int>(description.size()),
                              checkIds.data(), words.data(), static_cast<int>(words.size()));
  };
}

void StandardFatalError(int errorNumber) {
  const std::string name = Application::Current() ? Application::Current()->Name() : "molvap";
  const std::string text = name + " cannot go on: error " + std::to_string(errorNumber) + ".";
  molvap_page_fatal_error(text.data(), static_cast<int>(text.size()), name.data(),
                          static_cast<int>(name.size()), errorNumber);
  // Nothing of the program may run after this: the page has ended it, and shows the box.
  __builtin_trap();
}

}  // namespace platform
