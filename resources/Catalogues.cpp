#include "resources/Catalogues.h"

#include "platform/Translation.h"

namespace resources {

const CompiledCatalogue* FindCompiledCatalogue(std::string_view code) {
  for (const CompiledCatalogue& catalogue : CompiledCatalogues()) {
    if (catalogue.code == code) return &catalogue;
  }
  return nullptr;
}

bool UseCompiledLanguage(std::string_view code) {
  platform::UseEnglish();
  if (code == "en") return true;
  const CompiledCatalogue* catalogue = FindCompiledCatalogue(code);
  return catalogue && platform::UseCatalogue(catalogue->code, catalogue->mo);
}

}  // namespace resources
