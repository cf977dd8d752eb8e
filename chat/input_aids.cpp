#include "base/cp1251.h"
#include "chat/layout_conversion.h"
#include "chat/main_window.h"
#include "chat/program_files.h"
#include "chat/speed_word.h"
#include "chat/texts.h"
#include "chat/virtual_keyboard.h"

namespace lormika::chat {

void TForm1::EnRusClick() {
  MP3.play();
  // One write of the whole text: the change handling runs once, and only
  // when a character was converted.
  Input.setText(convertToRussianLayout(Input.text()));
}

void TForm1::N36Click() {
  // The key stands for the button, so it does nothing while the button is
  // disabled (an empty input line).
  if (EnRus.enabled()) EnRus.click();
}

void TForm1::InputChange() {
  SpeedWordCursor = -1;
  MP1.play();
  T11.setEnabled(N24.checked());
}

void TForm1::InputUserCut() {
  T11.setEnabled(false);
  SB1.setPanelText(0, texts::inputCut());
}

void TForm1::N24Click() {
  // Loaded on every choice, switching off too: a dictionary edited beside
  // the running program is picked up by the next switch.
  SpeedWord.loadPlain(folder(), files::kDictionary);
  N24.setChecked(!N24.checked());
  if (N24.checked()) {
    SB1.setPanelText(0, texts::none());
    T11.setEnabled(true);
  } else {
    SB1.setPanelText(0, texts::loadingDone());
    T11.setEnabled(false);
  }
}

void TForm1::SpeedWordKeyHook(const ui::Message& message, bool& handled) {
  // Never consumes: every key goes on to its control.
  handled = false;
  if (SpeedWord.count() == 0 || !N24.checked()) return;
  if (message.number != ui::kKeyDownMessage) return;
  // The lookup starts one entry after the cursor, so Up steps back by two
  // to reach the entry before the offered one.
  if (message.virtualKey == ui::kVkUp) SpeedWordCursor -= 2;
  if (message.virtualKey == ui::kVkDown) SpeedWordCursor += 1;
  application().setCursor(ui::Cursor::Busy);
  if (SpeedWordCursor >= SpeedWord.count()) SpeedWordCursor = SpeedWord.count() - 1;
  if (SpeedWordCursor < 0) SpeedWordCursor = 0;
  SB1.setPanelText(0, std::string(SpeedWord.line(SpeedWordCursor)));
  T11.setEnabled(true);
  application().setCursor(ui::Cursor::Default);
}

void TForm1::T11Timer() {
  // Runs after the pending input was handled: the text already holds the
  // key's character, and a change has already reset the cursor.
  T11.setEnabled(false);
  const std::string_view word = typedWord(Input.text());
  if (!word.empty()) {
    SpeedWordCompletion.clear();
    const int found = findCompletion(SpeedWord.lines(), SpeedWordCursor + 1, word);
    if (found >= 0) {
      SpeedWordCursor = found;
      const std::string_view entry = SpeedWord.line(found);
      SpeedWordCompletion = entry.substr(word.size());
      SB1.setPanelText(0, std::string(entry));
      return;
    }
  }
  SB1.setPanelText(0, texts::none());
  SpeedWordCursor = -1;
}

void TForm1::N23Click() {
  Input.setText(Input.text() + lower1251(SpeedWordCompletion));
  T11.setEnabled(true);
}

namespace {

bool showsEntry(const std::string& panel) {
  return !panel.empty() && panel != texts::none() && panel != texts::loadingDone();
}

}  // namespace

void TForm1::applyF5Rule() { N23.setEnabled(showsEntry(SB1.panelText(0))); }

bool TForm1::completionOffered() const { return SpeedWordCursor >= 0 && showsEntry(SB1.panelText(0)); }

void TForm1::N22Click() {
  showSecondary(*Form4);
  Form4->T1.setEnabled(true);
}

}  // namespace lormika::chat
