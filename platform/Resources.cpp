// The resource registry: one table per kind, keyed by the upper-case name.
#include "platform/Resources.h"

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/Check.h"
#include "platform/ResourceRegistry.h"
#include "platform/Translation.h"

namespace platform {
namespace {

std::string Key(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

template <typename T>
using Table = std::map<std::string, T, std::less<>>;

// Function-local tables: resources may be registered before main() by static objects.
template <typename T>
Table<T>& TableOf() {
  static Table<T> table;
  return table;
}

// Pictures and icons are both XPM arrays; distinct tags keep their tables apart.
struct BitmapXpm {
  const char* const* xpm;
};
struct IconXpm {
  const char* const* xpm;
};

template <typename T>
void Register(std::string_view name, T value) {
  TableOf<T>().insert_or_assign(Key(name), std::move(value));
}

template <typename T>
const T* Find(std::string_view name) {
  const Table<T>& table = TableOf<T>();
  const auto it = table.find(Key(name));
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

void RegisterMenu(std::string_view name, MenuTemplate menu) {
  Register(name, std::move(menu));
}
void RegisterAccelerators(std::string_view name, AcceleratorTable table) {
  Register(name, std::move(table));
}
void RegisterDialog(std::string_view name, DialogTemplate dialog) {
  Register(name, std::move(dialog));
}
void RegisterBitmap(std::string_view name, const char* const* xpm) {
  Register(name, BitmapXpm{xpm});
}
void RegisterIcon(std::string_view name, const char* const* xpm) {
  Register(name, IconXpm{xpm});
}
void RegisterHelpBook(std::string_view fileName, std::string html) {
  Register(fileName, std::move(html));
}

const MenuTemplate* LoadMenu(std::string_view name) {
  return Find<MenuTemplate>(name);
}
const AcceleratorTable* LoadAccelerators(std::string_view name) {
  return Find<AcceleratorTable>(name);
}
const DialogTemplate* LoadDialog(std::string_view name) {
  return Find<DialogTemplate>(name);
}
const std::string* LoadHelpBook(std::string_view fileName) {
  // The active language's book where there is one, registered as "de/molvap.HLP".
  const std::string translated = std::string(LanguageCode()) + "/" + std::string(fileName);
  if (const std::string* book = Find<std::string>(translated)) return book;
  return Find<std::string>(fileName);
}

const AcceleratorTable& LoadAccelerators(AcceleratorsName name) {
  const AcceleratorTable* table = LoadAccelerators(name.Text());
  MOLVAP_CHECK(table != nullptr, name.Text());
  return *table;
}
const DialogTemplate& LoadDialog(DialogName name) {
  const DialogTemplate* dialog = LoadDialog(name.Text());
  MOLVAP_CHECK(dialog != nullptr, name.Text());
  return *dialog;
}

const char* const* FindBitmapXpm(std::string_view name) {
  const BitmapXpm* found = Find<BitmapXpm>(name);
  return found ? found->xpm : nullptr;
}

const char* const* FindIconXpm(std::string_view name) {
  const IconXpm* found = Find<IconXpm>(name);
  return found ? found->xpm : nullptr;
}

}  // namespace platform
