/*
 * Drives the platform's voice as a state machine. prepare() asks for the voice, and voiceReady()
 * or voiceMissing() answers; until then say() keeps one waiting line. A line handed over gets a
 * rising serial and stays in unended_ until linesEnded() covers it. The watchdog limits both the
 * preparing and the speaking; when it fires the state becomes Stuck, which, like NoVoice, is
 * final.
 */
#include "ui/speech_output.h"

#include "ui/application.h"
#include "ui/platform.h"

namespace lormika::ui {

SpeechOutput::SpeechOutput(Form& owner, const std::string& name)
    : Component(owner, name),
      watchdog_(owner, name + "Watchdog", kReadyAllowance, false),
      lead_(owner, name + "Lead", 1, false) {
  watchdog_.onTimer = [this] { watchdogTimer(); };
  lead_.onTimer = [this] { leadTimer(); };
}

SpeechOutput::~SpeechOutput() { application().platform().speechRemoved(*this); }

// Windows-1251 has one byte a character, so a line of 20 characters gets 5000 + 300 * 20 = 11000
// ms.
int SpeechOutput::lineAllowance(const std::string& text) {
  // A Russian voice needs about 0.1 s a character; five seconds more cover
  // a voice that is slow to start.
  return 5'000 + 300 * static_cast<int>(text.size());
}

void SpeechOutput::prepare() {
  if (state_ != State::Unprepared) return;
  if (!application().platform().prepareSpeech(*this)) {
    setState(State::NoVoice);
    return;
  }
  watch(kReadyAllowance);
  setState(State::Preparing);
}

void SpeechOutput::say(const std::string& text, int afterMs) {
  // A voice given nothing to say never reports the end of it.
  if (text.empty()) {
    stop();
    return;
  }
  if (givenUp()) return;
  if (afterMs > 0) {
    // stop() drops the waiting line, so it has to run before the new one is stored.
    stop();
    waiting_ = text;
    hasWaiting_ = true;
    lead_.setEnabled(false);
    lead_.setInterval(afterMs);
    lead_.setEnabled(true);
    return;
  }
  // With its timer off, a line delayed earlier can no longer follow this one.
  lead_.setEnabled(false);
  switch (state_) {
    case State::Ready:
      hand(text);
      break;
    case State::Unprepared:
    case State::Preparing:
      waiting_ = text;
      hasWaiting_ = true;
      break;
    case State::NoVoice:
    case State::Stuck:
      break;
  }
}

void SpeechOutput::stop() {
  hasWaiting_ = false;
  lead_.setEnabled(false);
  // The stopped lines stay in unended_, still timed, until the platform reports them ended.
  if (state_ == State::Ready && !unended_.empty()) application().platform().stopSpeaking(*this);
}

void SpeechOutput::voiceReady() {
  if (state_ != State::Preparing) return;
  watchdog_.setEnabled(false);
  setState(State::Ready);
  // While the lead timer runs the line's delay is not over; leadTimer() hands the line on later.
  if (!lead_.enabled()) handWaiting();
}

void SpeechOutput::leadTimer() {
  lead_.setEnabled(false);
  handWaiting();
}

void SpeechOutput::handWaiting() {
  // Called at the end of either wait, but acts only once both are over: a line whose delay ends
  // while the voice is Preparing stays for voiceReady().
  if (!hasWaiting_ || state_ != State::Ready) return;
  hasWaiting_ = false;
  hand(waiting_);
}

void SpeechOutput::voiceMissing() {
  if (givenUp()) return;
  watchdog_.setEnabled(false);
  lead_.setEnabled(false);
  unended_.clear();
  hasWaiting_ = false;
  setState(State::NoVoice);
}

void SpeechOutput::linesEnded(int serial) {
  if (state_ != State::Ready) return;
  while (!unended_.empty() && unended_.front().serial <= serial) unended_.pop_front();
  if (unended_.empty())
    watchdog_.setEnabled(false);
  else
    watch(unended_.front().allowance);
}

void SpeechOutput::setState(State state) {
  if (state == state_) return;
  state_ = state;
  run(onStateChange);
}

void SpeechOutput::hand(const std::string& text) {
  const Line line{++serial_, lineAllowance(text)};
  unended_.push_back(line);
  // Only a lone line starts the watchdog; a later one must not prolong the time of the oldest.
  if (unended_.size() == 1) watch(line.allowance);
  application().platform().speak(*this, line.serial, text);
}

void SpeechOutput::watch(int allowance) {
  // Switched off first, so that the count starts afresh even when the
  // allowance is the one it had.
  watchdog_.setEnabled(false);
  watchdog_.setInterval(allowance);
  watchdog_.setEnabled(true);
}

void SpeechOutput::watchdogTimer() {
  watchdog_.setEnabled(false);
  // The watchdog also fires on a voice that never got ready, when there is no speech to stop.
  const bool wasSpeaking = state_ == State::Ready;
  lead_.setEnabled(false);
  unended_.clear();
  hasWaiting_ = false;
  if (wasSpeaking) application().platform().stopSpeaking(*this);
  setState(State::Stuck);
}

}  // namespace lormika::ui
