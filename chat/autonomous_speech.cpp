#include "base/cp1251_literal.h"
#include "base/failure.h"
#include "base/kept_files_lock.h"
#include "chat/editor_dialog.h"
#include "chat/external_file.h"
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

// The external phrase file must not be one the program keeps: its
// write-back would replace that file with one answer.
void refuseKeptFile(const TForm1& form, const std::string& name) {
  if (isKeptFile(form.folder(), form.folder().resolve(name))) throw Failure(texts::keptFileRefused(name));
}

// Loads the external phrase file into LoadtxtCpuCpu. A file that cannot be
// read holds no phrase: the buffer is emptied, so nothing is answered and
// nothing written back until a read succeeds.
bool loadExternalFile(TForm1& form) {
  try {
    const std::string& name = form.externalFileName();
    if (name == form.Form2->initialFile()) prepareInitialExternalFile(form.folder().resolve(name));
    refuseKeptFile(form, name);
    form.LoadtxtCpuCpu.load(form.folder(), name);
  } catch (const Failure& failure) {
    form.LoadtxtCpuCpu.clear();
    reportOnce(form.application(), form.externalReadFailureShown, failure);
    return false;
  }
  form.externalReadFailureShown = false;
  return true;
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
  // The general colour as chosen; the display draws it legibly on its
  // background, whichever was chosen last.
  RE1.setCurrentColor(ColorDialog1.color);
  RE1.append(dialogue.ReplyText);
  logShownLine(texts::cpuPrefix() + dialogue.ReplyText);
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
  // The file's settings are being edited: the conversation waits for them.
  if (Form2->visible()) return;
  const bool hasFile = loadExternalFile(*this);
  if (!Form2->readsByTimer()) {
    // On Enter: the default button answers the phrase just read.
    Talk.setEnabled(true);
    return;
  }
  T6.setInterval(Form2->readingInterval());
  Talk.setEnabled(false);
  // Clicked whether or not Speak is enabled: the click runs the reply engine.
  if (hasFile) Speak.click();
}

const std::string& TForm1::externalFileName() const { return Form2->externalFile(); }

void TForm1::saveExternalFile() {
  if (Form2->visible()) return;
  try {
    refuseKeptFile(*this, externalFileName());
    const KeptFilesLock kept(folder());
    LoadtxtCpuCpu.save(folder(), externalFileName());
  } catch (const Failure& failure) {
    reportOnce(application(), externalWriteFailureShown, failure);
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
