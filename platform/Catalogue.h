#pragma once
// A compiled GNU gettext catalogue (the .mo file that msgfmt writes from a .po file), read
// in place: the build compiles po/<locale>.po with msgfmt, the desktop carries the result
// in the executable and the page fetches it, and both look texts up through this reader.
// The key is the English text with its context, as gettext keys it; a text with plural forms
// is keyed by its English singular, and its translation holds the language's forms one after
// the other, each ended by a NUL, chosen by the header's Plural-Forms rule.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/PluralForms.h"

namespace platform {

class Catalogue {
 public:
  // Nullopt when `bytes` is not a whole .mo file of either byte order: a bad catalogue is
  // refused as a whole rather than read past its end. The bytes must outlive the result.
  static std::optional<Catalogue> Read(std::span<const std::uint8_t> bytes);

  // The translation of `english` in `context`, or nullopt when the catalogue has none (or
  // an empty one, which msgfmt keeps only for fuzzy or untranslated entries).
  // For a text with plural forms, `english` is its singular and the result its first form.
  std::optional<std::string_view> Find(std::string_view context, std::string_view english) const;

  // The form of the text with plural forms whose English singular is `singular` that suits
  // n, by the catalogue's rule; nullopt when the catalogue has no such text, or the rule
  // chose a form the entry lacks or left empty.
  std::optional<std::string_view> FindPlural(std::string_view context, std::string_view singular,
                                             std::uint64_t n) const;

  // The catalogue's rule for plural forms: its header's, or English's when the header has
  // none or one this reader refuses.
  const PluralRule& Plural() const { return plural_; }

  // Entry i in the file's order: the key ("context\x04English", or the English alone)
  // and its translation. For checks that walk a whole catalogue.
  std::size_t Size() const { return count_; }
  std::string_view Key(std::size_t i) const { return String(originals_, i); }
  std::string_view Translation(std::size_t i) const { return String(translations_, i); }

 private:
  Catalogue(std::span<const std::uint8_t> bytes, bool swapped, std::size_t count,
            std::size_t originals, std::size_t translations)
      : bytes_(bytes),
        swapped_(swapped),
        count_(count),
        originals_(originals),
        translations_(translations) {}

  std::uint32_t Word(std::size_t offset) const;
  std::string_view String(std::size_t table, std::size_t index) const;
  // The index of the entry keyed by `context` and `english`, or nullopt.
  std::optional<std::size_t> Index(std::string_view context, std::string_view english) const;

  std::span<const std::uint8_t> bytes_;
  bool swapped_ = false;
  std::size_t count_ = 0;
  std::size_t originals_ = 0;
  std::size_t translations_ = 0;
  PluralRule plural_;
};

}  // namespace platform
