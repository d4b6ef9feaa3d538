#pragma once
// A private X server (Xvfb) and the real program running on it, for end-to-end tests.
#include <sys/types.h>

#include <QImage>
#include <QRect>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class XSession {
 public:
  // Starts Xvfb with one screen of the given size; Ok() tells whether it came up.
  XSession(int width, int height);
  ~XSession();
  bool Ok() const { return display_ >= 0; }
  std::string Display() const { return ":" + std::to_string(display_); }

  // Runs a shell command with DISPLAY set to this server; returns its exit status.
  int Shell(const std::string& command) const;
  // Its standard output.
  std::string Output(const std::string& command) const;
  QImage Screenshot() const;

 private:
  int display_ = -1;
  pid_t server_ = -1;
};

// What a program is started with besides its folder: the arguments after its name, and
// changes to the environment it inherits, "NAME=value" to set one, "NAME" to remove it.
struct LaunchOptions {
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
};

// The program started in `folder` on `session`'s display; its standard error goes to
// `errors` when one is given.
class RunningProgram {
 public:
  RunningProgram(const XSession& session, const std::filesystem::path& folder,
                 const std::string& binary, const std::filesystem::path& errors = {});
  RunningProgram(const XSession& session, const std::filesystem::path& folder,
                 const std::string& binary, const LaunchOptions& options,
                 const std::filesystem::path& errors = {});
  ~RunningProgram();
  // Waits for a top-level window titled exactly `title`; true when it appeared.
  bool WaitForWindow(const std::string& title, double seconds);
  // Waits for the process to end; its exit code, or nothing on time-out.
  std::optional<int> WaitForExit(double seconds);
  pid_t Pid() const { return pid_; }

 private:
  const XSession& session_;
  pid_t pid_ = -1;
};

// True when every command the end-to-end tests need is on the PATH.
bool HaveTools();

// The pixels of `colour` inside `area` of a screenshot, its edges included.
int CountPixels(const QImage& shot, QRect area, QRgb colour);
