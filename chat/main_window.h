#pragma once
// TForm1, the chat program's main window. It owns every piece of shared
// state of the dialogue: the display RE1, the working buffer RE2 through
// which every knowledge-base file passes, the dialogue log, the word lists,
// the external-file buffer, the dictionary, the rows of Config.ini, the
// controls, the ten timers and six sound players, and the state
// variables that the handlers share. The handlers live in the files of their
// topic (reply, dialogue_commands, autonomous_speech, appearance, input_aids).
//
// The members keep the names the behaviour is told in (T4, MP5, N13, RE2);
// a table above each group says what each one is and which file drives it.
// The files of the working folder are named in program_files.h.

#include <optional>
#include <string>
#include <vector>

#include "base/line_buffer.h"
#include "chat/person_names.h"
#include "chat/reply_engine.h"
#include "chat/typo_mend.h"
#include "chat/user_memory.h"
#include "config/config_list.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/choosers.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/menu_item.h"
#include "ui/rich_display.h"
#include "ui/sound_player.h"
#include "ui/speech_output.h"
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

  // Controls:
  //   TabControl1  the upper panel, holding RE1
  //   RE1          the display of the dialogue, each line in its
  //                kind's style (showUserLine, showProgramLine)
  //   TabControl2  the lower panel: the input line and the buttons
  //   Input        the input line, 255 characters at most              input_aids.cpp
  //   Cancel       "<": the last line off the display, with its log    dialogue_commands.cpp
  //                line where it has one
  //   EnRus        "E/R": text typed in the Latin layout turned        input_aids.cpp
  //                Russian
  //   Speak        "Сказать": the reply engine takes the phrase        reply.cpp
  //   Talk         the default button, kept out of sight: Enter        main_window.cpp
  //                anywhere in the window clicks it, and it clicks
  //                Speak
  //   SB1          the status bar: 0 the load and Speed Word's entry,
  //                1 the counts of the knowledge base, 2 the mode
  ui::Panel TabControl1;
  ui::RichDisplay RE1;
  ui::Panel TabControl2;
  ui::Edit Input;
  ui::Button Cancel;
  ui::Button EnRus;
  ui::Button Speak;
  ui::Button Talk;
  ui::StatusBar SB1;

  // Hidden storage:
  //   RE2            the working buffer every file passes through: a     every handler
  //                  handler loads the file it needs, whatever RE2 held
  //   Log            the dialogue as "USER:" and "CPU:" lines; Exit      reply.cpp
  //                  (dialogue_commands.cpp) writes it to the dialogue
  //                  log
  //   Cenzura        insult words (word_lists.cpp)                       reply.cpp
  //   Filter_nr      words of the phrases never learned                  reply.cpp
  //                  (word_lists.cpp)
  //   LoadtxtCpuCpu  the external phrase file of Cpu\Cpu mode            autonomous_speech.cpp
  //   SpeedWord      Speed Word's dictionary                             input_aids.cpp
  //   ConfigFile     the rows of Config.ini, loaded at start-up          appearance.cpp
  //                  (main_window.cpp): the look, and the switch of the
  //                  intro T7
  LineBuffer RE2;
  LineBuffer Log;
  LineBuffer Cenzura;
  LineBuffer Filter_nr;
  LineBuffer LoadtxtCpuCpu;
  LineBuffer SpeedWord;
  ConfigList ConfigFile;

  // Choosers, asked by the look commands in appearance.cpp:
  //   ColorDialog1   the general colour: backgrounds, button captions,
  //                  input text (N6, N21, N16, N9, Mystring2)
  //   ColorDialog2   the user's lines (User1)
  //   ColorDialog3   the program's lines (Cpu1)
  //   FontDialog1    the user's lines (User2)
  //   FontDialog2    the program's lines (Cpu2)
  //   FontDialog3    the input line (Mystring1), its size held at 8
  ui::ColorDialog ColorDialog1;
  ui::ColorDialog ColorDialog2;
  ui::ColorDialog ColorDialog3;
  ui::FontDialog FontDialog1;
  ui::FontDialog FontDialog2;
  ui::FontDialog FontDialog3;

  // Timers (intervals, and which run from the start, in main_window.cpp):
  //   T1   the poll: the buttons follow the input line and     main_window.cpp
  //        the display, the focus stays on Input; off while a
  //        secondary window is open and in Cpu\Cpu mode
  //   T2   idle speech: a phrase after a minute or so of       autonomous_speech.cpp
  //        silence
  //   T3   the knowledge base loaded and counted into SB1,     main_window.cpp
  //        once
  //   T4   the closing animation after a farewell answer,      dialogue_commands.cpp
  //        ending in Exit; the reply engine starts and stops
  //        it
  //   T6   Cpu\Cpu mode: reads the external phrase file and    autonomous_speech.cpp
  //        answers it, on Enter or at its own interval
  //   T7   the intro: the window shakes, then T10              dialogue_commands.cpp
  //   T8   the figures of N18, N19 and N20, once, a second     dialogue_commands.cpp
  //        after the start
  //   T9   the delayed remark, two seconds after an answer     reply.cpp
  //   T10  the greeting, one time in three                     autonomous_speech.cpp
  //   T11  Speed Word's lookup of the word being typed         input_aids.cpp
  // There is no T5: reserved characters are dropped where SpeakClick takes a
  // phrase (phrase_guard.h), and the input line keeps what was typed.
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

  // Sound players, one file each (program_files.h):
  //   MP1  key click, at every change of the input line        input_aids.cpp
  //   MP2  the user says a phrase                              reply.cpp
  //   MP3  E/R, the layout conversion                          input_aids.cpp
  //   MP4  the intro                                           dialogue_commands.cpp
  //   MP5  the program speaks: each line it says through       main_window.cpp
  //        utter, and its idle phrases (autonomous_speech.cpp)
  //   MP6  the closing animation, from its tenth tick          dialogue_commands.cpp
  ui::SoundPlayer MP1;
  ui::SoundPlayer MP2;
  ui::SoundPlayer MP3;
  ui::SoundPlayer MP4;
  ui::SoundPlayer MP5;
  ui::SoundPlayer MP6;
  // The voice that says the program's lines while SpeakAloud is checked
  // (spoken_answers.cpp).
  ui::SpeechOutput Voice;

  // Main menu, in menu order; an item stands under its menu:
  //   N1     "Система"
  //     N2   new dialogue: the display and the log cleared, the  dialogue_commands.cpp
  //          intro again
  //     N23  a separator with F5: takes Speed Word's completion  input_aids.cpp
  //     N17  "Подробнее о базе": N18 incoming, N19 outgoing and
  //          N20 total, figures only (T8)
  //     N3   a separator with Ctrl+Z: Cancel                     dialogue_commands.cpp
  //     N36  a separator with Ctrl+S: E/R                        input_aids.cpp
  //     N4   Exit: the log block, then the program closes        dialogue_commands.cpp
  //          (the window system's close and the end of the
  //          desktop session run it too)
  //   N5     "Настройки", every item                             appearance.cpp
  //     N6   the window background
  //     N21  the display's background
  //     N16  the input line's background
  //     N9   the buttons' caption colour
  //     N7   line colours: User1 the user's, Cpu1 the
  //          program's, Mystring2 the input text
  //     N10  line fonts: User2, Cpu2 and Mystring1 likewise
  //     N8   a separator
  //     N13  the defaults mark: checked while the look is the
  //          built-in one, which choosing it brings back; every
  //          look command, here and in the editor dialog,
  //          clears it (clearDefaultsMark)
  //   N25    "Се&рвис"
  //     N22  the on-screen keyboard                              input_aids.cpp
  //     N24  Speed Word on and off                               input_aids.cpp
  //     N40  full screen and back                                dialogue_commands.cpp
  //     SpeakAloud                                               spoken_answers.cpp
  //          answers spoken aloud, off at first, kept in Service.ini
  //     LatinLayout                                              latin_phrases.cpp
  //          phrases typed in the Latin layout understood, on at
  //          first, kept in Service.ini
  //     N14  a separator
  //     N37  the mode: CpuUser1 Cpu\User, Cpu31 Cpu\Cpu          autonomous_speech.cpp
  //     N38  the editor dialog                                   autonomous_speech.cpp
  //   N11    "Справка"
  //     N12  the about box                                       dialogue_commands.cpp
  ui::MenuItem N1;
  ui::MenuItem N2;
  ui::MenuItem N23;
  ui::MenuItem N17;
  ui::MenuItem N18;
  ui::MenuItem N19;
  ui::MenuItem N20;
  ui::MenuItem N3;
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
  ui::MenuItem SpeakAloud;
  ui::MenuItem LatinLayout;
  ui::MenuItem N14;
  ui::MenuItem N37;
  ui::MenuItem CpuUser1;
  ui::MenuItem Cpu31;
  ui::MenuItem N38;
  ui::MenuItem N11;
  ui::MenuItem N12;

  // State shared by the handlers.
  // The reply engine's: the phrase, the answer, the previous answer and
  // the branch (reply_engine.h).
  DialogueState dialogue;
  // What the user said of themselves (user_memory.h), kept in User.ini, and
  // the names it is recognised by, read at start-up (user_memory_use.cpp).
  UserMemory user;
  PersonNames personNames;
  // The key words misspelt words are corrected to, rebuilt when the
  // knowledge base changes (typo_mend.h).
  KeyWords keyWords;
  int IdleTicks = 0;    // seconds of silence, counted by T2
  int RemarkDelay = 0;  // milliseconds T9 has waited
  int CloseTicks = 0;   // ticks of the closing animation
  // The window's place and size when the running closing animation began;
  // nothing while none runs.
  std::optional<ui::Rect> boundsBeforeClosing;
  // The phrase was taken as meant in Russian with a word the program does
  // not know, a name or a word typed wrong: it is not learned.
  bool UnsureGuess = false;
  // The delayed remarks, read from Base\AI.dat when delivery arms a remark:
  // T9 draws its line from them, whatever RE2 holds by the time it fires.
  LineBuffer remarks;
  // A failure to read Base\AI.dat is reported once, and again only after a
  // read succeeded.
  bool remarksFailureShown = false;
  int SpeedWordCursor = -1;         // the dictionary entry offered; -1: none
  std::string SpeedWordCompletion;  // the rest of it, which F5 appends

  // True in Cpu\Cpu mode (phrases come from the external phrase file).
  bool cpuCpuMode() const { return Cpu31.checked(); }

  // Start-up (main_window.cpp).
  void FormCreate();
  // Reads what the program remembers of the user and the list of names
  // (user_memory_use.cpp). A file that cannot be read leaves nothing known.
  void recallUser();
  // Takes in what a phrase typed by the user says about the user, keeping
  // it in User.ini; the answer when the phrase is about the name.
  std::optional<std::string> takeInUserStatement();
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
  // Switches T4 on: the answer just chosen is a farewell.
  void startClosingAnimation();
  // Switches T4 off. A closing animation that stops short of closing the
  // program gives the window back its place and size at once: shrunk, it
  // would hide the input line and the buttons.
  void stopClosingAnimation();
  void T7Timer();
  void T8Timer();
  void N40Click();
  void N12Click();
  // The window's key preview: PgUp and PgDn, Ctrl+Home and Ctrl+End move
  // the display a page either way or to its first or last line, whatever
  // control has the keyboard (the poll keeps it in the input line).
  bool FormKeyDown(const ui::KeyPress& key);

  // Autonomous speech (autonomous_speech.cpp).
  void N38Click();
  void T2Timer();
  void T10Timer();
  void CpuUser1Click();
  void Cpu31Click();
  void T6Timer();
  // The external phrase file the editor dialog puts in force: absolute, or
  // relative to the working folder.
  const std::string& externalFileName() const;
  // Delivery's write-back in Cpu\Cpu mode: saves LoadtxtCpuCpu over the
  // external phrase file, unless the editor dialog is open. A failure is
  // reported, once, and ends nothing.
  void saveExternalFile();
  // The path in force changed: the phrase read from the old
  // file is dropped, and failures are reported afresh.
  void externalFileNameChanged();
  // A failure to read, or to write, the external phrase file is reported
  // once, and again only after that operation succeeded, the path changed
  // or the mode was switched on: T6 may try every millisecond. While the
  // editor dialog is open T6 does nothing.
  bool externalReadFailureShown = false;
  bool externalWriteFailureShown = false;

  // Answers spoken aloud (spoken_answers.cpp).
  // The choice kept from the last run.
  void restoreSpeakAloud();
  void SpeakAloudClick();
  void VoiceStateChange();
  // Every line the program says goes through here (utter, and the idle
  // phrases of their own colour): it is spoken while SpeakAloud is checked.
  void sayAloud(const std::string& line);

  // Phrases typed in the Latin layout (latin_phrases.cpp).
  void restoreLatinLayout();
  void LatinLayoutClick();
  // A phrase typed into the input line as SpeakClick takes it: the Russian
  // phrase meant when it was typed in the Latin layout (layout_guess.h) and
  // LatinLayout is checked, otherwise as typed. Sets UnsureGuess.
  std::string phraseAsMeant(std::string typed);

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
  // A look command was chosen: the look is no longer the built-in one, and
  // the defaults mark N13 loses its check.
  void clearDefaultsMark();

  // Input aids (input_aids.cpp).
  void EnRusClick();
  void N36Click();
  void InputChange();
  // A paste or a typed key went past the input line's 255 characters and
  // was cut: status panel 0 says so, in place of Speed Word's lookup.
  void InputUserCut();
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
  // The program says a line: the sound of MP5, the line in the program's
  // style, the line in the log after "CPU:", and the line aloud.
  void utter(const std::string& text);
  // Appends a line to the log for the utterance the display showed last.
  void logShownLine(const std::string& line);
  // The display line of each log line, oldest first, while that display
  // line is on screen: undo takes a log line only with the display line of
  // the same utterance, never for a service line that has none.
  std::vector<int> loggedDisplayLines;

  // Opens a secondary window the one way they all open, centred over the
  // main window: the poll stops and the main window takes no input while
  // the window is shown.
  void showSecondary(ui::Form& window);
  // Its own close command: the poll runs again, the main window is enabled,
  // the window hides.
  void closeSecondary(ui::Form& window);

 private:
  // The names and descriptions a screen reader says for the controls.
  void nameControls();
  void connectHandlers();
};

}  // namespace lormika::chat
