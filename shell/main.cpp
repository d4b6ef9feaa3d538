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

// OPTION TEXT or OPTION=TEXT, empty when the option is not given. An option given without
// its text gives " ", which no reader takes: the program then says what it could not read,
// as for any other text it does not know.
std::string OptionText(int argc, char** argv, std::string_view option) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == option) return i + 1 < argc ? std::string(argv[i + 1]) : std::string(" ");
    if (argument.starts_with(option) && argument.size() > option.size() &&
        argument[option.size()] == '=') {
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
  // --state: a state to open, as a link to the page carries it after "#"; --units: the
  // units to show the numbers in ("kPa,C"), as a link to the page carries them in ?units=;
  // --look: "contrast" or "plain", as ?look= in a link to the page, for this run only.
  LabApplication application(argc, argv, settings, OptionText(argc, argv, "--state"),
                             OptionText(argc, argv, "--units"), OptionText(argc, argv, "--look"));
  return application.Run();
}
