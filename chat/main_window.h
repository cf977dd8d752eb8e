#pragma once
// TForm1, the chat program's main window. It owns every piece of shared
// state of the dialogue: the display RE1, the working buffer RE2 through
// which every knowledge-base file passes, the dialogue log, the word lists,
// the external-file buffer, the dictionary, the rows of Config.ini, the
// controls, the ten timers and six sound players, and the state
// variables that the handlers share. The handlers live in the files of their
// topic (reply, dialogue_commands, autonomous_speech, appearance, input_aids).

#include <optional>
#include <string>
#include <vector>

#include "base/line_buffer.h"
#include "config/config_list.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/choosers.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/menu_item.h"
#include "ui/rich_display.h"
#include "ui/sound_player.h"
#include "ui/static_controls.h"
#include "ui/status_bar.h"
#include "ui/timer.h"

namespace lormika::chat {

class TForm2;
class TForm3;
class TForm4;

class TForm1 : public ui::Form {
 public:
  // Builds every component and opens the six sound files; a sound file that
  // cannot be opened throws, and the program cannot start.
  explicit TForm1(ui::Application& application);

  // The secondary windows, set once all four windows exist.
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;

  // Upper panel with the display, lower panel with the input line and buttons.
  ui::Panel TabControl1;
  ui::RichDisplay RE1;
  ui::Panel TabControl2;
  ui::Edit Input;
  ui::Button Cancel;
  ui::Button EnRus;
  ui::Button Speak;
  // The hidden default button: Enter anywhere in the window clicks it.
  ui::Button Talk;
  ui::StatusBar SB1;

  // Hidden storage.
  LineBuffer RE2;
  LineBuffer Log;
  LineBuffer Cenzura;
  LineBuffer Filter_nr;
  LineBuffer LoadtxtCpuCpu;
  LineBuffer SpeedWord;
  ConfigList ConfigFile;

  ui::ColorDialog ColorDialog1;
  ui::ColorDialog ColorDialog2;
  ui::ColorDialog ColorDialog3;
  ui::FontDialog FontDialog1;
  ui::FontDialog FontDialog2;
  ui::FontDialog FontDialog3;

  ui::Timer T1;
  ui::Timer T2;
  ui::Timer T3;
  ui::Timer T4;
  ui::Timer T6;
  ui::Timer T7;
  ui::Timer T8;
  ui::Timer T9;
  ui::Timer T10;
  ui::Timer T11;

  ui::SoundPlayer MP1;
  ui::SoundPlayer MP2;
  ui::SoundPlayer MP3;
  ui::SoundPlayer MP4;
  ui::SoundPlayer MP5;
  ui::SoundPlayer MP6;

  // Main menu, in menu order.
  ui::MenuItem N1;
  ui::MenuItem N2;
  ui::MenuItem N23;
  ui::MenuItem N17;
  ui::MenuItem N18;
  ui::MenuItem N19;
  ui::MenuItem N20;
  ui::MenuItem N3;
  // Ctrl+S, the alternative key of "E/R"; a hidden separator.
  ui::MenuItem N36;
  ui::MenuItem N4;
  ui::MenuItem N5;
  ui::MenuItem N6;
  ui::MenuItem N21;
  ui::MenuItem N16;
  ui::MenuItem N9;
  ui::MenuItem N7;
  ui::MenuItem User1;
  ui::MenuItem Cpu1;
  ui::MenuItem Mystring2;
  ui::MenuItem N10;
  ui::MenuItem User2;
  ui::MenuItem Cpu2;
  ui::MenuItem Mystring1;
  ui::MenuItem N8;
  ui::MenuItem N13;
  ui::MenuItem N25;
  ui::MenuItem N22;
  ui::MenuItem N24;
  ui::MenuItem N40;
  ui::MenuItem N14;
  ui::MenuItem N37;
  ui::MenuItem CpuUser1;
  ui::MenuItem Cpu31;
  ui::MenuItem N38;
  ui::MenuItem N11;
  ui::MenuItem N12;

