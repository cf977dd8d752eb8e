#pragma once
// The program's voice: says one line at a time aloud, a new line stopping
// the one being said. The platform makes its voice ready when first asked,
// off the window thread, and reports back; a line given meanwhile waits for
// it (the latest line only). A voice that the platform lacks, or one that
// takes far longer over a line than the line can take, is given up for the
// rest of the run and nothing more is said: a voice with no sound server
// behind it speaks forever and is never heard, and may never answer again.

#include <deque>
#include <string>

#include "ui/component.h"
#include "ui/handler.h"
#include "ui/timer.h"

namespace lormika::ui {

class SpeechOutput : public Component {
 public:
  enum class State {
    Unprepared,  // the platform has not been asked for its voice
    Preparing,   // the voice is being made ready
    Ready,       // lines are said
    NoVoice,     // the platform has no voice to say them with
    Stuck,       // the voice took far longer than it can need
  };

  SpeechOutput(Form& owner, const std::string& name);
  ~SpeechOutput() override;

  State state() const { return state_; }
  bool givenUp() const { return state_ == State::NoVoice || state_ == State::Stuck; }

  // Asks the platform for its voice, the first time only.
  void prepare();
  // Says the line (Windows-1251), stopping the one being said; an empty
  // line only stops it. Before the voice is ready the line waits, in place
  // of any line waiting; once the voice is given up, nothing happens. With
  // `afterMs`, the line being said stops now and the new one waits that
  // long at least: for a sound played with it to end, which would drown
  // its first word.
  void say(const std::string& text, int afterMs = 0);
  // Stops the line being said and drops a waiting one.
  void stop();

  // Runs after each change of state.
  Handler onStateChange;

  // The platform's reports, each run as an event of its own.
  void voiceReady();
  void voiceMissing();
  // Every line handed to the platform up to `serial` has been said or
  // stopped.
  void linesEnded(int serial);

  // How long the voice may take to be ready, and over a line, before it
  // counts as stuck, in milliseconds: several times what it needs.
  static constexpr int kReadyAllowance = 30'000;
  static int lineAllowance(const std::string& text);

 private:
  struct Line {
    int serial;
    int allowance;
  };

  void setState(State state);
  void hand(const std::string& text);
  void watch(int allowance);
  void watchdogTimer();
  void leadTimer();
  void handWaiting();

  State state_ = State::Unprepared;
  std::string waiting_;
  bool hasWaiting_ = false;
  int serial_ = 0;
  // Lines handed to the platform and not yet reported ended, oldest first;
  // the watchdog times the oldest.
  std::deque<Line> unended_;
  Timer watchdog_;
  // Runs while a waiting line waits for a sound to end.
  Timer lead_;
};

}  // namespace lormika::ui
