/*
 * Sets the colours and fonts of the main window from three sources: built-in values, the rows of
 * the configuration, and the choosers the menu opens. The choosers double as memory: applyConfig
 * and N13Click fill them, and the menu handlers read them back. Each handler that opens a chooser
 * first clears the check mark on N13, even if the user then cancels, and N13Click sets it again.
 */
#include "chat/editor_dialog.h"
#include "chat/main_window.h"
#include "config/config_layout.h"
#include "config/config_number.h"
#include "config/style_text.h"

namespace lormika::chat {

namespace {

ui::Color colorAt(const ConfigList& config, const config::Setting& setting) {
  return static_cast<ui::Color>(config::parseNumber(config.valueAtRow(setting.row)));
}

// An empty name row keeps the font's present name, just as an unreadable style keeps its style.
// Size is not handled here; applyConfig reads it separately for the first two choosers.
void applyFontRows(const ConfigList& config, const config::Setting& name, const config::Setting& style,
                   ui::Font& font) {
  std::string family = config.valueAtRow(name.row);
  if (!family.empty()) font.name = std::move(family);
  // A text that names no style leaves the style as it was.
  if (const auto read = config::styleFromText(config.valueAtRow(style.row))) font.style = *read;
}

const ui::Font kBuiltInFont{};

// The display takes the chosen name only on confirm, but the chooser's size
// and style in any case: after a cancel those are the remembered ones.
void applyLineFont(ui::FontDialog& chooser, ui::RichDisplay& display) {
  // Starting from the display's own font means a cancelled chooser leaves the name as it was.
  ui::Font current = display.currentFont();
  if (chooser.execute()) current.name = chooser.font.name;
  current.size = chooser.font.size;
  current.style = chooser.font.style;
  display.setCurrentFont(current);
}

}  // namespace

// Changes the controls only. Unlike N13Click it leaves the choosers, the check mark and Form2
// alone, and it replaces the input line's font whole, size included.
void TForm1::applyBuiltInLook() {
  setColor(ui::kSilver);
  RE1.setColor(ui::kSilver);
  Input.setColor(ui::kSilver);
  Input.setTextColor(ui::kBlack);
  Input.setFont(kBuiltInFont);
  Speak.setTextColor(platform().windowTextColor());
  Cancel.setTextColor(ui::kBlack);
  EnRus.setTextColor(platform().windowTextColor());
}

void TForm1::applyConfig() {
  using namespace config;
  setColor(colorAt(ConfigFile, kMainBackground));
  RE1.setColor(colorAt(ConfigFile, kOutputBackground));
  Input.setColor(colorAt(ConfigFile, kInputBackground));
  Speak.setTextColor(colorAt(ConfigFile, kSpeakCaptionColour));
  Cancel.setTextColor(colorAt(ConfigFile, kCancelCaptionColour));
  EnRus.setTextColor(colorAt(ConfigFile, kEnRusCaptionColour));
  // These two colours go into the choosers, not to the display; User1Click and Cpu1Click pass a
  // colour on to it once one is confirmed.
  ColorDialog2.color = colorAt(ConfigFile, kUserColour);
  ColorDialog3.color = colorAt(ConfigFile, kCpuColour);
  Input.setTextColor(colorAt(ConfigFile, kMyStringColour));
  applyFontRows(ConfigFile, kFont1, kStyle1, FontDialog1.font);
  FontDialog1.font.size = parseNumber(ConfigFile.valueAtRow(kSize1.row));
  applyFontRows(ConfigFile, kFont2, kStyle2, FontDialog2.font);
  FontDialog2.font.size = parseNumber(ConfigFile.valueAtRow(kSize2.row));
  // No size is read for the third chooser, and Mystring1Click doesn't use one: the input line
  // keeps its own.
  applyFontRows(ConfigFile, kFont3, kStyle3, FontDialog3.font);
}

void TForm1::N6Click() {
  clearDefaultsMark();
  // The same chooser serves the window, the display, the input line and the button captions, so a
  // colour picked for one is what it holds when opened for the next.
  if (ColorDialog1.execute()) setColor(ColorDialog1.color);
}

void TForm1::N21Click() {
  clearDefaultsMark();
  if (ColorDialog1.execute()) RE1.setColor(ColorDialog1.color);
}

void TForm1::N16Click() {
  clearDefaultsMark();
  if (ColorDialog1.execute()) Input.setColor(ColorDialog1.color);
}

void TForm1::N9Click() {
  clearDefaultsMark();
  // The chooser opens three times, once for each button in this order. Cancelling skips that
  // button only, and the next one is still asked about.
  for (ui::Button* button : {&Speak, &Cancel, &EnRus})
    if (ColorDialog1.execute()) button->setTextColor(ColorDialog1.color);
}

void TForm1::User1Click() {
  clearDefaultsMark();
  if (ColorDialog2.execute()) RE1.setCurrentColor(ColorDialog2.color);
}

void TForm1::Cpu1Click() {
  clearDefaultsMark();
  if (ColorDialog3.execute()) RE1.setCurrentColor(ColorDialog3.color);
}

void TForm1::Mystring2Click() {
  clearDefaultsMark();
  if (ColorDialog1.execute()) Input.setTextColor(ColorDialog1.color);
}

void TForm1::User2Click() {
  clearDefaultsMark();
  applyLineFont(FontDialog1, RE1);
}

void TForm1::Cpu2Click() {
  clearDefaultsMark();
  applyLineFont(FontDialog2, RE1);
}

// Follows applyLineFont in taking the name only on confirm and the style in any case, but leaves
// the size alone: an input line of size 10 stays at 10 even if 14 was picked.
void TForm1::Mystring1Click() {
  clearDefaultsMark();
  ui::Font font = Input.font();
  if (FontDialog3.execute()) font.name = FontDialog3.font.name;
  font.style = FontDialog3.font.style;
  Input.setFont(font);
}

void TForm1::clearDefaultsMark() { N13.setChecked(false); }

void TForm1::N13Click() {
  N13.setChecked(true);
  setColor(ui::kSilver);
  RE1.setColor(ui::kSilver);
  Input.setColor(ui::kSilver);
  Input.setTextColor(ui::kBlack);
  // Starts from the present font, so the reset changes the style while the name and size stay.
  ui::Font inputFont = Input.font();
  inputFont.style = {true, false, false, false};
  Input.setFont(inputFont);
  for (ui::Button* button : {&Speak, &Cancel, &EnRus}) button->setTextColor(ui::kBlack);
  for (ui::ColorDialog* chooser : {&ColorDialog1, &ColorDialog2, &ColorDialog3}) chooser->color = ui::kBlack;
  FontDialog1.font = kBuiltInFont;
  FontDialog2.font = kBuiltInFont;
  FontDialog3.font.name = kBuiltInFont.name;
  // Form2 is a pointer that may be null, in which case there are no settings there to reset.
  if (Form2 != nullptr) Form2->resetSettings();
}

}  // namespace lormika::chat
