// What making the voice ready costs, and what the window thread feels of it:
// the time from asking for the voice until it reports ready (or missing),
// and the longest gap between two ticks of a 5 ms heartbeat timer on the
// window thread meanwhile, beside the longest gap of the same heartbeat
// over the same time with no voice asked for. Prints both and exits; run
// it through bench/voice_start.sh, which gives it a runtime folder of its
// own and ends the speech daemon the library starts.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "ui/qt/speech_voice.h"

namespace {

// Runs the event loop for `ms`, or until `done` is set, and returns the
// longest gap between heartbeat ticks in milliseconds.
qint64 longestGap(qint64 ms, const bool* done = nullptr) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  qint64 longest = 0;
  QTimer heartbeat;
  heartbeat.setTimerType(Qt::PreciseTimer);
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longest = std::max(longest, now - last);
    last = now;
    if (now >= ms || (done != nullptr && *done)) QCoreApplication::quit();
  });
  heartbeat.start(5);
  QCoreApplication::exec();
  return longest;
}

}  // namespace

int main(int argc, char* argv[]) {
  using lormika::ui::qt::SpeechVoice;
  QCoreApplication application(argc, argv);
  bool done = false;
  const char* outcome = "no report";
  QElapsedTimer clock;
  clock.start();
  qint64 readyAfter = -1;
  SpeechVoice voice([&](SpeechVoice::Report report, int) {
    if (report == SpeechVoice::Report::Ended) return;
    outcome = report == SpeechVoice::Report::Ready ? "ready" : "missing";
    readyAfter = clock.elapsed();
    done = true;
  });
  const qint64 withVoice = longestGap(30'000, &done);
  const qint64 without = longestGap(std::max<qint64>(readyAfter, 100));
  std::printf("voice %s after %lld ms\n", outcome, static_cast<long long>(readyAfter));
  std::printf(
      "longest heartbeat gap on the window thread: %lld ms while the voice got ready, %lld ms without\n",
      static_cast<long long>(withVoice), static_cast<long long>(without));
  return done ? 0 : 1;
}
