#include "tests/install/InstallTree.h"

#include <QProcess>
#include <QStandardPaths>
#include <fstream>
#include <regex>
#include <sstream>

CommandResult RunCommand(const std::string& program, const QStringList& arguments,
                         const QProcessEnvironment& environment,
                         const std::filesystem::path& folder) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setProcessEnvironment(environment);
  if (!folder.empty()) process.setWorkingDirectory(QString::fromStdString(folder.string()));
  process.start(QString::fromStdString(program), arguments);
  CommandResult result;
  if (!process.waitForFinished(120'000)) {
    process.kill();
    process.waitForFinished();
    result.output = process.readAll().toStdString();
    return result;
  }
  result.output = process.readAll().toStdString();
  if (process.exitStatus() == QProcess::NormalExit) result.exitCode = process.exitCode();
  return result;
}

CommandResult InstallInto(const std::filesystem::path& prefix) {
  return RunCommand(MOLVAP_CMAKE, {"--install", MOLVAP_BUILD_DIR, "--prefix",
                                   QString::fromStdString(prefix.string())});
}

std::filesystem::path InstalledLauncher(const std::filesystem::path& prefix) {
  return prefix / MOLVAP_INSTALL_BINDIR / "molvap";
}

std::filesystem::path InstalledProgram(const std::filesystem::path& prefix) {
  return prefix / MOLVAP_INSTALL_LIBEXECDIR / "molvap" / "molvap";
}

std::filesystem::path InstalledData(const std::filesystem::path& prefix) {
  return prefix / MOLVAP_INSTALL_DATADIR;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteWholeFile(const std::filesystem::path& file, const std::string& content) {
  std::ofstream(file, std::ios::binary) << content;
}

std::string DesktopEntryValue(const std::string& entry, const std::string& key) {
  std::smatch match;
  const std::regex line("(?:^|\n)" + key + "=([^\n]*)");
  return std::regex_search(entry, match, line) ? match[1].str() : std::string();
}

bool HaveTool(const char* tool) {
  return !QStandardPaths::findExecutable(tool).isEmpty();
}
