#pragma once
// What every benchmark of the real window needs: a working folder of its own that holds
// the settings file, entered for the object's life, and message boxes that answer at once.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Types.h"

class BenchFolder {
 public:
  BenchFolder(const std::string& tag, int rate)
      : previous_(std::filesystem::current_path()),
        folder_(std::filesystem::temp_directory_path() /
                ("molvap-" + tag + "-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    std::ofstream(folder_ / "molvap.dat") << rate << "\r\n";
    platform::BindMessageBox([](platform::Window*, const std::string&, const std::string&,
                                unsigned) { return platform::IDOK; });
  }
  ~BenchFolder() {
    platform::BindMessageBox(nullptr);
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};
