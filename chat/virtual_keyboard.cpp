#include "chat/virtual_keyboard.h"

#include <algorithm>
#include <stdexcept>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "chat/main_window.h"

namespace lormika::chat {

namespace {

using ui::Button;

struct SignKey {
  const char* name;
  char character;
};

// Row 1, then row 2, in screen order.
constexpr SignKey kSignRow1[] = {{"SB4", '#'},  {"SB5", '$'},  {"SB6", '%'},  {"SB7", '&'},
                                 {"Sd8", '*'},  {"SB13", '+'}, {"SB14", '='}, {"SB15", '\\'},
                                 {"SB16", '|'}, {"SB17", '/'}, {"SB18", '['}, {"SB19", ']'},
                                 {"SB20", '{'}, {"SB21", '}'}, {"SB64", '~'}, {"SB65", '`'}};
constexpr SignKey kSignRow2[] = {{"SB28", ','}, {"SB27", '.'}, {"SB2", '!'},  {"SB22", '?'},
                                 {"SB9", '('},  {"SB10", ')'}, {"SB11", '-'}, {"SB12", ':'},
                                 {"SB24", '"'}, {"SB25", '<'}, {"SB26", '>'}};

// SB29 to SB61, А to П in row 1 and Р to Я in row 2.
constexpr std::string_view kLettersRow1 = "АБВГДЕЁЖЗИЙКЛМНОП"_cp1251;
constexpr std::string_view kLettersRow2 = "РСТУФХЦЧШЩЪЫЬЭЮЯ"_cp1251;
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

TForm4::TForm4(ui::Application& application, TForm1& main)
    : Form(application, "Form4", "Виртуальная клавиатура"_cp1251),
      Form1(main),
      GroupBox1(*this, "GroupBox1", nullptr, "Знаки:"_cp1251),
      GroupBox2(*this, "GroupBox2", nullptr, "Буквы:"_cp1251),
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

  auto addKey = [this](std::string name, ui::GroupBox& group, std::string caption, ui::Rect bounds,
                       char appended, bool isLetter) {
    auto key =
        std::make_unique<Button>(*this, std::move(name), &group, Button::Kind::Flat, std::move(caption));
    key->setBounds(bounds);
    if (isLetter) {
      key->onClick = [this, appended] { append(CapsState == 1 ? appended : lower1251(appended)); };
    } else {
      key->onClick = [this, appended] { append(appended); };
    }
    characterKeys_.push_back(std::move(key));
  };
  int column = 0;
  for (const SignKey& sign : kSignRow1)
    addKey(sign.name, GroupBox1, captionOf(sign.character), {25 + 16 * column++, 16, 16, 17}, sign.character,
           false);
  column = 0;
  for (const SignKey& sign : kSignRow2)
    addKey(sign.name, GroupBox1, captionOf(sign.character), {65 + 16 * column++, 33, 16, 17}, sign.character,
           false);
  int number = kFirstLetterKey;
  column = 0;
  for (const char capital : kLettersRow1)
    addKey("SB" + std::to_string(number++), GroupBox2, std::string(1, capital),
           {8 + 17 * column++, 16, 17, 17}, capital, true);
  column = 0;
  for (const char capital : kLettersRow2)
    addKey("SB" + std::to_string(number++), GroupBox2, std::string(1, capital),
           {16 + 17 * column++, 33, 17, 17}, capital, true);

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

Button& TForm4::key(std::string_view name) const {
  const auto found = std::find_if(characterKeys_.begin(), characterKeys_.end(),
                                  [name](const auto& key) { return key->name() == name; });
  if (found == characterKeys_.end()) throw std::invalid_argument("no key " + std::string(name));
  return **found;
}

void TForm4::FormCreate() { CapsState = 0; }

void TForm4::append(char c) { Form1.Input.setText(Form1.Input.text() + c); }

void TForm4::SB23Click() { append(' '); }

void TForm4::SB62Click() {
  std::string text = Form1.Input.text();
  if (text.empty()) return;
  text.pop_back();
  Form1.Input.setText(std::move(text));
}

void TForm4::SB63Click() {
  ++CapsState;
  if (CapsState == 2) CapsState = 0;
  SB63.setCaption(CapsState == 0 ? capsOffCaption() : capsOnCaption());
}

void TForm4::SB66Click() { Form1.Speak.click(); }

void TForm4::N2Click() {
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
  const bool hasInput = !Form1.Input.empty();
  SB62.setEnabled(hasInput);
  SB66.setEnabled(hasInput);
  Form1.applyF5Rule();
}

}  // namespace lormika::chat
