#include <optional>

#include "base/cp1251.h"
#include "base/kept_files_lock.h"
#include "chat/about_box.h"
#include "chat/appended_file.h"
#include "chat/dialogue_log.h"
#include "chat/full_screen_layout.h"
#include "chat/knowledge.h"
#include "chat/main_window.h"
#include "chat/program_files.h"
#include "chat/virtual_keyboard.h"
#include "config/config_layout.h"

namespace lormika::chat {

namespace {

constexpr int kCloseAnimationTicks = 80;
constexpr int kCloseSoundFromTick = 10;

void applyLayout(TForm1& form, const MainLayout& layout) {
  const ui::Rect upper = form.TabControl1.bounds();
  form.TabControl1.setBounds({upper.left, upper.top, layout.tabControl1Width, layout.tabControl1Height});
  const ui::Rect display = form.RE1.bounds();
  form.RE1.setBounds({display.left, display.top, layout.displayWidth, layout.displayHeight});
  form.TabControl2.setWidth(layout.tabControl2Width);
  form.TabControl2.setTop(layout.tabControl2Top);
  form.Speak.setLeft(layout.speakLeft);
  form.EnRus.setLeft(layout.enRusLeft);
  form.Cancel.setLeft(layout.cancelLeft);
  form.Input.setWidth(layout.inputWidth);
  // The status bar keeps to the bottom edge of the window in both layouts.
  const int statusHeight = form.SB1.bounds().height;
  form.SB1.setBounds({0, form.clientHeight() - statusHeight, form.clientWidth(), statusHeight});
}

// The intro is off only for "No" in any letter case. A Config.ini too short
// to hold the row reads as empty, so the intro runs rather than failing on
// every tick.
bool introEnabled(const ConfigList& config) {
  const int row = config::kVisualEffect.row;
  const std::string value = config.count() >= row ? config.valueAtRow(row) : std::string();
  return upper1251(value) != "NO";
}

// The menus that the intro takes away while the window shakes.
void setMenusEnabled(TForm1& form, bool enabled) {
  form.N1.setEnabled(enabled);
  form.N5.setEnabled(enabled);
  form.N11.setEnabled(enabled);
  form.N25.setEnabled(enabled);
}

void appendFigure(ui::MenuItem& item, int figure) {
  item.setCaption(item.caption() + " [" + std::to_string(figure) + "]");
}

}  // namespace

void TForm1::N2Click() {
  RE1.clear();
  Log.clear();
  loggedDisplayLines.clear();
  Input.setText("");
  T7.setEnabled(true);
  T10.setEnabled(true);
}

void TForm1::CancelClick() {
  // One undo takes one display line and starts nothing: the intro would
  // clear the whole display while the log keeps its lines. The log loses
  // its last line only with the utterance it logs.
  const int last = RE1.count() - 1;
  if (last < 0) return;
  if (!loggedDisplayLines.empty() && loggedDisplayLines.back() == last) {
    loggedDisplayLines.pop_back();
    Log.remove(Log.count() - 1);
  }
  RE1.remove(last);
}

void TForm1::N3Click() { Cancel.click(); }

void TForm1::N4Click() {
  {
    const KeptFilesLock kept(folder());
    RE2.load(folder(), files::kKnowledgeBaseAtStartAndExit);
    const int learned = incomingExpressions(RE2);
    // A log file that is not there yet is started afresh; one that is there
    // but cannot be read stops the exit, so that no earlier block is lost.
    loadForAppending(RE2, folder(), files::kDialogueLog);
    const std::vector<std::string> dialogue(Log.lines().begin(), Log.lines().end());
    for (const std::string& line : dialogueLogBlock(platform().localTime(), learned, dialogue))
      RE2.append(line);
    RE2.save(folder(), files::kDialogueLog);
  }
  close();
}

void TForm1::T4Timer() {
  if (Form4 != nullptr) Form4->hide();
  ++CloseTicks;
  if (!boundsBeforeClosing) boundsBeforeClosing = bounds();
  if (CloseTicks >= kCloseAnimationTicks) {
    // Off before the exit: an exit that fails is reported once and the
    // animation ends there instead of retrying on every tick, with the
    // window given back.
    T4.setEnabled(false);
    struct GiveWindowBackUnlessClosed {
      TForm1& form;
      ~GiveWindowBackUnlessClosed() {
        if (!form.application().terminated()) form.stopClosingAnimation();
      }
    } giveWindowBack{*this};
    N4Click();
  }
  const ui::Rect outer = bounds();
  setBounds({outer.left - 3, outer.top - 2, outer.width - 10, outer.height - 8});
  if (CloseTicks >= kCloseSoundFromTick) MP6.play();
}

void TForm1::startClosingAnimation() { T4.setEnabled(true); }

void TForm1::stopClosingAnimation() {
  T4.setEnabled(false);
  if (!boundsBeforeClosing) return;
  setBounds(*boundsBeforeClosing);
  boundsBeforeClosing.reset();
}

void TForm1::T7Timer() {
  if (!introEnabled(ConfigFile)) return;
  application().setCursor(ui::Cursor::Busy);
  MP4.play();
  Input.setReadOnly(true);
  setMenusEnabled(*this, false);
  Random& random = platform().random();
  const int moves = random.range(125, 250);
  for (int i = 0; i < moves; ++i) {
    const int x = random.range(95, 105);
    const int y = random.range(95, 105);
    setTop(y);
    setLeft(x);
    // All moves happen inside this one tick; each is shown as it is made.
    platform().flushDisplay();
  }
  centre();
  Input.setReadOnly(false);
  setMenusEnabled(*this, true);
  T7.setEnabled(false);
  T10.setEnabled(true);
  RE1.clear();
  loggedDisplayLines.clear();
  application().setCursor(ui::Cursor::Default);
}

void TForm1::T8Timer() {
  // One run only, even when a load fails: the figures shown so far stay and
  // the failure is reported once.
  T8.setEnabled(false);
  RE2.load(folder(), files::kKnowledgeBase);
  const int incoming = incomingExpressions(RE2);
  appendFigure(N18, incoming);
  int outgoing = 0;
  for (const std::string_view answers : files::kAnswerFiles) {
    RE2.load(folder(), answers);
    outgoing += RE2.count();
  }
  RE2.load(folder(), files::kKnowledgeBase);
  outgoing += answerCount(RE2);
  appendFigure(N19, outgoing);
  appendFigure(N20, incoming + outgoing);
}

void TForm1::N40Click() {
  if (!N40.checked()) {
    N40.setChecked(true);
    N40.setCaption("Normal");
    setWindowState(ui::WindowState::Maximized);
    applyLayout(*this, fullScreenLayout(clientWidth(), clientHeight()));
  } else {
    N40.setChecked(false);
    N40.setCaption("Full Screen");
    setWindowState(ui::WindowState::Normal);
    applyLayout(*this, normalLayout());
  }
}

bool TForm1::FormKeyDown(const ui::KeyPress& key) {
  using Scroll = ui::RichDisplay::Scroll;
  const bool plain = !key.shift && !key.control && !key.alt && !key.meta;
  const bool withControl = !key.shift && key.control && !key.alt && !key.meta;
  std::optional<Scroll> step;
  if (plain && key.virtualKey == ui::kVkPageUp) step = Scroll::PageUp;
  if (plain && key.virtualKey == ui::kVkPageDown) step = Scroll::PageDown;
  if (withControl && key.virtualKey == ui::kVkHome) step = Scroll::Top;
  if (withControl && key.virtualKey == ui::kVkEnd) step = Scroll::Bottom;
  if (!step) return false;
  RE1.scroll(*step);
  return true;
}

void TForm1::N12Click() {
  // The about box always opens folded in, whatever height it was left at.
  Form3->setFoldHeight(TForm3::kFoldedInHeight);
  showSecondary(*Form3);
}

}  // namespace lormika::chat
