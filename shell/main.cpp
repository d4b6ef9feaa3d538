#include <string>
#include <string_view>

#include "platform/DataOut.h"
#include "platform/Dialogs.h"
#include "resources/Resources.h"
#include "settings/SettingsFileStore.h"
#include "shell/DesktopLanguage.h"
#include "shell/LabApplication.h"

namespace {

// The setting lives in molvap.dat in the current folder. The launcher names another file
// when it could not enter the user's working folder: reading it there fails, and the user
// learns why from the program's own error box instead of a terminal nobody sees.
std::string SettingsPath(int argc, char** argv) {
  constexpr std::string_view option = "--settings-file=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(option)) return std::string(argument.substr(option.size()));
  }
  return kSettingsFileName;
}

// --state TEXT or --state=TEXT: a state to open, as a link to the page carries it after "#".
// An option given without its text opens the start state with a box that says so, as an
// empty state does.
std::string StateLink(int argc, char** argv) {
  constexpr std::string_view option = "--state";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == option) return i + 1 < argc ? std::string(argv[i + 1]) : std::string(" ");
    if (argument.starts_with(option) && argument[option.size()] == '=') {
      const std::string_view text = argument.substr(option.size() + 1);
      return text.empty() ? std::string(" ") : std::string(text);
    }
  }
  return {};
}

// --units TEXT or --units=TEXT: the units to show the numbers in ("kPa,C"), as a link to the
// page carries them in ?units=. An option without its text is refused as unknown units.
std::string UnitsChoice(int argc, char** argv) {
  constexpr std::string_view option = "--units";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == option) return i + 1 < argc ? std::string(argv[i + 1]) : std::string(" ");
    if (argument.starts_with(option) && argument[option.size()] == '=') {
      const std::string_view text = argument.substr(option.size() + 1);
      return text.empty() ? std::string(" ") : std::string(text);
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // Before the resources: the menus and the dialog are registered in the chosen language.
  UseDesktopLanguage(argc, argv);
  // The boxes, the dialog and help are bound before the application object exists, so
  // that everything the program shows goes through them.
  platform::BindMessageBox(platform::StandardMessageBox());
  platform::BindDialog(platform::StandardDialog());
  platform::BindHelp(platform::StandardHelp());
  platform::BindFatalError(platform::StandardFatalError);
  platform::BindSave(platform::StandardSave());
  platform::BindClipboard(platform::StandardClipboard());
  RegisterResources();

  SettingsFileStore settings(SettingsPath(argc, argv));
  LabApplication application(argc, argv, settings, StateLink(argc, argv), UnitsChoice(argc, argv));
  return application.Run();
}
