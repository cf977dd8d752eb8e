#include "base/cp1251_literal.h"
#include "base/failure.h"
#include "chat/editor_dialog.h"
#include "chat/main_window.h"
#include "chat/program_files.h"
#include "chat/report_once.h"
#include "chat/texts.h"

namespace lormika::chat {

namespace {

const std::string& cpuUserPanel() {
  static const std::string text = "Режим Cpu\\User"_cp1251;
  return text;
}

const std::string& cpuCpuPanel() {
  static const std::string text = "Режим Cpu\\Cpu"_cp1251;
  return text;
}

const std::string& cpuUserServiceLine() {
  static const std::string text = "Сервис:   // Режим диалога Cpu\\User."_cp1251;
  return text;
}

const std::string& cpuCpuServiceLine() {
  static const std::string text = "Сервис:   // Режим диалога Cpu\\Cpu."_cp1251;
  return text;
}

// A failure of the external phrase file, reported once. Not while the
// editor dialog is open: the path there may be half typed, and a box would
// take the keys meant for it. The failure is reported on the first try
// after the dialog closes.
void reportExternalFailure(TForm1& form, bool& shown, const Failure& failure) {
  if (form.Form2 != nullptr && form.Form2->visible()) return;
  reportOnce(form.application(), shown, failure);
}

// Loads the external phrase file into LoadtxtCpuCpu. A file that cannot be
// read holds no phrase: the buffer is emptied, so nothing is answered and
// nothing written back until a read succeeds.
bool loadExternalFile(TForm1& form) {
  try {
    form.LoadtxtCpuCpu.load(form.folder(), form.externalFileName());
  } catch (const Failure& failure) {
    form.LoadtxtCpuCpu.clear();
    reportExternalFailure(form, form.externalReadFailureShown, failure);
    return false;
  }
  form.externalReadFailureShown = false;
  return true;
}

// An idle phrase takes the general colour, the one last confirmed in any of
// the general colour commands. Right after the display's background was
// chosen that is the background itself, and the phrase would not show: it
// then takes the program lines' colour, or, when that is the background
// too, black or white, whichever stands out.
ui::Color idlePhraseColor(const TForm1& form) {
  const ui::Color background = form.RE1.color();
  for (const ui::Color color : {form.ColorDialog1.color, form.ColorDialog3.color})
    if (color != background) return color;
  const int brightness =
      299 * ui::redOf(background) + 587 * ui::greenOf(background) + 114 * ui::blueOf(background);
  return brightness < 128 * 1000 ? ui::kWhite : ui::kBlack;
}

}  // namespace

void TForm1::N38Click() {
  Form2->SpinEdit1.setValue(1);
  showSecondary(*Form2);
}

void TForm1::T2Timer() {
  // Drawn on every tick, so the chance grows with the idle time.
  const int threshold = platform().random().range(60, 90);
  ++IdleTicks;
  if (IdleTicks < threshold) return;
  // The wait starts afresh before the load: a missing file is reported once
  // per idle pause, not on every tick.
  IdleTicks = 0;
  RE2.load(folder(), files::kIdlePhrases);
  dialogue.ReplyText = RE2.line(platform().random().below(RE2.count()));
  RE1.setCurrentColor(idlePhraseColor(*this));
  RE1.append(dialogue.ReplyText);
  Log.append(texts::cpuPrefix() + dialogue.ReplyText);
  MP5.play();
  sayAloud(dialogue.ReplyText);
}

void TForm1::T10Timer() {
  if (platform().random().range(1, 3) == 1) {
    RE2.load(folder(), files::kGreetings);
    application().setCursor(ui::Cursor::Busy);
    dialogue.ReplyText = RE2.line(platform().random().below(RE2.count()));
    application().setCursor(ui::Cursor::Default);
    utter(dialogue.ReplyText);
  }
  T10.setEnabled(false);
}

void TForm1::CpuUser1Click() {
  Input.setText("");
  T1.setEnabled(true);
  RE1.setCurrentColor(ui::kTeal);
  SB1.setPanelText(2, cpuUserPanel());
  RE1.append(cpuUserServiceLine());
  RE1.append("");
  CpuUser1.setChecked(true);
  Cpu31.setChecked(false);
  T6.setEnabled(false);
}

void TForm1::Cpu31Click() {
  T1.setEnabled(false);
  RE1.setCurrentColor(ui::kTeal);
  SB1.setPanelText(2, cpuCpuPanel());
  RE1.append(cpuCpuServiceLine());
  CpuUser1.setChecked(false);
  Cpu31.setChecked(true);
  // A file that cannot be read or written is reported afresh, once, for
  // the mode just switched on.
  externalReadFailureShown = false;
  externalWriteFailureShown = false;
  T6.setEnabled(true);
}

void TForm1::T6Timer() {
  const bool hasFile = loadExternalFile(*this);
  if (!Form2->RB2.checked()) {
    // On Enter: the default button answers the phrase just read.
    Talk.setEnabled(true);
    return;
  }
  T6.setInterval(Form2->readingInterval());
  Talk.setEnabled(false);
  // Clicked whether or not Speak is enabled: the click runs the reply engine.
  if (hasFile) Speak.click();
}

const std::string& TForm1::externalFileName() const { return Form2->Edit1.text(); }

void TForm1::saveExternalFile() {
  try {
    LoadtxtCpuCpu.save(folder(), externalFileName());
  } catch (const Failure& failure) {
    reportExternalFailure(*this, externalWriteFailureShown, failure);
    return;
  }
  externalWriteFailureShown = false;
}

void TForm1::externalFileNameChanged() {
  LoadtxtCpuCpu.clear();
  externalReadFailureShown = false;
  externalWriteFailureShown = false;
}

}  // namespace lormika::chat
