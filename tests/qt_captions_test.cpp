// Every caption of both programs' windows shows whole: labels, buttons,
// check boxes, radio buttons, group box titles, selectors, status panels
// and menu titles each get the room their text needs in their font. CTest
// runs these tests twice, on a screen of normal density and with
// QT_SCALE_FACTOR=2, where fonts and widgets are drawn at twice the size.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QToolButton>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "chat/chat_program.h"
#include "config_editor/editor_program.h"
#include "config_editor/main_window.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/qt_support.h"
#include "tests/support/test_platform.h"
#include "tests/support/wave_file.h"
#include "ui/application.h"
#include "ui/qt/qt_platform.h"

namespace lormika::test {
namespace {

// Called for its effect while the globals are initialised, ahead of the tests, since Qt allows no
// widget before its application object exists. The value is not read.
const bool qtApplication = useQtApplication("qt_captions_test");

// A caption and the room it has, in the widget's own pixels.
struct Room {
  // Kept with its ampersand, as the widget holds it; only the measuring drops it.
  QString text;
  QSize needed;
  QSize given;
};

// An ampersand marks the access key and takes no room when drawn, so "&Файл" is measured as
// "Файл".
QString shownText(const QString& caption) {
  QString text = caption;
  return text.remove(QLatin1Char('&'));
}

// Rounds up, so that a text 40.2 pixels wide asks for 41 and not 40. An empty caption still needs
// the height of a line.
QSize textSize(const QWidget& widget, const QString& caption) {
  // Fractional: text drawn at twice the density keeps its fractions.
  const QFontMetricsF metrics(widget.font(), &widget);
  return {int(std::ceil(metrics.horizontalAdvance(shownText(caption)))), int(std::ceil(metrics.height()))};
}

// Asks the style where it would draw each kind of widget's text and pairs that with the size of
// the text. The result is empty for labels and group boxes without text and for kinds not handled
// here, so a new kind of captioned control goes unchecked until it gets a branch.
std::optional<Room> roomOf(QWidget& widget) {
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    if (label->text().isEmpty()) return std::nullopt;
    // The contents rectangle leaves out the frame but not the label's own margin, which is taken
    // off here.
    const QRect inside =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap()) {
      // Wraps at the label's real width with height to spare, so too many lines show up as a
      // needed height above the given one. The width is exceeded only where a piece that cannot be
      // wrapped is wider than the label.
      const QRect wrapped = QFontMetrics(label->font())
                                .boundingRect(QRect(0, 0, inside.width(), 10000),
                                              int(label->alignment()) | Qt::TextWordWrap, label->text());
      return Room{label->text(), wrapped.size(), inside.size()};
    }
    return Room{label->text(), textSize(*label, label->text()), inside.size()};
  }
  if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return Room{button->text(), textSize(*button, button->text()), inside.size()};
  }
  if (auto* button = qobject_cast<QToolButton*>(&widget)) {
    // The frame is taken off all four sides: with a frame of 2, a 60x20 button leaves 56x16 for
    // its text.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return Room{button->text(), textSize(*button, button->text()),
                button->rect().adjusted(frame, frame, -frame, -frame).size()};
  }
  if (qobject_cast<QCheckBox*>(&widget) != nullptr || qobject_cast<QRadioButton*>(&widget) != nullptr) {
    auto& button = static_cast<QAbstractButton&>(widget);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool check = qobject_cast<QCheckBox*>(&widget) != nullptr;
    const QRect inside = button.style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &button);
    // Cut to the button itself, because room the style grants beyond the widget's edge is not
    // drawn.
    return Room{button.text(), textSize(button, button.text()), inside.intersected(button.rect()).size()};
  }
  if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
    if (group->title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    // The style makes the title's room to fit its text; it must lie within the box.
    const QRect title =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // A title 120 wide that starts at 8 in a box 100 wide needs 120 and is given 92, so it is
    // reported.
    return Room{group->title(), title.size(), title.intersected(group->rect()).size()};
  }
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // Measures only the entry now selected, not the others in the list.
    return Room{combo->currentText(), textSize(*combo, combo->currentText()), field.size()};
  }
  return std::nullopt;
}

