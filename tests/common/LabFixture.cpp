#include "tests/common/LabFixture.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/Random.h"

namespace fs = std::filesystem;

ScopedWorkingFolder::ScopedWorkingFolder() : previous_(fs::current_path()) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("molvap-test-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(entropy()));
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      break;
    }
  }
  if (path_.empty()) throw std::runtime_error("no temporary folder");
  fs::current_path(path_);
}

ScopedWorkingFolder::~ScopedWorkingFolder() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

void ScopedWorkingFolder::WriteFile(const std::string& name, const std::string& content) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out << content;
}

std::string ScopedWorkingFolder::ReadFile(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void LabFixture::SetUp() {
  folder = std::make_unique<ScopedWorkingFolder>();
  folder->WriteFile("molvap.dat", "50\r\n");
  platform::SetClock(&clock);
  platform::BindMessageBox([this](platform::Window*, const std::string& text,
                                  const std::string& caption, unsigned type) {
    messageBoxes.push_back({text, caption, type});
    return answerMessageBox ? answerMessageBox(messageBoxes.back()) : platform::IDOK;
  });
  platform::BindDialog([this](platform::Window&, const platform::DialogTemplate&,
                              std::span<const int>, std::span<std::uint16_t> words) {
    dialogOpenedWith.emplace_back(words.begin(), words.end());
    const std::size_t showing = dialogOpenedWith.size() - 1;
    if (showing >= dialogAnswers.size()) return platform::IDCANCEL;
    return dialogAnswers[showing](words);
  });
  platform::BindHelp(
      [this](platform::Window*, const std::string& file, unsigned command, unsigned long data) {
        helpCalls.push_back({file, command, data});
        return true;
      });
  if (createInSetUp) CreateWindow();
}

void LabFixture::CreateWindow(std::uint64_t seed) {
  clock.SetSeed(seed);
  window = std::make_unique<LabWindow>(running, *settings);
  if (beforeCreate) beforeCreate(*window);
  window->Create();
}

void LabFixture::TearDown() {
  window.reset();
  platform::BindMessageBox(nullptr);
  platform::BindDialog(nullptr);
  platform::BindHelp(nullptr);
  folder.reset();
}

void LabFixture::DragTo(platform::ScrollBar& bar, int position) {
  bar.UserAction(platform::ScrollBar::Action::Thumb, position);
  bar.UserAction(platform::ScrollBar::Action::EndScroll);
}

void LabFixture::DragThrough(platform::ScrollBar& bar, int position) {
  const int step = position >= bar.GetPosition() ? 1 : -1;
  for (int p = bar.GetPosition(); p != position; p += step) {
    bar.UserAction(platform::ScrollBar::Action::Thumb, p + step);
  }
  bar.UserAction(platform::ScrollBar::Action::EndScroll);
}
