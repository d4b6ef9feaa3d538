// The resource registry: lookups by name ignore case; what is not registered is null.
#include <gtest/gtest.h>

#include "platform/ResourceRegistry.h"
#include "platform/Resources.h"

namespace {

// A one-pixel XPM (width 1, height 1, one colour, one character per pixel), used only by address:
// FindIconXpm must return this very array.
const char* const kIconXpm[] = {"1 1 1 1", "a c #123456", "a"};

TEST(ResourceRegistry, NamesAreFoundWhateverTheirCase) {
  platform::MenuTemplate menu;
  menu.push_back({"&Go", 7, {}});
  // Registered in upper case and looked up in mixed case; the lookup in lower case below must
  // return the same pointer, so every spelling reaches one stored table.
  platform::RegisterMenu("REGISTRY_MENU", menu);
  const platform::MenuTemplate* found = platform::LoadMenu("Registry_Menu");
  ASSERT_NE(found, nullptr);
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ((*found)[0].id, 7);
  EXPECT_EQ(platform::LoadMenu("registry_menu"), found);

  // Only the third field is checked, as the entry's command; the name is stored in mixed case and
  // found in upper.
  platform::RegisterAccelerators("Registry_Keys", {{'x', true, 24}});
  const platform::AcceleratorTable* keys = platform::LoadAccelerators("REGISTRY_KEYS");
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ((*keys)[0].command, 24);

  platform::DialogTemplate dialog;
  dialog.caption = "Choose";
  platform::RegisterDialog("registry_dialog", dialog);
  ASSERT_NE(platform::LoadDialog("REGISTRY_DIALOG"), nullptr);
  EXPECT_EQ(platform::LoadDialog("Registry_Dialog")->caption, "Choose");

  // Case is ignored in the extension as well, "hlp" against "HLP".
  platform::RegisterHelpBook("Registry.HLP", "<html>book</html>");
  ASSERT_NE(platform::LoadHelpBook("registry.hlp"), nullptr);
  EXPECT_EQ(*platform::LoadHelpBook("REGISTRY.hlp"), "<html>book</html>");

  platform::RegisterIcon("Registry_Icon", kIconXpm);
  EXPECT_EQ(platform::FindIconXpm("REGISTRY_ICON"), kIconXpm);
  // Kinds are kept apart: an icon is no bitmap, a menu no dialog.
  EXPECT_EQ(platform::FindBitmapXpm("registry_icon"), nullptr);
  // A menu's name finds no dialog, so each kind keeps its own table of names.
  EXPECT_EQ(platform::LoadDialog("registry_menu"), nullptr);
}

TEST(ResourceRegistry, UnknownNamesAreNull) {
  EXPECT_EQ(platform::LoadMenu("nothing here"), nullptr);
  // The empty name is simply not registered and gives null, like any other unknown name.
  EXPECT_EQ(platform::LoadAccelerators(""), nullptr);
  EXPECT_EQ(platform::LoadDialog("nothing here"), nullptr);
  EXPECT_EQ(platform::LoadHelpBook("nothing.HLP"), nullptr);
  EXPECT_EQ(platform::FindIconXpm("nothing here"), nullptr);
  EXPECT_EQ(platform::FindBitmapXpm("nothing here"), nullptr);
}

TEST(ResourceRegistry, RegisteringANameAgainReplacesIt) {
  platform::RegisterHelpBook("twice.hlp", "first");
  // The second registration differs from the first only in case, yet replaces it, so names that
  // differ only in case are one key.
  platform::RegisterHelpBook("TWICE.HLP", "second");
  ASSERT_NE(platform::LoadHelpBook("Twice.hlp"), nullptr);
  EXPECT_EQ(*platform::LoadHelpBook("Twice.hlp"), "second");
}

// The program's own tables, as the start-up registers them.
TEST(ResourceRegistry, TheProgramsResourcesAreThereByTheirMixedCaseNames) {
  // Only presence is checked here, so these pass as long as start-up has registered the tables
  // before the tests run.
  EXPECT_NE(platform::LoadMenu("Menu_1"), nullptr);
  EXPECT_NE(platform::LoadMenu("Menu_3"), nullptr);
  EXPECT_NE(platform::LoadDialog("parameters"), nullptr);
  EXPECT_NE(platform::FindIconXpm("Icon_1"), nullptr);
  EXPECT_NE(platform::FindBitmapXpm("beaker"), nullptr);
  EXPECT_NE(platform::FindBitmapXpm("piston"), nullptr);
}

}  // namespace
