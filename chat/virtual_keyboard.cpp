/*
 * Builds an on-screen keyboard and turns its clicks into edits of the main window's input line.
 * makeCharacterKeys makes one button per character from the tables below, and each button's click
 * handler carries its character to append. Letters are stored as capitals and lowered at the
 * moment of the click when CapsState is 0. The remaining buttons and menu items act on the main
 * window or change CapsState, while T1 keeps SB62 and SB66 enabled only when the line holds text.
 * The text lives in Form1.Input; this window keeps no copy of it.
 */
#include "chat/virtual_keyboard.h"

#include <algorithm>
#include <stdexcept>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "chat/main_window.h"

namespace lormika::chat {

namespace {

using ui::Button;

// A sign key: its name, the character it types and the word a screen reader
// says for it, which may skip or misread a bare sign.
struct SignKey {
  const char* name;
  char character;
  std::string_view spoken;
};

// Row 1, then row 2, in screen order.
constexpr SignKey kSignRow1[] = {{"SB4", '#', "решётка"_cp1251},
                                 {"SB5", '$', "доллар"_cp1251},
                                 {"SB6", '%', "процент"_cp1251},
                                 {"SB7", '&', "амперсанд"_cp1251},
                                 {"Sd8", '*', "звёздочка"_cp1251},
                                 {"SB13", '+', "плюс"_cp1251},
                                 {"SB14", '=', "равно"_cp1251},
                                 {"SB15", '\\', "обратная косая черта"_cp1251},
                                 {"SB16", '|', "вертикальная черта"_cp1251},
                                 {"SB17", '/', "косая черта"_cp1251},
                                 {"SB18", '[', "открывающая квадратная скобка"_cp1251},
                                 {"SB19", ']', "закрывающая квадратная скобка"_cp1251},
                                 {"SB20", '{', "открывающая фигурная скобка"_cp1251},
                                 {"SB21", '}', "закрывающая фигурная скобка"_cp1251},
                                 {"SB64", '~', "тильда"_cp1251},
                                 {"SB65", '`', "обратный апостроф"_cp1251}};
constexpr SignKey kSignRow2[] = {{"SB28", ',', "запятая"_cp1251},
                                 {"SB27", '.', "точка"_cp1251},
                                 {"SB2", '!', "восклицательный знак"_cp1251},
                                 {"SB22", '?', "вопросительный знак"_cp1251},
                                 {"SB9", '(', "открывающая скобка"_cp1251},
                                 {"SB10", ')', "закрывающая скобка"_cp1251},
                                 {"SB11", '-', "дефис"_cp1251},
                                 {"SB12", ':', "двоеточие"_cp1251},
                                 {"SB24", '"', "кавычки"_cp1251},
                                 {"SB25", '<', "меньше"_cp1251},
                                 {"SB26", '>', "больше"_cp1251}};

// SB29 to SB61, А to П in row 1 and Р to Я in row 2.
constexpr std::string_view kLettersRow1 = "АБВГДЕЁЖЗИЙКЛМНОП"_cp1251;
constexpr std::string_view kLettersRow2 = "РСТУФХЦЧШЩЪЫЬЭЮЯ"_cp1251;
// Letters take their names by position: the 17 of row 1 become SB29 to SB45, the 16 of row 2 SB46
// to SB61. Inserting a letter renames every key after it.
constexpr int kFirstLetterKey = 29;

const std::string& capsOffCaption() {
  static const std::string text = "Caps Lock [не нажат]"_cp1251;
  return text;
}

const std::string& capsOnCaption() {
  static const std::string text = "Caps Lock [нажат]"_cp1251;
  return text;
}

// A caption shows "&" only doubled; a single one marks the access key.
std::string captionOf(char character) { return character == '&' ? "&&" : std::string(1, character); }

}  // namespace

// Members are made in the order the header declares them. The group boxes must come before
// characterKeys_, since makeCharacterKeys passes them as parents. That call runs before SB62, T1
// and CapsState are initialised, so it may use CapsState only inside handlers that run later.
TForm4::TForm4(ui::Application& application, TForm1& main)
    : Form(application, "Form4", "Виртуальная клавиатура"_cp1251),
      Form1(main),
      GroupBox1(*this, "GroupBox1", nullptr, "Знаки:"_cp1251),
      GroupBox2(*this, "GroupBox2", nullptr, "Буквы:"_cp1251),
      characterKeys_(makeCharacterKeys()),
      SB62(*this, "SB62", nullptr, Button::Kind::Flat, "Bcksp"),
      SB66(*this, "SB66", nullptr, Button::Kind::Flat, "[Enter]"),
      SB23(*this, "SB23", nullptr, Button::Kind::Flat, "Пробел"_cp1251),
      SB63(*this, "SB63", nullptr, Button::Kind::Flat, capsOffCaption()),
      N1(*this, "N1", nullptr, "&Система"_cp1251),
      N2(*this, "N2", &N1, "С&крыть виртуальную клавиатуру"_cp1251),
      N3(*this, "N3", &N1, "-", ui::Shortcut::F5),
      T1(*this, "T1", 1, true) {
  hasSystemMenu = false;
  hasMinimizeBox = false;
  closesOnEscape = true;
  setColor(ui::kSilver);
  setClientSize(353, 145);
  centre();

  GroupBox1.setBounds({3, 3, 305, 57});
  GroupBox1.setTextColor(ui::kWhite);
  GroupBox2.setBounds({3, 60, 305, 57});
  GroupBox2.setTextColor(ui::kWhite);
  SB62.setBounds({310, 9, 41, 50});
  SB66.setBounds({310, 65, 41, 51});
  SB23.setBounds({26, 119, 134, 22});
  SB63.setBounds({161, 119, 123, 22});
  SB62.setAccessibleName("Стереть последний знак"_cp1251);
  SB66.setAccessibleName("Сказать фразу"_cp1251);
  SB63.setAccessibleDescription("Большие или маленькие буквы"_cp1251);

  onCreate = [this] { FormCreate(); };
  SB23.onClick = [this] { SB23Click(); };
  SB62.onClick = [this] { SB62Click(); };
  SB63.onClick = [this] { SB63Click(); };
  SB66.onClick = [this] { SB66Click(); };
  N2.onClick = [this] { N2Click(); };
  N3.onClick = [this] { N3Click(); };
  T1.onTimer = [this] { T1Timer(); };
  // Closed by the window system: give the main window back as the menu's
  // own close command does, so it is never left disabled.
  onSystemClose = [this] { N2Click(); };
}

std::vector<std::unique_ptr<Button>> TForm4::makeCharacterKeys() {
  std::vector<std::unique_ptr<Button>> keys;
  // The click handlers outlive this call and so capture `appended` by value; `keys` is captured by
  // reference only for the calls made below.
  auto addKey = [this, &keys](std::string name, ui::GroupBox& group, std::string caption, ui::Rect bounds,
                              char appended, bool isLetter) {
    auto key =
        std::make_unique<Button>(*this, std::move(name), &group, Button::Kind::Flat, std::move(caption));
    key->setBounds(bounds);
    key->setAccessibleDescription(isLetter ? "буква"_cp1251 : "знак"_cp1251);
    if (isLetter) {
      // CapsState is read on each click, so a Caps Lock change needs no new handlers: the Б key
      // types Б at 1 and б at 0. Its caption stays capital.
      key->onClick = [this, appended] { append(CapsState == 1 ? appended : lower1251(appended)); };
    } else {
      key->onClick = [this, appended] { append(appended); };
    }
    keys.push_back(std::move(key));
  };
  int column = 0;
  for (const SignKey& sign : kSignRow1) {
    addKey(sign.name, GroupBox1, captionOf(sign.character), {25 + 16 * column++, 16, 16, 17}, sign.character,
           false);
    // keys.back() is the key addKey has just pushed, so this must follow that call directly.
    keys.back()->setAccessibleName(std::string(sign.spoken));
  }
  column = 0;
  for (const SignKey& sign : kSignRow2) {
    // This row has 11 keys against 16 above. The 5 missing keys of 16 pixels leave 80, and half of
    // that moves the start from 25 to 65, which centres the row.
    addKey(sign.name, GroupBox1, captionOf(sign.character), {65 + 16 * column++, 33, 16, 17}, sign.character,
           false);
    keys.back()->setAccessibleName(std::string(sign.spoken));
  }
  int number = kFirstLetterKey;
  column = 0;
  // One char is one letter only because the table holds single-byte CP1251 text; in UTF-8 this
  // loop would cut each letter in two.
  for (const char capital : kLettersRow1)
    addKey("SB" + std::to_string(number++), GroupBox2, std::string(1, capital),
           {8 + 17 * column++, 16, 17, 17}, capital, true);
  column = 0;
  for (const char capital : kLettersRow2)
    addKey("SB" + std::to_string(number++), GroupBox2, std::string(1, capital),
           {16 + 17 * column++, 33, 17, 17}, capital, true);
  return keys;
}

// Searches the character keys alone, so "SB62" throws just as a misspelt name does.
Button& TForm4::key(std::string_view name) const {
  const auto found = std::find_if(characterKeys_.begin(), characterKeys_.end(),
                                  [name](const auto& key) { return key->name() == name; });
  if (found == characterKeys_.end()) throw std::invalid_argument("no key " + std::string(name));
  return **found;
}

// The value has to agree with the "off" caption SB63 got in the constructor.
void TForm4::FormCreate() { CapsState = 0; }

void TForm4::append(char c) { Form1.Input.setText(Form1.Input.text() + c); }

void TForm4::SB23Click() { append(' '); }

void TForm4::SB62Click() {
  std::string text = Form1.Input.text();
  // T1Timer disables this key for an empty line only at its next tick, so a click can still arrive
  // here, and pop_back on an empty string is undefined.
  if (text.empty()) return;
  text.pop_back();
  Form1.Input.setText(std::move(text));
}

void TForm4::SB63Click() {
  // From 1 the count reaches 2 and wraps to 0 in the same call, so the letter keys only see 0 or
  // 1.
  ++CapsState;
  if (CapsState == 2) CapsState = 0;
  SB63.setCaption(CapsState == 0 ? capsOffCaption() : capsOnCaption());
}

void TForm4::SB66Click() { Form1.Speak.click(); }

void TForm4::N2Click() {
  // Stopped before the main window is given back, so that T1Timer does not go on working for a
  // closed keyboard. No method here starts it again.
  T1.setEnabled(false);
  Form1.closeSecondary(*this);
}

void TForm4::N3Click() {
  // The main window's F5, for the word typed last: a completion offered for
  // an earlier word, before this keyboard opened say, would be glued to
  // another word.
  if (Form1.completionOffered()) Form1.N23Click();
}

void TForm4::T1Timer() {
  // Polled because the line belongs to the main window and can change without a key of this one.
  const bool hasInput = !Form1.Input.empty();
  SB62.setEnabled(hasInput);
  SB66.setEnabled(hasInput);
  Form1.applyF5Rule();
}

}  // namespace lormika::chat