  // State shared by the handlers.
  std::string CurrentPhrase;
  std::string ReplyText;
  std::string PreviousReply;
  int BranchDepth = 0;
  int BranchLine = 0;
  int IdleTicks = 0;
  int RemarkDelay = 0;
  int CloseTicks = 0;
  // The window's place and size when the running closing animation began;
  // nothing while none runs.
  std::optional<ui::Rect> boundsBeforeClosing;
  bool FilterHit = false;
  // The delayed remarks, read from Base\AI.dat when delivery arms a remark:
  // T9 draws its line from them, whatever RE2 holds by the time it fires.
  LineBuffer remarks;
  // A failure to read Base\AI.dat is reported once, and again only after a
  // read succeeded.
  bool remarksFailureShown = false;
  int SpeedWordCursor = -1;
  std::string SpeedWordCompletion;

  // True in Cpu\Cpu mode (phrases come from the external phrase file).
  bool cpuCpuMode() const { return Cpu31.checked(); }

  // Start-up (main_window.cpp).
  void FormCreate();
  void T1Timer();
  void T3Timer();
  void TalkClick();

  // Reply engine, learning and delivery (reply.cpp).
  void SpeakClick();
  void T9Timer();

  // Dialogue commands (dialogue_commands.cpp).
  void N2Click();
  void CancelClick();
  void N3Click();
  void N4Click();
  void T4Timer();
  // Switches T4 off. A closing animation that stops short of closing the
  // program gives the window back its place and size at once: shrunk, it
  // would hide the input line and the buttons.
  void stopClosingAnimation();
  void T7Timer();
  void T8Timer();
  void N40Click();
  void N12Click();

  // Autonomous speech (autonomous_speech.cpp).
  void N38Click();
  void T2Timer();
  void T10Timer();
  void CpuUser1Click();
  void Cpu31Click();
  void T6Timer();
  // The external phrase file as the editor dialog names it: absolute, or
  // relative to the working folder.
  const std::string& externalFileName() const;
  // Delivery's write-back in Cpu\Cpu mode: saves LoadtxtCpuCpu over the
  // external phrase file. A failure is reported, once, and ends nothing.
  void saveExternalFile();
  // The path in the editor dialog changed: the phrase read from the old
  // file is dropped, and failures are reported afresh.
  void externalFileNameChanged();
  // A failure to read, or to write, the external phrase file is reported
  // once, and again only after that operation succeeded, the path changed
  // or the mode was switched on: T6 may try every millisecond. Nothing is
  // reported while the editor dialog is open.
  bool externalReadFailureShown = false;
  bool externalWriteFailureShown = false;

  // Appearance (appearance.cpp).
  // The look the controls have when Config.ini cannot be applied.
  void applyBuiltInLook();
  // Rows 6 to 27 of ConfigFile, in order; the first failing row ends it.
  void applyConfig();
  void N6Click();
  void N21Click();
  void N16Click();
  void N9Click();
  void User1Click();
  void Cpu1Click();
  void Mystring2Click();
  void User2Click();
  void Cpu2Click();
  void Mystring1Click();
  void N13Click();

  // Input aids (input_aids.cpp).
  void EnRusClick();
  void N36Click();
  void InputChange();
  void N24Click();
  void SpeedWordKeyHook(const ui::Message& message, bool& handled);
  void T11Timer();
  void N23Click();
  void N22Click();
  // F5 is offered exactly while status panel 0 shows a dictionary entry.
  void applyF5Rule();
  // True while SpeedWordCompletion completes the word now at the end of the
  // input line: panel 0 shows its entry, and that entry was found for the
  // text as it stands (a change of the text drops it until the next lookup).
  bool completionOffered() const;

  const WorkingFolder& folder() const { return application().platform().workingFolder(); }
  ui::Platform& platform() const { return application().platform(); }

  // Appends a line to the display in the style of its kind: user phrases in
  // the colour of ColorDialog2 and the font of FontDialog1, the program's
  // utterances in the colour of ColorDialog3 and the font of FontDialog2.
  void showUserLine(const std::string& text);
  void showProgramLine(const std::string& text);

  // Opens a secondary window the one way they all open: the poll stops and
  // the main window takes no input while the window is shown.
  void showSecondary(ui::Form& window);
  // Its own close command: the poll runs again, the main window is enabled,
  // the window hides.
  void closeSecondary(ui::Form& window);

 private:
  void connectHandlers();
};

}  // namespace lormika::chat
