// The desktop keeps the choices in molvap-view.txt in the working folder, where the settings
// file molvap.dat stands, so that each class folder keeps its own as it keeps its rate.
#include "platform/Preferences.h"

#include <QSaveFile>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

constexpr const char* kFileName = "molvap-view.txt";
// More than any choice needs: a file grown past it is not one this program wrote.
constexpr std::streamsize kMostBytes = 4096;

}  // namespace

std::optional<std::string> ReadPreferences() {
  std::ifstream in(kFileName, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(static_cast<std::size_t>(kMostBytes), '\0');
  in.read(text.data(), kMostBytes);
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

bool WritePreferences(std::string_view text) {
  QSaveFile file(QString::fromLatin1(kFileName));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace platform
