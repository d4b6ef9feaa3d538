#include "shell/DesktopLanguage.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/LanguageChoice.h"
#include "platform/Translation.h"
#include "resources/Catalogues.h"

namespace {

std::string_view LanguageOption(int argc, char** argv) {
  constexpr std::string_view option = "--lang";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == option && i + 1 < argc) return argv[i + 1];
    if (argument.starts_with(option) && argument.size() > option.size() &&
        argument[option.size()] == '=') {
      return argument.substr(option.size() + 1);
    }
  }
  return {};
}

}  // namespace

std::string_view UseDesktopLanguage(int argc, char** argv) {
  const std::string_view option = LanguageOption(argc, argv);
  // The environment may name any installed language; the pseudo-locales are for tests and
  // come only from the option.
  std::vector<std::string_view> available;
  for (const resources::CompiledCatalogue& catalogue : resources::CompiledCatalogues()) {
    if (!option.empty() || !resources::IsPseudoLocale(catalogue.code)) {
      available.push_back(catalogue.code);
    }
  }
  const std::string code = platform::DesktopLanguage(
      option, std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"), available);
  if (!option.empty() && code == "en" && !platform::MatchLanguage(option, available)) {
    std::fprintf(stderr, "molvap: no language \"%.*s\"; using English\n",
                 static_cast<int>(option.size()), option.data());
  }
  resources::UseCompiledLanguage(code);
  return platform::LanguageCode();
}
