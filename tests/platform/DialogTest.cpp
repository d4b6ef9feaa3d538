// The standard dialog built from a template, the standard message box and the fatal error.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>

#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::RecordingWindow;
using window_test::WhenModal;

namespace {

// Style words shared by the template's check boxes and buttons: each is a visible child window
// with a tab stop, and the boxes add low bits of their own.
constexpr std::uint32_t kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | 3;
constexpr std::uint32_t kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// Builds two check boxes whose ids 11 and 12 match the fixture's ids, two buttons, a static text
// holding an ampersand and tags, and a panel whose rectangle encloses the boxes and the text. The
// tests look the buttons up by the faces OK and Cancel, so the dialog does not take their faces
// from the template's text. Each call returns a fresh value, so a test may change its own copy.
DialogTemplate SmallTemplate() {
  return {10,
          10,
          120,
          90,
          0x80C80080,
          "bordlg",
          "Pick some.",
          {
              {"BorCheck", 11, "&Alpha", 20, 14, 40, 10, kCheck},
              {"BorCheck", 12, "&Beta", 20, 28, 40, 10, kCheck},
              {"BorBtn", 1, "Button", 8, 66, 32, 20, kButton | 1},
              {"BorBtn", 2, "Button", 80, 66, 32, 20, kButton},
              {"BorStatic", 13, "Tick & pick: <b>not bold</b>", 16, 42, 90, 18, WS_CHILD},
              {"BorShade", 14, "", 12, 4, 96, 58, WS_CHILD | 0x8001},
          }};
}

// Matches the exact text, ampersand included, and returns null when no box matches; callers that
// dereference the result rely on the box being there.
QCheckBox* Box(QWidget& dialog, const QString& text) {
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
    if (box->text() == text) return box;
  }
  return nullptr;
}

