#include "platform/Catalogue.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr std::size_t kHeaderSize = 28;

std::uint32_t LittleEndian(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

std::uint32_t BigEndian(const std::uint8_t* p) {
  return std::uint32_t(p[3]) | std::uint32_t(p[2]) << 8 | std::uint32_t(p[1]) << 16 |
         std::uint32_t(p[0]) << 24;
}

}  // namespace

std::uint32_t Catalogue::Word(std::size_t offset) const {
  const std::uint8_t* p = bytes_.data() + offset;
  return swapped_ ? BigEndian(p) : LittleEndian(p);
}

std::string_view Catalogue::String(std::size_t table, std::size_t index) const {
  const std::uint32_t length = Word(table + 8 * index);
  const std::uint32_t offset = Word(table + 8 * index + 4);
  return {reinterpret_cast<const char*>(bytes_.data()) + offset, length};
}

std::optional<Catalogue> Catalogue::Read(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  const std::uint32_t magic = LittleEndian(bytes.data());
  if (magic != kMagic && magic != kSwappedMagic) return std::nullopt;
  Catalogue catalogue(bytes, magic == kSwappedMagic, 0, 0, 0);
  // Only the major revision changes the layout; minor 1 adds system-dependent strings
  // that this program's catalogues never have.
  if (catalogue.Word(4) >> 16 != 0) return std::nullopt;
  const std::size_t count = catalogue.Word(8);
  const std::size_t originals = catalogue.Word(12);
  const std::size_t translations = catalogue.Word(16);
  const auto tableFits = [&](std::size_t table) {
    return table <= bytes.size() && count <= (bytes.size() - table) / 8;
  };
  if (!tableFits(originals) || !tableFits(translations)) return std::nullopt;
  catalogue.count_ = count;
  catalogue.originals_ = originals;
  catalogue.translations_ = translations;
  // Every string must lie inside the file and end with the NUL that msgfmt writes, so a
  // lookup never reads past the end whatever the file says.
  for (std::size_t table : {originals, translations}) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint64_t length = catalogue.Word(table + 8 * i);
      const std::uint64_t offset = catalogue.Word(table + 8 * i + 4);
      if (offset + length >= bytes.size() || bytes[offset + length] != 0) return std::nullopt;
    }
  }
  // msgfmt sorts the originals, which the lookup's binary search relies on.
  for (std::size_t i = 1; i < count; ++i) {
    if (!(catalogue.String(originals, i - 1) < catalogue.String(originals, i))) {
      return std::nullopt;
    }
  }
  // The header is the translation of the empty key.
  catalogue.plural_ = PluralRule::FromHeader(catalogue.Find("", "").value_or(""));
  return catalogue;
}

std::optional<std::size_t> Catalogue::Index(std::string_view context,
                                            std::string_view english) const {
  // The key is "context\x04English" (the English alone without a context), compared in its
  // parts: a lookup runs for every text a paint writes, and needs no copy of the key. A
  // key with plural forms goes on after a NUL with its English plural; it is found by its
  // singular, as gettext finds it, and since no two keys share a singular, the order msgfmt
  // sorted the whole keys in is their singulars' order too.
  const auto compare = [&](std::string_view original) {
    if (!context.empty()) {
      const std::size_t head = std::min(original.size(), context.size());
      if (const int order = original.substr(0, head).compare(context); order != 0) return order;
      if (original.size() == head) return -1;
      const char separator = original[head];
      if (separator != '\x04') return static_cast<unsigned char>(separator) < 0x04 ? -1 : 1;
      original.remove_prefix(head + 1);
    }
    return original.substr(0, original.find('\0')).compare(english);
  };
  std::size_t low = 0;
  std::size_t high = count_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const int order = compare(String(originals_, middle));
    if (order < 0) {
      low = middle + 1;
    } else if (order > 0) {
      high = middle;
    } else {
      return middle;
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> Catalogue::Find(std::string_view context,
                                                std::string_view english) const {
  const std::optional<std::size_t> index = Index(context, english);
  if (!index) return std::nullopt;
  const std::string_view translation = String(translations_, *index);
  const std::string_view first = translation.substr(0, translation.find('\0'));
  if (first.empty()) return std::nullopt;
  return first;
}

std::optional<std::string_view> Catalogue::FindPlural(std::string_view context,
                                                      std::string_view singular,
                                                      std::uint64_t n) const {
  const std::optional<std::size_t> index = Index(context, singular);
  if (!index) return std::nullopt;
  std::string_view forms = String(translations_, *index);
  for (int form = plural_.FormFor(n); form > 0; --form) {
    const std::size_t end = forms.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    forms.remove_prefix(end + 1);
  }
  const std::string_view chosen = forms.substr(0, forms.find('\0'));
  if (chosen.empty()) return std::nullopt;
  return chosen;
}

}  // namespace platform
