// What the page hands the program before molvap_start when the reader's language is not
// English: the compiled catalogue and that language's help books, fetched beside the
// program (web/language.js). English needs none of this.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "platform/Resources.h"
#include "platform/Translation.h"

#define MOLVAP_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

std::string_view Chars(const char* pointer, int length) {
  return length > 0 && pointer ? std::string_view(pointer, static_cast<std::size_t>(length))
                               : std::string_view();
}

// The language the catalogue was taken for: the help books are registered under it.
std::string& ChosenCode() {
  static auto* code = new std::string;
  return *code;
}

}  // namespace

// Room for the page to copy bytes into. It is never given back: a catalogue's texts are
// read in place for as long as the program runs, and the rest is a few hundred bytes.
MOLVAP_EXPORT(molvap_alloc) void* molvap_alloc(int size) {
  return size > 0 ? std::malloc(static_cast<std::size_t>(size)) : nullptr;
}

// 1 when the bytes are a catalogue and the program now speaks `code`; 0 leaves English.
MOLVAP_EXPORT(molvap_use_catalogue)
int molvap_use_catalogue(const char* codePointer, int codeLength, const std::uint8_t* mo,
                         int moLength) {
  const std::string_view code = Chars(codePointer, codeLength);
  if (code.empty() || !mo || moLength <= 0) return 0;
  const std::span<const std::uint8_t> bytes(mo, static_cast<std::size_t>(moLength));
  if (!platform::UseCatalogue(code, bytes)) return 0;
  ChosenCode() = std::string(code);
  return 1;
}

// A help book in the chosen language, `name` as the program asks for it ("molvap.HLP"):
// the help viewer looks for "<code>/<name>" before the English book.
MOLVAP_EXPORT(molvap_register_help)
void molvap_register_help(const char* namePointer, int nameLength, const char* htmlPointer,
                          int htmlLength) {
  const std::string_view name = Chars(namePointer, nameLength);
  if (name.empty() || ChosenCode().empty()) return;
  platform::RegisterHelpBook(ChosenCode() + "/" + std::string(name),
                             std::string(Chars(htmlPointer, htmlLength)));
}
