#pragma once
// The Qt platform's voice: QTextToSpeech with the speechd engine, its
// Russian locale and a voice of that locale, on a thread of its own.
// Building the engine takes seconds (it lists every voice the speech daemon
// has), and any call into it may block for good when the daemon hangs, so
// the window thread only ever queues work to that thread and hears back
// through queued reports. Once the engine reports an error nothing more is
// said. Ending the voice waits a moment at most; a thread still busy then
// (building the engine, or stuck in the daemon) is left running, and the
// process must then end without tearing down the libraries under it. A
// speech daemon that the engine started ends with the voice
// (speech_daemon.h).

#include <QObject>
#include <QString>
#include <QThread>
#include <memory>

#include "ui/qt/media_parts.h"

namespace lormika::ui::qt {

class SpeechVoice final : public Voice {
 public:
  // Starts the thread, which makes the voice ready.
  // REQUIRES: a QCoreApplication exists; called on the window thread.
  explicit SpeechVoice(Reporter reporter);
  // Ends the voice, unless finish() has; a thread still running is left to
  // the end of the process.
  ~SpeechVoice() override;
  SpeechVoice(const SpeechVoice&) = delete;
  SpeechVoice& operator=(const SpeechVoice&) = delete;

  // Says the line once the one being said has stopped.
  void say(int serial, const QString& text) override;
  void stop() override;

  // Ends the thread and the engine on it, waiting a moment at most, and the
  // speech daemon when none ran as the voice was made: true when the thread
  // has ended, false when it is still busy. Nothing is reported or said
  // afterwards.
  bool finish() override;

 private:
  class Worker;

  std::unique_ptr<QObject> receiver_;
  std::unique_ptr<QThread> thread_;
  Worker* worker_;
  bool finishing_ = false;
  // No speech daemon ran as the voice was made: one running at its end was
  // started by its engine.
  bool daemonMayBeOurs_;
};

}  // namespace lormika::ui::qt
