#pragma once
// The desktop carries every language it has, compiled in from po/ by the build; the page
// fetches only the one it shows instead.
#include <cstdint>
#include <span>
#include <string_view>

namespace resources {

struct CompiledCatalogue {
  std::string_view code;  // "de", "pt_BR"; "en_XA" and "ar_XB" are the test pseudo-locales
  std::span<const std::uint8_t> mo;
};

std::span<const CompiledCatalogue> CompiledCatalogues();

// The catalogue of `code`, or null when the program has none.
const CompiledCatalogue* FindCompiledCatalogue(std::string_view code);

// Makes `code` the program's language: English for "en", otherwise its catalogue. False,
// and English, when the program has no such language.
bool UseCompiledLanguage(std::string_view code);

// True for the pseudo-locales, which only an explicit --lang chooses.
constexpr bool IsPseudoLocale(std::string_view code) {
  return code == "en_XA" || code == "ar_XB";
}

}  // namespace resources
