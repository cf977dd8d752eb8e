#pragma once
// What the program needs from the machine it runs on: the working folder,
// the accelerator of large jobs, time, timers, randomness, sound, a voice,
// choosers, the error box, the mouse pointer and the screen. QtPlatform
// gives the real ones; the TestPlatform of the tests gives a virtual clock
// and scripted answers.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/accelerator.h"
#include "base/random.h"
#include "base/word_list.h"
#include "base/working_folder.h"
#include "ui/choosers.h"
#include "ui/types.h"

namespace lormika::ui {

class Form;
class SoundPlayer;
class SpeechOutput;
class Timer;

class Platform {
 public:
  virtual ~Platform() = default;

  // The folder that program paths are relative to. Its loads take their
  // text apart with accelerator().
  virtual const WorkingFolder& workingFolder() const = 0;
  // The user's own data folder (base/user_data_folder.h), outside every
  // working folder: where files shared by all the user's programs live.
  virtual std::filesystem::path userDataFolder() const = 0;

  // How large texts are split and scanned: faster than the plain way, with
  // the same results.
  virtual const Accelerator& accelerator() const = 0;

  virtual Random& random() = 0;
  // A seed taken from the clock, for reseeding the random draws.
  virtual std::uint64_t clockSeed() = 0;
  // The current local date and time.
  virtual DateTime localTime() = 0;

  // A timer was created, switched, or given a new interval: schedule it
  // afresh from now, or stop it.
  virtual void timerChanged(Timer& timer) = 0;
  virtual void timerRemoved(Timer& timer) = 0;

  // Plays a player's file, which SoundPlayer::open has found to be a wave
  // file.
  virtual void playSound(const SoundPlayer& player) = 0;

  // The voice of a speech output. prepareSpeech starts making it ready, off
  // the window thread, and later reports voiceReady or voiceMissing to the
  // output as an event of its own; false, and no report, when the platform
  // has no voice at all. speak says a line, stopping the one being said, and
  // reports linesEnded with the line's serial once it has been said or
  // stopped. A platform without a voice has none of this.
  virtual bool prepareSpeech(SpeechOutput&) { return false; }
  virtual void speak(SpeechOutput&, int /*serial*/, const std::string& /*text*/) {}
  virtual void stopSpeaking(SpeechOutput&) {}
  // The output is gone: nothing more is reported to it.
  virtual void speechRemoved(SpeechOutput&) {}

  // Modal choosers: the choice, or nothing when the user cancelled.
  virtual std::optional<Color> chooseColor(Color initial) = 0;
  virtual std::optional<Font> chooseFont(const Font& initial, const FontLimits& limits) = 0;

  // The error box: an error icon, the title as caption, the message.
  virtual void showError(const std::string& title, const std::string& message) = 0;

  // The mouse pointer of the whole program (busy while working).
  virtual void setCursor(Cursor cursor) = 0;

  // The English words the machine's word list holds, for telling English
  // typed among Russian from Russian typed in the Latin layout. None here.
  virtual const WordList& englishWords() {
    static const WordList none;
    return none;
  }

  // The theme's colour of window text, the built-in caption colour of
  // some buttons.
  virtual Color windowTextColor() { return kBlack; }

  // The desktop's work area in screen pixels.
  virtual Rect workArea() = 0;
  // The outer bounds a maximised window of the form takes: those whose
  // client area fills the room the window system leaves a maximised
  // window's client on the work area. Here, the work area itself.
  virtual Rect maximizedBounds(const Form&) { return workArea(); }

  // Makes the windows' latest moves visible on the screen now, and waits
  // about a millisecond, without handling any other event.
  virtual void flushDisplay() = 0;

  // The form's components exist: build whatever shows them.
  virtual void formCreated(Form& form) = 0;

  // The main window closed: leave the event loop.
  virtual void quit() = 0;
};

}  // namespace lormika::ui