// The same lookup for push buttons; a QCheckBox is not a QPushButton, so the boxes never match
// here.
QPushButton* Button(QWidget& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

// Each test gets a shown owner window and the ids 11 and 12, so the words array passed to Run
// holds one value per id, in that order.
class DialogTest : public ::testing::Test {
 protected:
  // Unbinds any replacement dialog or message box first, so the standard Qt dialogs run even if an
  // earlier test bound its own; then shows the owner the dialogs open over.
  void SetUp() override {
    BindDialog(nullptr);
    BindMessageBox(nullptr);
    owner.Create();
    owner.ShowWindow(SW_SHOWNORMAL);
  }

  // Opens the template modally over the owner; as the tests show, the words set the boxes at the
  // start and are written back only when the result is IDOK.
  int Run(const DialogTemplate& dialog, std::span<std::uint16_t> words) {
    return DialogBox(owner, dialog, ids, words);
  }

  // Members are built in declaration order, and owner is constructed with log, so log must be
  // declared before it.
  std::vector<std::string> log;
  RecordingWindow owner{nullptr, "owner", log};
  // Word 0 belongs to box 11 (Alpha) and word 1 to box 12 (Beta).
  std::array<int, 2> ids{11, 12};
};

TEST_F(DialogTest, OpensWithTheWordsAndOkReadsTheBoxesBack) {
  // Alpha opens clear and Beta ticked; clicking Alpha and then OK turns the words into {1, 1}.
  std::array<std::uint16_t, 2> words{0, 1};
  bool alphaWas = true, betaWas = false;
  // The callback is registered before Run because Run does not return until the dialog has closed.
  WhenModal([&](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Pick some.");
    alphaWas = Box(dialog, "&Alpha")->isChecked();
    betaWas = Box(dialog, "&Beta")->isChecked();
    QTest::mouseClick(Box(dialog, "&Alpha"), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
  });
  EXPECT_EQ(Run(SmallTemplate(), words), IDOK);
  EXPECT_FALSE(alphaWas);
  EXPECT_TRUE(betaWas);
  EXPECT_EQ(words, (std::array<std::uint16_t, 2>{1, 1}));
}

TEST_F(DialogTest, CancelAndClosingReadNothingBack) {
  // Both dismissals below change a box inside the dialog, yet the words stay {1, 0}.
  std::array<std::uint16_t, 2> words{1, 0};
  WhenModal([](QWidget& dialog) {
    Box(dialog, "&Beta")->setChecked(true);
    QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
  });
  EXPECT_EQ(Run(SmallTemplate(), words), IDCANCEL);
  EXPECT_EQ(words, (std::array<std::uint16_t, 2>{1, 0}));

  // The same array is reused, so this run also starts from what the first one left.
  WhenModal([](QWidget& dialog) {
    Box(dialog, "&Alpha")->setChecked(false);
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(Run(SmallTemplate(), words), IDCANCEL);
  EXPECT_EQ(words, (std::array<std::uint16_t, 2>{1, 0}));
}

TEST_F(DialogTest, MnemonicsTickAndTheDefaultButtonIsOk) {
  std::array<std::uint16_t, 2> words{0, 0};
  bool pressedByMnemonic = false;
  WhenModal([&](QWidget& dialog) {
    // Waits until the dialog is active so the Alt+B key event reaches it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QCheckBox* beta = Box(dialog, "&Beta");
    // Alt+B matches the ampersand before B in Beta's text.
    QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
    // The box shows itself pressed, then lets go and toggles, as a click does.
    pressedByMnemonic = beta->isDown() && beta->hasFocus();
    // The toggle lands after the key press, so the test waits for it rather than checking at once.
    ASSERT_TRUE(QTest::qWaitFor([beta] { return beta->isChecked(); }));
    // Return presses the default button; the IDOK result shows that button is OK.
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  EXPECT_EQ(Run(SmallTemplate(), words), IDOK);
  EXPECT_TRUE(pressedByMnemonic);
  EXPECT_EQ(words, (std::array<std::uint16_t, 2>{0, 1}));
}

TEST_F(DialogTest, LayoutKeepsTheTemplatesArrangementAndTabOrder) {
  std::array<std::uint16_t, 2> words{0, 0};
  WhenModal([](QWidget& dialog) {
    QCheckBox* alpha = Box(dialog, "&Alpha");
    QCheckBox* beta = Box(dialog, "&Beta");
    QPushButton* ok = Button(dialog, "OK");
    QPushButton* cancel = Button(dialog, "Cancel");
    ASSERT_TRUE(alpha && beta && ok && cancel);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    // Tab order is template order, and the first box has the focus.
    EXPECT_EQ(dialog.focusWidget(), alpha);
    EXPECT_EQ(alpha->nextInFocusChain(), beta);
    EXPECT_EQ(beta->nextInFocusChain(), ok);
    EXPECT_EQ(ok->nextInFocusChain(), cancel);
    // The static text is shown as written, wrapped, not as markup.
    const auto labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), "Tick & pick: <b>not bold</b>");
    EXPECT_EQ(labels[0]->textFormat(), Qt::PlainText);
    EXPECT_TRUE(labels[0]->wordWrap());
    // The panel frames the boxes and the text, behind them, and the buttons sit below it.
    QFrame* shade = nullptr;
    for (QFrame* frame : dialog.findChildren<QFrame*>()) {
      // findChildren also returns the QLabel, which derives from QFrame; comparing the exact
      // meta-object keeps only the plain panel.
      if (frame->metaObject() == &QFrame::staticMetaObject) shade = frame;
    }
    ASSERT_NE(shade, nullptr);
    // Qt keeps siblings in the children list in stacking order, so the panel sitting just before
    // Alpha is drawn beneath it, though the template lists it last.
    EXPECT_EQ(dialog.children().indexOf(shade), dialog.children().indexOf(alpha) - 1);
    EXPECT_TRUE(shade->geometry().contains(alpha->geometry()));
    EXPECT_TRUE(shade->geometry().contains(labels[0]->geometry()));
    EXPECT_LT(alpha->geometry().bottom(), beta->geometry().top());
    EXPECT_LT(ok->geometry().right(), cancel->geometry().left());
    EXPECT_GT(ok->geometry().top(), shade->geometry().bottom());
    // Cancel ends the dialog so that Run returns; its result is not checked here.
    cancel->click();
  });
  Run(SmallTemplate(), words);
}

TEST_F(DialogTest, TheProgramsTemplateFitsItsTextsWithoutOverlap) {
  const DialogTemplate* parameters = LoadDialog("parameters");
  // The assertion stops the test if no template of that name is found.
  ASSERT_NE(parameters, nullptr);
  std::array<std::uint16_t, 4> words{0, 1, 0, 1};
  // Four boxes with ids 101 to 104, passed in place of the fixture's two ids.
  const std::array<int, 4> checkIds{101, 102, 103, 104};
  WhenModal([](QWidget& dialog) {
    const auto boxes = dialog.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 4);
    // Every box, button and label is gathered so each pair can be tested for overlap.
    std::vector<QWidget*> parts(boxes.begin(), boxes.end());
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) parts.push_back(button);
    for (QLabel* label : dialog.findChildren<QLabel*>()) parts.push_back(label);
    for (QCheckBox* box : boxes) {
      // A box narrower than its size hint would cut off its text.
      EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
    }
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      // A wrapped label needs heightForWidth of its own width to show every line.
      EXPECT_GE(label->height(), label->heightForWidth(label->width()))
          << label->text().toStdString();
    }
    // Each part must lie inside the dialog, and with j starting after i each pair is compared
    // once.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(dialog.rect().contains(parts[i]->geometry()));
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
            << parts[i]->metaObject()->className() << " and "
            << parts[j]->metaObject()->className();
      }
    }
    Button(dialog, "OK")->click();
  });
  EXPECT_EQ(DialogBox(owner, *parameters, checkIds, words), IDOK);
  // OK without any change writes back the same values the dialog opened with.
  EXPECT_EQ(words, (std::array<std::uint16_t, 4>{0, 1, 0, 1}));
}

