// The windows keep the rate only through the store the application hands them: a main
// window is built, reads and saves its rate with no working folder at all, and the store's
// errors end the program at the same steps as the file's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <random>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Menu.h"
#include "settings/SettingsFileStore.h"
#include "resources/CommandIds.h"
#include "tests/common/LabFixture.h"
#include "tests/common/MemorySettingsStore.h"

namespace fs = std::filesystem;

namespace {

struct FatalErrorCalled {
  int number;
  bool windowShown;  // some top-level window was on screen when the error came
};

bool AnyWindowShown() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) return true;
  }
  return false;
}

// The error a call ended with through FatalError (0 when it returned), and whether a
// window was showing at that moment.
template <typename F>
FatalErrorCalled FatalErrorOf(F&& call) {
  platform::BindFatalError([](int number) { throw FatalErrorCalled{number, AnyWindowShown()}; });
  FatalErrorCalled result{0, false};
  try {
    call();
  } catch (const FatalErrorCalled& e) {
    result = e;
  }
  platform::BindFatalError(platform::StandardFatalError);
  return result;
}

class StoreFixture : public LabFixture {
 protected:
  StoreFixture() { createInSetUp = false; }

  void SetUp() override {
    LabFixture::SetUp();
    settings = &memory;
    // A working folder that is no longer there: any file the window opened by a relative
    // name would fail.
    gone = folder->path() / ("gone-" + std::to_string(std::random_device{}()));
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);
  }

  void ChooseChangeRate() { window->GetMenu()->Choose(CM_CHANGE_RATE); }
  void ChooseReturn() { window->RateWin->GetMenu()->Choose(CM_RETURN); }

  MemorySettingsStore memory;
  fs::path gone;
};

TEST_F(StoreFixture, WindowWithoutAWorkingFolderReadsItsRateOnceWhileBeingBuilt) {
  memory.text = "17\r\n";
  window = std::make_unique<LabWindow>(running, memory);
  EXPECT_EQ(memory.reads, 1);  // in the constructor, before the window is created
  window->Create();

  EXPECT_EQ(window->lab.Rate, 17);
  EXPECT_EQ(window->RateWin->Rate, 17);
  EXPECT_EQ(window->RateWin->RateText->GetText(), "84");
  ChooseChangeRate();
  EXPECT_EQ(window->RateWin->RateBar->GetPosition(), 84);
  EXPECT_EQ(memory.reads, 1);
  EXPECT_EQ(memory.writes, 0);
}

TEST_F(StoreFixture, ReturnSavesToTheStoreAndNowhereElse) {
  CreateWindow();
  ChooseChangeRate();
  DragTo(*window->RateWin->RateBar, 100);
  ChooseReturn();

  EXPECT_EQ(memory.writes, 1);
  EXPECT_EQ(memory.text, "1\r\n");
  EXPECT_FALSE(window->RateWin->IsVisible());
  // The fixture's settings file is not the window's business.
  EXPECT_EQ(folder->ReadFile(kSettingsFileName), "50\r\n");
  EXPECT_EQ(memory.reads, 1);
}

TEST_F(StoreFixture, StoreThatCannotBeReadEndsTheStartBeforeAnyWindowShows) {
  for (const int error : {kErrorFileNotFound, kErrorPathNotFound, kErrorAccessDenied,
                          kErrorDiskRead, kErrorInvalidNumber}) {
    SCOPED_TRACE(error);
    memory.readError = error;
    const FatalErrorCalled fatal = FatalErrorOf([&] { CreateWindow(); });
    EXPECT_EQ(fatal.number, error);
    EXPECT_FALSE(fatal.windowShown);
    window.reset();
  }
}

TEST_F(StoreFixture, StoreThatCannotBeWrittenEndsTheProgramAtReturn) {
  for (const int error : {kErrorAccessDenied, kErrorDiskWrite}) {
    SCOPED_TRACE(error);
    memory = MemorySettingsStore{};
    memory.writeError = error;
    CreateWindow();
    ChooseChangeRate();
    DragTo(*window->RateWin->RateBar, 30);

    EXPECT_EQ(FatalErrorOf([&] { ChooseReturn(); }).number, error);
    EXPECT_EQ(memory.text, "50\r\n");
    EXPECT_TRUE(window->RateWin->IsVisible());  // the program ends instead of carrying on
    window.reset();
  }
}

// --- the desktop's store -------------------------------------------------------------

TEST(SettingsFileStore, FindsTheFileInTheFolderCurrentAtEachCall) {
  ScopedWorkingFolder first;
  SettingsFileStore store;
  EXPECT_EQ(store.Read().error, kErrorFileNotFound);
  ASSERT_EQ(store.Write(12), 0);
  EXPECT_EQ(first.ReadFile(kSettingsFileName), "12\r\n");
  {
    ScopedWorkingFolder second;
    second.WriteFile(kSettingsFileName, "-4\r\n");
    const SettingsRead read = store.Read();
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.rate, -4);
    ASSERT_EQ(store.Write(99), 0);
    EXPECT_EQ(second.ReadFile(kSettingsFileName), "99\r\n");
  }
  EXPECT_EQ(first.ReadFile(kSettingsFileName), "12\r\n");
  EXPECT_EQ(store.Read().rate, 12);
}

TEST(SettingsFileStore, NamedFileAndItsErrors) {
  ScopedWorkingFolder folder;
  SettingsFileStore store("nowhere/rate.dat");
  EXPECT_EQ(store.Read().error, kErrorPathNotFound);
  EXPECT_EQ(store.Write(3), kErrorPathNotFound);
  fs::create_directory(folder.path() / "nowhere");
  folder.WriteFile("nowhere/rate.dat", "rate\r\n");
  EXPECT_EQ(store.Read().error, kErrorInvalidNumber);
  ASSERT_EQ(store.Write(3), 0);
  EXPECT_EQ(folder.ReadFile("nowhere/rate.dat"), "3\r\n");
}

}  // namespace
