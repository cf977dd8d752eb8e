/*
 * Drives the editor dialog from the main window and checks what each side sees of the other. N38
 * opens the dialog, and Button1, Button2 or the window system closes it. The interval field takes
 * seconds from the user but holds milliseconds once Button1 has accepted it, and opening puts it
 * back to 1. The interval in force and the main window's N13 mark outlive a closing, so the order
 * of steps and table rows matters.
 */
#include <gtest/gtest.h>

#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

class EditorDialogTest : public ChatFixture {};

TEST_F(EditorDialogTest, StartsHiddenWithTheInitialSettings) {
  start();
  chat::TForm2& dialog = editor();
  EXPECT_FALSE(dialog.visible());
  EXPECT_FALSE(dialog.hasSystemMenu);
  EXPECT_EQ(dialog.clientWidth(), 305);
  EXPECT_EQ(dialog.clientHeight(), 185);
  EXPECT_EQ(utf(dialog.GroupBox1.caption()), "Путь файла для внешнего ввода-вывода:");
  EXPECT_EQ(utf(dialog.GroupBox2.caption()), "Считывание фразы из файла:");
  EXPECT_EQ(utf(dialog.RB1.caption()), "По нажатию клавиши [ENTER]");
  EXPECT_EQ(utf(dialog.RB2.caption()), "По таймеру  каждые:");
  EXPECT_EQ(utf(dialog.Label1.caption()), "сек.");
  EXPECT_EQ(utf(dialog.Button1.caption()), "Хорошо");
  EXPECT_EQ(utf(dialog.Button2.caption()), "Отмена");
  EXPECT_EQ(dialog.Button1.kind(), ui::Button::Kind::Push);
  EXPECT_EQ(dialog.Button2.kind(), ui::Button::Kind::Push);

  EXPECT_EQ(dialog.Edit1.text(), cp((platform.userDataFolder() / "lormika-cpu" / "Txt.Dat").string()));
  EXPECT_TRUE(dialog.RB1.checked());
  EXPECT_FALSE(dialog.RB2.checked());
  EXPECT_EQ(dialog.SpinEdit1.text(), "1");
  EXPECT_EQ(dialog.SpinEdit1.minValue(), 1);
  EXPECT_EQ(dialog.SpinEdit1.maxValue(), 36000);
  EXPECT_FALSE(dialog.SpinEdit1.enabled());
  EXPECT_TRUE(form().N13.checked());
}

TEST_F(EditorDialogTest, ControlsLieInsideTheClientArea) {
  start();
  for (const ui::Component* component : editor().components()) {
    const auto* control = dynamic_cast<const ui::Control*>(component);
    if (control == nullptr) continue;
    SCOPED_TRACE(control->name());
    // Bounds are measured from the parent's corner, so a control in a group box is held to the
    // box's size and a top-level one to the dialog's client area. Both areas start at 0, which
    // lets right and bottom edges be compared with plain width and height.
    const ui::Rect area =
        control->parent() != nullptr
            ? ui::Rect{0, 0, control->parent()->bounds().width, control->parent()->bounds().height}
            : ui::Rect{0, 0, editor().clientWidth(), editor().clientHeight()};
    const ui::Rect& r = control->bounds();
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
    EXPECT_GE(r.left, area.left);
    EXPECT_GE(r.top, area.top);
    EXPECT_LE(r.left + r.width, area.width);
    EXPECT_LE(r.top + r.height, area.height);
  }
}

TEST_F(EditorDialogTest, OpeningSetsTheIntervalToOneAndTakesTheMainWindowsInput) {
  static const struct Case {
    const char* name;
    const char* held;
    bool markAfterOpening;
  } cases[] = {
      {"interval already 1: the mark stays", "1", true},
      {"any other number: the mark goes", "1000", false},
  };
  startAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor().SpinEdit1.setText(c.held);
    // Set after the text, because a change of the field clears the mark and only the opening is
    // judged here. Opening writes 1: over 1000 that is a change and the mark goes, over 1 it is
    // none.
    form().N13.setChecked(true);
    choose(form().N38);
    EXPECT_EQ(editor().SpinEdit1.text(), "1");
    EXPECT_EQ(form().N13.checked(), c.markAfterOpening);
    EXPECT_TRUE(editor().visible());
    EXPECT_TRUE(editor().enabled());
    EXPECT_FALSE(form().enabled());
    EXPECT_FALSE(form().T1.enabled());
    click(editor().Button2);
  }
}

TEST_F(EditorDialogTest, ReadModeSwitchesTheIntervalField) {
  start();
  choose(form().N38);
  click(editor().RB2);
  EXPECT_TRUE(editor().SpinEdit1.enabled());
  EXPECT_FALSE(editor().RB1.checked());
  click(editor().RB1);
  EXPECT_FALSE(editor().SpinEdit1.enabled());
  EXPECT_FALSE(editor().RB2.checked());
}