TEST_F(DialogTest, TemplateWithoutTheCheckBoxesCannotBeCreated) {
  DialogTemplate dialog = SmallTemplate();
  dialog.controls.erase(dialog.controls.begin());  // no box 11
  std::array<std::uint16_t, 2> words{1, 1};
  // With box 11 gone an id has no control, so Run returns IDCANCEL without a modal dialog ever
  // showing and leaves the words untouched.
  EXPECT_EQ(Run(dialog, words), IDCANCEL);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(words, (std::array<std::uint16_t, 2>{1, 1}));
}

TEST_F(DialogTest, MessageBoxShowsCaptionTextIconAndOneOkButton) {
  struct Case {
    unsigned type;
    QMessageBox::Icon icon;
  };
  // MB_OK must show no icon and MB_ICONEXCLAMATION the Warning icon.
  for (const Case& c :
       {Case{MB_OK, QMessageBox::NoIcon}, Case{MB_ICONEXCLAMATION, QMessageBox::Warning}}) {
    QString caption, text;
    // Starts at Critical, which neither case expects, so a box that never opens fails the icon
    // check.
    QMessageBox::Icon icon = QMessageBox::Critical;
    qsizetype buttons = 0;
    QWidget* parent = nullptr;
    WhenModal([&](QWidget& modal) {
      auto& box = static_cast<QMessageBox&>(modal);
      caption = box.windowTitle();
      text = box.text();
      icon = box.icon();
      buttons = box.buttons().size();
      parent = box.parentWidget();
      box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MessageBox(&owner, "You may check two and only two variables.", "Warning", c.type),
              IDOK);
    EXPECT_EQ(caption, "Warning");
    EXPECT_EQ(text, "You may check two and only two variables.");
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(buttons, 1);
    // FrameOf gives the Qt widget that stands for the owner; the box must be its child.
    EXPECT_EQ(parent, window_test::FrameOf(owner));
  }
}

TEST_F(DialogTest, YesNoBoxAnswersByItsButtonsAndEscapeOrClosingIsNo) {
  struct Case {
    const char* how;
    std::function<void(QMessageBox&)> answer;
    int expected;
  };
  // Return gives IDYES because Yes is the default; Escape and closing both give IDNO.
  const Case cases[] = {
      {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, IDYES},
      {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, IDNO},
      {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, IDYES},
      {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, IDNO},
      {"closing", [](QMessageBox& box) { box.close(); }, IDNO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QStringList faces;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QAbstractButton* focused = nullptr;
    bool yesIsFocused = false;
    WhenModal([&](QWidget& modal) {
      auto& box = static_cast<QMessageBox&>(modal);
      for (QAbstractButton* button : box.buttons()) faces << button->text();
      icon = box.icon();
      // The focus is read before the answer, while the box is as it first appears.
      focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
      yesIsFocused = focused == box.button(QMessageBox::Yes);
      c.answer(box);
    });
    EXPECT_EQ(MessageBox(&owner, "Clear the recorded states?", "Data", MB_YESNO | MB_ICONQUESTION),
              c.expected);
    // Sorting keeps the check independent of the order in which Qt lays out the buttons, which
    // differs between platforms.
    faces.sort();
    EXPECT_EQ(faces, (QStringList{"&No", "&Yes"}));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(yesIsFocused) << "Yes is the default and has the focus";
  }
}

TEST_F(DialogTest, MessageBoxTextThatLooksLikeMarkupShowsLiterally) {
  const QString quoted = "State <b>x</b><img src=y> not read";
  QString shown;
  // Starts as RichText so only a found label in plain format passes.
  Qt::TextFormat format = Qt::RichText;
  WhenModal([&](QWidget& modal) {
    // The label Qt shows the text in, not what the box was given.
    for (QLabel* label : modal.findChildren<QLabel*>()) {
      // Only the label holding the message is read; the box may hold other labels.
      if (label->text().contains("State")) {
        shown = label->text();
        format = label->textFormat();
      }
    }
    static_cast<QMessageBox&>(modal).button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(MessageBox(&owner, quoted.toStdString(), "Data", MB_OK), IDOK);
  // The shown text must equal the input exactly, tags and all.
  EXPECT_EQ(shown, quoted);
  EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(DialogTest, BoundFunctionsAreCalledInsteadOfTheStandardOnes) {
  std::vector<std::string> calls;
  // The bound function gets the window pointer, text, caption and type, and its return value
  // becomes MessageBox's result.
  BindMessageBox(
      [&](Window* w, const std::string& text, const std::string& caption, unsigned type) {
        calls.push_back(text + "|" + caption + "|" + std::to_string(type) +
                        (w == &owner ? "|owner" : ""));
        return 99;
      });
  BindDialog(
      [&](Window&, const DialogTemplate& d, std::span<const int>, std::span<std::uint16_t> w) {
        calls.push_back(d.caption);
        w[0] = 1;
        return IDOK;
      });
  std::array<std::uint16_t, 2> words{0, 0};
  // The type passes through unchanged; the recorder writes 0x30 in decimal, as 48.
  EXPECT_EQ(MessageBox(&owner, "t", "c", 0x30), 99);
  EXPECT_EQ(Run(SmallTemplate(), words), IDOK);
  EXPECT_EQ(words[0], 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"t|c|48|owner", "Pick some."}));
  // The recorders capture calls by reference, so they are unbound before calls goes out of scope.
  BindMessageBox(nullptr);
  BindDialog(nullptr);
}

// --- fatal errors ------------------------------------------------------------------------------

TEST(FatalErrorDeathTest, BoundFunctionThatReturnsStillEndsTheProgram) {
  // The threadsafe style runs the death test by re-running the test binary rather than only
  // forking it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // FatalError must end the process even though the bound function returns; the stderr line shows
  // the bound function ran first.
  EXPECT_DEATH(
      {
        BindFatalError([](int number) { std::fprintf(stderr, "bound %d\n", number); });
        FatalError(106);
      },
      "bound 106");
}

TEST(FatalErrorDeathTest, StandardBoxGivesTheNumberAndEndsWithIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The box writes its caption, text, modality, stay-on-top flag and text format to stderr, where
  // EXPECT_EXIT matches them; the exit code is the number given.
  EXPECT_EXIT(
      {
        WhenModal([](QWidget& modal) {
          auto& box = static_cast<QMessageBox&>(modal);
          std::fprintf(stderr, "box [%s] [%s] modal=%d top=%d plain=%d\n",
                       box.windowTitle().toUtf8().constData(), box.text().toUtf8().constData(),
                       box.windowModality() == Qt::ApplicationModal,
                       (box.windowFlags() & Qt::WindowStaysOnTopHint) ? 1 : 0,
                       box.textFormat() == Qt::PlainText);
          box.button(QMessageBox::Ok)->click();
        });
        StandardFatalError(2);
      },
      ::testing::ExitedWithCode(2),
      "box \\[Molvap\\] \\[Molvap cannot go on: error 2\\.\\] modal=1 top=1 plain=1");
}

TEST(FatalErrorDeathTest, NumberThatWouldReadAsSuccessEndsWithAFailure) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // An exit status keeps only its low 8 bits, so 256 would read as 0, success; the process must
  // exit with 1 instead.
  EXPECT_EXIT(
      {
        WhenModal([](QWidget& modal) {
          static_cast<QMessageBox&>(modal).button(QMessageBox::Ok)->click();
        });
        StandardFatalError(256);
      },
      ::testing::ExitedWithCode(1), "error 256");
}

}  // namespace
