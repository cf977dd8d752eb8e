/*
 * Runs a settings window that turns clicks into stored lines. FormCreate loads the file into
 * Config and sets the check boxes. After that a handler takes a value from a check box or a
 * confirmed dialog, finds the key through the tables below when a selector is involved, changes
 * Config and saves the whole list.
 */
#include "config_editor/main_window.h"

#include <optional>
#include <string>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "config/config_layout.h"
#include "config/style_text.h"

namespace lormika::config_editor {

namespace {

using ui::Button;

// A selector text and the setting it picks. Selector texts match exactly,
// letter case included: "user" picks nothing.
struct Choice {
  std::string_view text;
  std::string_view key;
};

// These texts repeat the items ComboBox1 gets in the constructor. A text changed in one place
// alone finds no entry, and SB4 then stores nothing.
const Choice kCaptionColourChoices[] = {
    {"To speak", config::kSpeakCaptionColour.key},
    {"Cansel", config::kCancelCaptionColour.key},
    {"En/Rus", config::kEnRusCaptionColour.key},
};

const Choice kLineColourChoices[] = {
    {"User", config::kUserColour.key},
    {"Cpu", config::kCpuColour.key},
    {"My String", config::kMyStringColour.key},
};

// The three font settings of one kind of line.
struct LineFont {
  std::string_view text;
  std::string_view fontKey;
  std::string_view styleKey;
  std::string_view sizeKey;
};

// The text chosen in ComboBox3 picks an entry here, and ComboBox4 then picks one of its three
// keys.
const LineFont kLineFonts[] = {
    {"User", config::kFont1.key, config::kStyle1.key, config::kSize1.key},
    {"Cpu", config::kFont2.key, config::kStyle2.key, config::kSize2.key},
    {"My String", config::kFont3.key, config::kStyle3.key, config::kSize3Key},
};

// The array is taken by reference so that its length is deduced, and a table can grow without a
// count to update. Callers must allow for nullptr.
template <class Entry, std::size_t n>
const Entry* find(const Entry (&entries)[n], std::string_view text) {
  for (const Entry& entry : entries)
    if (entry.text == text) return &entry;
  return nullptr;
}

// Only letter case is forgiven: "yes" is on, while an empty value or "1" is off.
bool isOn(std::string_view flag) { return upper1251(flag) == "YES"; }

const char* flagText(bool on) { return on ? "Yes" : "No"; }

}  // namespace

TForm1::TForm1(ui::Application& application)
    : Form(application, "Form1", "-=ЛОРМИКА=-   Конфигурация программы   [v1.00]"_cp1251),
      Panel1(*this, "Panel1"),
      CheckBox1(*this, "CheckBox1", &Panel1, "Визуальные эффекты"_cp1251),
      CheckBox2(*this, "CheckBox2", &Panel1, "Звуковые эффекты"_cp1251),
      GroupBox1(*this, "GroupBox1", &Panel1, "Настройки фона:"_cp1251),
      SB1(*this, "SB1", &GroupBox1, Button::Kind::Flat, "Цвет основного фона"_cp1251),
      SB2(*this, "SB2", &GroupBox1, Button::Kind::Flat, "Цвет фона поля вывода реплик"_cp1251),
      SB3(*this, "SB3", &GroupBox1, Button::Kind::Flat, "Цвет фона поля ввода реплик"_cp1251),
      GroupBox2(*this, "GroupBox2", &Panel1, "Настройки шрифта: "_cp1251),
      SB4(*this, "SB4", &GroupBox2, Button::Kind::Flat, "Цвет шрифтов кнопок"_cp1251),
      ComboBox1(*this, "ComboBox1", &GroupBox2, {"To speak", "Cansel", "En/Rus"}, "To speak"),
      SB5(*this, "SB5", &GroupBox2, Button::Kind::Flat, "Цвет реплик"_cp1251),
      ComboBox2(*this, "ComboBox2", &GroupBox2, {"User", "Cpu", "My String"}, "User"),
      SB6(*this, "SB6", &GroupBox2, Button::Kind::Flat, "Параметры шрифта"_cp1251),
      ComboBox3(*this, "ComboBox3", &GroupBox2, {"User", "Cpu", "My String"}, "User"),
      ComboBox4(*this, "ComboBox4", &GroupBox2, {"Font", "Style", "Size"}, "Font"),
      CD(*this, "CD"),
      FD(*this, "FD"),
      N1(*this, "N1", nullptr, "&Система"_cp1251),
      N2(*this, "N2", &N1, "В&ыход"_cp1251) {
  hasSystemMenu = true;
  hasMinimizeBox = true;
  setClientSize(593, 154);
  centre();

  // The height of a selector follows its font; 21 is that of the window font.
  constexpr int kSelectorHeight = 21;
  // Bounds are relative to the parent. The two boxes, each 281 wide, start at 8 and 304, and their
  // rows all end at x 273, for example 216 + 57 for ComboBox4.
  Panel1.setBounds({0, 0, 593, 154});
  CheckBox1.setBounds({11, 8, 134, 17});
  CheckBox2.setBounds({264, 8, 129, 17});
  GroupBox1.setBounds({8, 32, 281, 113});
  SB1.setBounds({8, 32, 265, 22});
  SB2.setBounds({8, 56, 265, 22});
  SB3.setBounds({8, 80, 265, 22});
  GroupBox2.setBounds({304, 32, 281, 113});
  SB4.setBounds({8, 32, 177, 22});
  ComboBox1.setBounds({192, 32, 81, kSelectorHeight});
  SB5.setBounds({8, 56, 177, 22});
  ComboBox2.setBounds({192, 56, 81, kSelectorHeight});
  SB6.setBounds({8, 80, 113, 22});
  ComboBox3.setBounds({128, 80, 81, kSelectorHeight});
  ComboBox4.setBounds({216, 80, 57, kSelectorHeight});

  Panel1.setAccessibleName("Настройки программы"_cp1251);
  CheckBox1.setAccessibleDescription("Окно встряхивается в начале диалога"_cp1251);
  ComboBox1.setAccessibleName("Кнопка для цвета шрифта"_cp1251);
  ComboBox2.setAccessibleName("Реплики для цвета"_cp1251);
  ComboBox3.setAccessibleName("Реплики для шрифта"_cp1251);
  ComboBox4.setAccessibleName("Что менять в шрифте"_cp1251);

  ui::Font captionFont;
  captionFont.style.bold = true;
  GroupBox1.setFont(captionFont);
  GroupBox2.setFont(captionFont);

  // Ticked before the handlers are connected: the start state writes nothing.
  CheckBox1.setChecked(true);
  CheckBox2.setChecked(true);

  connectHandlers();
}

void TForm1::connectHandlers() {
  onCreate = [this] { FormCreate(); };
  // The close box ends the program as "Выход" does.
  onSystemClose = [this] { close(); };
  CheckBox1.onClick = [this] { CheckBox1Click(); };
  CheckBox2.onClick = [this] { CheckBox2Click(); };
  SB1.onClick = [this] { SB1Click(); };
  SB2.onClick = [this] { SB2Click(); };
  SB3.onClick = [this] { SB3Click(); };
  SB4.onClick = [this] { SB4Click(); };
  SB5.onClick = [this] { SB5Click(); };
  SB6.onClick = [this] { SB6Click(); };
  N2.onClick = [this] { N2Click(); };
}

void TForm1::FormCreate() {
  // The load comes first because unticking a box runs its click handler, which saves Config. With
  // nothing loaded yet, both flags would read as off and that save would replace the file with a
  // single line.
  Config.load(application().platform().workingFolder(), config::kFileName);
  CheckBox1.setChecked(isOn(Config.valueAtRow(config::kVisualEffect.row)));
  CheckBox2.setChecked(isOn(Config.valueAtRow(config::kSoundEffect.row)));
}

void TForm1::CheckBox1Click() {
  Config.setValue(config::kVisualEffect.key, flagText(CheckBox1.checked()));
  save();
}

void TForm1::CheckBox2Click() {
  Config.setValue(config::kSoundEffect.key, flagText(CheckBox2.checked()));
  save();
}

void TForm1::SB1Click() {
  if (CD.execute()) setChosenColour(config::kMainBackground.key);
  // Outside the condition, so a cancelled dialog still writes a change that an earlier failed save
  // left in Config.
  save();
}

void TForm1::SB2Click() {
  if (CD.execute()) setChosenColour(config::kOutputBackground.key);
  save();
}

void TForm1::SB3Click() {
  if (CD.execute()) setChosenColour(config::kInputBackground.key);
  save();
}

void TForm1::SB4Click() {
  if (CD.execute()) {
    // The selector is read after the dialog closes; a text that matches no entry leaves Config as
    // it was.
    if (const Choice* choice = find(kCaptionColourChoices, ComboBox1.text())) setChosenColour(choice->key);
  }
  save();
}

void TForm1::SB5Click() {
  if (CD.execute()) {
    if (const Choice* choice = find(kLineColourChoices, ComboBox2.text())) setChosenColour(choice->key);
  }
  save();
}

void TForm1::SB6Click() {
  if (FD.execute()) {
    if (const LineFont* line = find(kLineFonts, ComboBox3.text())) {
      // One use stores one property: to keep both the name and the size of a chosen font, the
      // button is used twice, with "Font" and then "Size" selected.
      const std::string& what = ComboBox4.text();
      if (what == "Font") {
        Config.setValue(line->fontKey, FD.font.name);
      } else if (what == "Style") {
        // A set without a text, such as bold with underline, leaves the stored style line
        // unchanged.
        if (const auto text = config::styleText(FD.font.style)) Config.setValue(line->styleKey, *text);
      } else if (what == "Size") {
        Config.setValue(line->sizeKey, std::to_string(FD.font.size));
      }
    }
  }
  save();
}

void TForm1::N2Click() { close(); }

// CD holds one colour for five buttons, so call this only right after a confirmed execute. Colour
// 255 for the main background gives the line "Colour main background=255".
void TForm1::setChosenColour(std::string_view key) { Config.setValue(key, std::to_string(CD.color)); }

// Uses the same folder and file name as the load in FormCreate. A failure throws out of the click
// handler when Config has already changed.
void TForm1::save() { Config.save(application().platform().workingFolder(), config::kFileName); }

}  // namespace lormika::config_editor