TEST_F(EditorDialogTest, ClosingGivesTheMainWindowBackAndOnlyHoroshoPutsAnIntervalInForce) {
  enum class Close { Ok, Cancel, ByWindowSystem };
  // In order: each row starts from the interval the row before left in force.
  static const struct Case {
    const char* name;
    const char* typed;
    bool leaveField;
    Close close;
    const char* intervalAfter;  // the field
    int inForce;                // milliseconds
  } cases[] = {
      {"2, Отмена before any Хорошо: one second", "2", true, Close::Cancel, "2", 1000},
      {"unchanged, Хорошо: one second", nullptr, false, Close::Ok, "1000", 1000},
      {"5, Хорошо", "5", true, Close::Ok, "5000", 5000},
      {"36000, Хорошо: ten hours", "36000", true, Close::Ok, "36000000", 36000000},
      {"above the range, left, Хорошо", "50000", true, Close::Ok, "36000000", 36000000},
      {"0, left, Хорошо", "0", true, Close::Ok, "1000", 1000},
      {"7, Хорошо", "7", true, Close::Ok, "7000", 7000},
      {"not a number reads as 1", "abc", false, Close::Ok, "1000", 1000},
      {"2, Отмена: the interval in force stays", "2", true, Close::Cancel, "2", 1000},
      {"7, closed by the window system as Отмена", "7", true, Close::ByWindowSystem, "7", 1000},
  };
  startAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choose(form().N38);
    click(editor().RB2);
    // With nothing typed, the field holds the 1 that opening put there, not the 2 the first row
    // left, so Хорошо gives 1000.
    if (c.typed != nullptr) type(editor().SpinEdit1, c.typed);
    // The rows with 50000 and 0 leave the field before Хорошо and come out at the nearer end of
    // the range, 36000 and 1 seconds. The "abc" row skips this step, so Button1 meets the text as
    // typed.
    if (c.leaveField) app().handleEvent([this] { editor().SpinEdit1.focusLost(); });
    switch (c.close) {
      case Close::Ok:
        click(editor().Button1);
        break;
      case Close::Cancel:
        click(editor().Button2);
        break;
      case Close::ByWindowSystem:
        app().handleEvent(editor().onSystemClose);
        break;
    }
    EXPECT_EQ(editor().SpinEdit1.text(), c.intervalAfter);
    // After Отмена the two differ: in the last row the field keeps the typed 7 while the 1000
    // accepted in the "abc" row stays in force. After Хорошо both hold the seconds times 1000, so
    // 5 gives 5000.
    EXPECT_EQ(editor().readingInterval(), c.inForce);
    EXPECT_FALSE(editor().visible());
    EXPECT_TRUE(form().enabled());
    EXPECT_TRUE(form().T1.enabled());
  }
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(EditorDialogTest, ChangesClearTheDefaultsMarkExceptThoseOfTheReset) {
  static const struct Case {
    const char* name;
    void (*change)(chat::TForm2&);
  } cases[] = {
      {"path typed", [](chat::TForm2& d) { type(d.Edit1, "C:\\Другой.Dat"); }},
      {"interval typed",
       [](chat::TForm2& d) {
         click(d.RB2);
         type(d.SpinEdit1, "12");
       }},
      {"interval set by Хорошо", [](chat::TForm2& d) { click(d.Button1); }},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choose(form().N38);
    // Set after opening, which may itself clear the mark: from the second row on, the field holds
    // the reset's 1000 and opening changes it to 1.
    form().N13.setChecked(true);
    // Button1 counts as a change although nothing was typed, because it rewrites the field from 1
    // to 1000.
    c.change(editor());
    EXPECT_FALSE(form().N13.checked());

    // The reset command sets the mark first, then the two fields.
    form().N13.setChecked(true);
    editor().resetSettings();
    EXPECT_EQ(editor().Edit1.text(), cp((platform.userDataFolder() / "lormika-cpu" / "Txt.Dat").string()));
    EXPECT_EQ(editor().SpinEdit1.text(), "1000");
    EXPECT_EQ(editor().readingInterval(), 1000);
    EXPECT_TRUE(form().N13.checked());
    // The Хорошо row has already closed the dialog; the other two leave it open, which would keep
    // the main window disabled when the next row chooses N38.
    if (editor().visible()) click(editor().Button2);
  }
  // The reset leaves later changes clearing the mark as before.
  type(editor().Edit1, "x.dat");
  EXPECT_FALSE(form().N13.checked());
}

}  // namespace
}  // namespace lormika::test
