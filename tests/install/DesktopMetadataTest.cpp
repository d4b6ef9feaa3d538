// The desktop entry and the AppStream metadata pass their validators, alone and as installed
// beside the launcher and icons they name.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <filesystem>
#include <string>

#include "tests/install/InstallTree.h"

namespace {

const std::filesystem::path kPackaging = std::filesystem::path(MOLVAP_SOURCE_DIR) / "packaging";
const std::string kDesktopEntry = (kPackaging / "org.molvap.Molvap.desktop").string();
const std::string kMetainfo = (kPackaging / "org.molvap.Molvap.metainfo.xml").string();

TEST(DesktopMetadata, DesktopEntryValidatesWithoutAWord) {
  if (!HaveTool("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is missing";
  const CommandResult result =
      RunCommand("desktop-file-validate", {QString::fromStdString(kDesktopEntry)});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  // Hints count too: a second main category, for one, lists the program twice in some menus.
  EXPECT_EQ(result.output, "");
}

TEST(DesktopMetadata, MetainfoValidatesStrictly) {
  if (!HaveTool("appstreamcli")) GTEST_SKIP() << "appstreamcli is missing";
  const CommandResult result = RunCommand(
      "appstreamcli", {"validate", "--no-net", "--strict", QString::fromStdString(kMetainfo)});
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

// The validator checks web addresses only with the network, which tests do not use. An
// address on a name reserved for examples can never be reached, so it is caught here.
TEST(DesktopMetadata, MetainfoGivesNoPlaceholderAddresses) {
  QFile file(QString::fromStdString(kMetainfo));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QString element = xml.name().toString();
    if (element != "url" && element != "image" && element != "video") continue;
    const QUrl address(xml.readElementText().trimmed());
    const QString host = address.host().toLower();
    const QString domain = host.section('.', -2);
    const QString top = host.section('.', -1);
    const bool reserved = domain == "example.com" || domain == "example.net" ||
                          domain == "example.org" || top == "example" || top == "test" ||
                          top == "invalid" || top == "localhost";
    const bool web = address.scheme() == "https" || address.scheme() == "http";
    EXPECT_TRUE(address.isValid() && web && !host.isEmpty() && !reserved)
        << "<" << element.toStdString() << "> " << address.toString().toStdString();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST(DesktopMetadata, EntryStartsTheInstalledLauncherWithTheInstalledIcon) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const std::filesystem::path prefix = temp.path().toStdString();
  const CommandResult install = InstallInto(prefix);
  ASSERT_EQ(install.exitCode, 0) << install.output;

  const std::filesystem::path data = InstalledData(prefix);
  const std::optional<std::string> entry =
      ReadWholeFile(data / "applications" / "org.molvap.Molvap.desktop");
  ASSERT_TRUE(entry.has_value());
  ASSERT_TRUE(std::filesystem::exists(data / "metainfo" / "org.molvap.Molvap.metainfo.xml"));

  // The menu runs Exec from the PATH: it must be the launcher, not the program, which would
  // look for its settings in whatever folder the desktop happens to start it from.
  EXPECT_EQ(InstalledLauncher(prefix).filename().string(), DesktopEntryValue(*entry, "Exec"));
  const std::string icon = DesktopEntryValue(*entry, "Icon");
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_TRUE(
        std::filesystem::exists(data / "icons" / "hicolor" / folder / "apps" / (icon + ".png")))
        << folder;
  }

  // A desktop in any of the program's languages lists it in that language.
  const std::optional<std::string> metainfo =
      ReadWholeFile(data / "metainfo" / "org.molvap.Molvap.metainfo.xml");
  ASSERT_TRUE(metainfo.has_value());
  for (const char* locale : {"de", "fr", "es", "pt_BR", "it", "nl", "pl", "tr", "zh_CN", "ar"}) {
    // A regular expression: the brackets are escaped.
    const std::string key = std::string("\\[") + locale + "\\]";
    for (const char* field : {"GenericName", "Comment"}) {
      const std::string translated = DesktopEntryValue(*entry, field + key);
      EXPECT_FALSE(translated.empty()) << field << key;
      EXPECT_NE(translated, DesktopEntryValue(*entry, field)) << field << key;
    }
    EXPECT_NE(metainfo->find(std::string("<summary xml:lang=\"") + locale + "\">"),
              std::string::npos)
        << locale;
  }

  // The software centre's view of the install: the component, its launchable entry, icons.
  if (!HaveTool("appstreamcli")) GTEST_SKIP() << "appstreamcli is missing";
  const CommandResult tree =
      RunCommand("appstreamcli", {"validate-tree", "--no-net", "--strict", temp.path()});
  EXPECT_EQ(tree.exitCode, 0) << tree.output;
}

}  // namespace
