#include "tests/e2e/XSession.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

bool OnPath(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

void Pause(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

bool HaveTools() {
  return OnPath("Xvfb") && OnPath("xdotool") && OnPath("import");
}

XSession::XSession(int width, int height) {
  for (int display = 91; display < 140; ++display) {
    const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
    if (std::filesystem::exists(lock)) continue;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string name = ":" + std::to_string(display);
    pid_t pid = fork();
    if (pid == 0) {
      // -noreset: by default the server resets whenever its last client leaves (every
      // xdotool call, a program that ended), and a program connecting meanwhile is refused.
      execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid < 0) return;
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int wait = 0; wait < 100; ++wait) {
      if (std::filesystem::exists(socket)) {
        server_ = pid;
        display_ = display;
        return;
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) break;  // lost a race for this display
      Pause(0.05);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
}

XSession::~XSession() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

int XSession::Shell(const std::string& command) const {
  const int status = std::system(("DISPLAY=" + Display() + " " + command).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string XSession::Output(const std::string& command) const {
  std::string result;
  FILE* pipe = popen(("DISPLAY=" + Display() + " " + command).c_str(), "r");
  if (!pipe) return result;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) result += buffer;
  pclose(pipe);
  return result;
}

QImage XSession::Screenshot() const {
  const std::string file =
      std::filesystem::temp_directory_path() / ("molvap-shot-" + std::to_string(getpid()) + ".png");
  Shell("import -window root png:" + file);
  QImage image(QString::fromStdString(file));
  std::filesystem::remove(file);
  return image.convertToFormat(QImage::Format_RGB32);
}

RunningProgram::RunningProgram(const XSession& session, const std::filesystem::path& folder,
                               const std::string& binary, const std::filesystem::path& errors)
    : RunningProgram(session, folder, binary, LaunchOptions{}, errors) {}

RunningProgram::RunningProgram(const XSession& session, const std::filesystem::path& folder,
                               const std::string& binary, const LaunchOptions& options,
                               const std::filesystem::path& errors)
    : session_(session) {
  const std::string display = session.Display();
  // Built before the fork: the child only calls what is safe between fork and exec.
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& argument : options.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  struct Change {
    std::string name, value;
    bool remove = false;
  };
  std::vector<Change> changes;
  for (const std::string& change : options.environment) {
    const std::size_t equals = change.find('=');
    if (equals == std::string::npos) {
      changes.push_back({change, {}, true});
    } else {
      changes.push_back({change.substr(0, equals), change.substr(equals + 1), false});
    }
  }
  pid_ = fork();
  if (pid_ == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (!errors.empty()) {
      const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(126);
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const Change& change : changes) {
      if (change.remove) {
        unsetenv(change.name.c_str());
      } else {
        setenv(change.name.c_str(), change.value.c_str(), 1);
      }
    }
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
}

RunningProgram::~RunningProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool RunningProgram::WaitForWindow(const std::string& title, double seconds) {
  for (double waited = 0; waited < seconds; waited += 0.1) {
    if (!session_.Output("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null")
             .empty()) {
      return true;
    }
    Pause(0.1);
  }
  return false;
}

std::optional<int> RunningProgram::WaitForExit(double seconds) {
  for (double waited = 0; waited < seconds; waited += 0.05) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return -1;
    }
    Pause(0.05);
  }
  return std::nullopt;
}

int CountPixels(const QImage& shot, QRect area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += shot.pixel(x, y) == colour;
  }
  return count;
}
