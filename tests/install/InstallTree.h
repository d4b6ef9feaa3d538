#pragma once
// Installs of this build into temporary prefixes, and running what they hold.
#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

struct CommandResult {
  int exitCode = -1;   // -1 when the command did not start, crashed or hung
  std::string output;  // standard output and error, interleaved
};

// Runs `program` in `folder` with exactly `environment`.
CommandResult RunCommand(
    const std::string& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const std::filesystem::path& folder = {});

// `cmake --install` of the build these tests belong to.
CommandResult InstallInto(const std::filesystem::path& prefix);

// Where an install under `prefix` puts things, as the build configured them.
std::filesystem::path InstalledLauncher(const std::filesystem::path& prefix);
std::filesystem::path InstalledProgram(const std::filesystem::path& prefix);
std::filesystem::path InstalledData(const std::filesystem::path& prefix);

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
void WriteWholeFile(const std::filesystem::path& file, const std::string& content);

// The value of `key` in a desktop entry's text, or "" when it has none.
std::string DesktopEntryValue(const std::string& entry, const std::string& key);

// Whether `tool` is on the PATH.
bool HaveTool(const char* tool);