// The captions of a window that do not fit, as "text: needed, given".
std::vector<std::string> clippedCaptions(QWidget& window) {
  std::vector<std::string> clipped;
  const auto report = [&clipped](const Room& room) {
    // Both directions must fit; an exact fit counts as shown whole.
    if (room.needed.width() <= room.given.width() && room.needed.height() <= room.given.height()) return;
    clipped.push_back(room.text.toStdString() + ": needs " + std::to_string(room.needed.width()) + "x" +
                      std::to_string(room.needed.height()) + ", has " + std::to_string(room.given.width()) +
                      "x" + std::to_string(room.given.height()));
  };
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // Leaves out controls hidden within the window, whose captions nobody sees.
    if (!widget->isVisibleTo(&window)) continue;
    if (const auto room = roomOf(*widget)) report(*room);
  }
  // Menu titles are actions and not child widgets, so the loop above does not reach them. Cutting
  // their place to the bar exposes titles pushed past its edge.
  if (auto* bar = window.findChild<QMenuBar*>()) {
    for (QAction* entry : bar->actions()) {
      const QRect place = bar->actionGeometry(entry);
      report(Room{entry->text(), textSize(*bar, entry->text()), place.intersected(bar->rect()).size()});
    }
  }
  return clipped;
}

class QtCaptionsTest : public ::testing::Test {
 protected:
  // Shows a window and lets Qt lay it out as it draws it.
  static QWidget& shown(QWidget* window) {
    window->show();
    QCoreApplication::processEvents();
    return *window;
  }

  TestPlatform files;
  // Declared after the files because it is built from their root directory; members are
  // initialised in this order and destroyed in reverse.
  ui::qt::QtPlatform platform{files.root()};
};

class ChatCaptionsTest : public QtCaptionsTest {
 protected:
  // The files are written before the program is created. That is why the program is an optional
  // filled in here: a plain member would be built before this body runs.
  ChatCaptionsTest() {
    for (const char* sound : {"KeyBoard", "Button3", "Button2", "Button1", "CpuSound", "Close"})
      files.writeBytes(std::string("Sound\\") + sound + ".wav", waveFile());
    files.writeLines("Config.ini", configLines("No"));
    files.writeLines("Base\\Words.Dat", {"header"});
    files.writeBytes("Images\\Inform.bmp", "BM");
    program.emplace(chat::createChatProgram(application));
    QCoreApplication::processEvents();
  }

  ui::Application application{platform, chat::applicationTitle()};
  std::optional<chat::ChatProgram> program;
};

TEST_F(ChatCaptionsTest, EveryWindowShowsEveryCaptionWhole) {
  // Not static, unlike plain tables: the references belong to the program of this one test.
  const struct Case {
    const char* name;
    ui::Form& form;
  } cases[] = {
      {"main window", program->Form1},
      {"editor dialog", program->Form2},
      {"about box", program->Form3},
      {"on-screen keyboard", program->Form4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compared with an empty list instead of tested for emptiness, so that a failure prints the
    // captions that are cut and by how much.
    EXPECT_EQ(clippedCaptions(shown(platform.windowOf(c.form))), std::vector<std::string>{});
  }
}

class EditorCaptionsTest : public QtCaptionsTest {
 protected:
  EditorCaptionsTest() { files.writeLines("Config.ini", configLines("Yes")); }

  ui::Application application{platform, config_editor::applicationTitle()};
};

TEST_F(EditorCaptionsTest, ConfigurationEditorShowsEveryCaptionWhole) {
  // Created in the test body, by which time the fixture's constructor has written Config.ini.
  ui::Form& form = config_editor::createConfigEditor(application);
  EXPECT_EQ(clippedCaptions(shown(platform.windowOf(form))), std::vector<std::string>{});
}

}  // namespace
}  // namespace lormika::test
