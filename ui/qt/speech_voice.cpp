#include "ui/qt/speech_voice.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>
#include <optional>
#include <utility>

#include "ui/qt/speech_daemon.h"

namespace lormika::ui::qt {

namespace {

const QString& engineName() {
  static const QString name = QStringLiteral("speechd");
  return name;
}

// The locale of the Russian language, of Russia when there are several.
std::optional<QLocale> russianLocale(const QList<QLocale>& locales) {
  std::optional<QLocale> found;
  for (const QLocale& locale : locales) {
    if (locale.language() != QLocale::Russian) continue;
    if (locale.territory() == QLocale::Russia) return locale;
    if (!found) found = locale;
  }
  return found;
}

// How long the end of the voice waits for its thread.
constexpr int kFinishWait = 300;

}  // namespace

// Lives on the voice's thread; everything it does runs there.
class SpeechVoice::Worker : public QObject {
 public:
  // `post` hands a report to the window thread.
  explicit Worker(Reporter post) : post_(std::move(post)) {}

  void prepare() {
    if (!QTextToSpeech::availableEngines().contains(engineName()))
      return fail("the speech engine plugin is not installed");
    engine_ = std::make_unique<QTextToSpeech>(engineName());
    if (engine_->state() == QTextToSpeech::Error) return fail(engine_->errorString());
    const std::optional<QLocale> locale = russianLocale(engine_->availableLocales());
    if (!locale) return fail("the speech daemon has no Russian voice");
    engine_->setLocale(*locale);
    const QList<QVoice> voices = engine_->availableVoices();
    if (voices.isEmpty()) return fail("the speech daemon has no Russian voice");
    engine_->setVoice(voices.first());
    if (engine_->state() == QTextToSpeech::Error) return fail(engine_->errorString());
    QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, this,
                     [this](QTextToSpeech::State state) { stateChanged(state); });
    post_(Report::Ready, 0);
  }

  void say(int serial, const QString& text) {
    if (!usable()) return;
    if (engine_->state() == QTextToSpeech::Speaking) {
      // The line is said once the engine reports the current one stopped,
      // so that each report of the end belongs to one line.
      waiting_.emplace(serial, text);
      engine_->stop();
      return;
    }
    speak(serial, text);
  }

  void stop() {
    waiting_.reset();
    if (usable() && engine_->state() == QTextToSpeech::Speaking) engine_->stop();
  }

 private:
  bool usable() const { return engine_ != nullptr && !failed_; }

  void speak(int serial, const QString& text) {
    current_ = serial;
    engine_->say(text);
  }

  void stateChanged(QTextToSpeech::State state) {
    if (failed_) return;
    if (state == QTextToSpeech::Error) return fail(engine_->errorString());
    if (state != QTextToSpeech::Ready) return;
    post_(Report::Ended, current_);
    if (waiting_) {
      auto [serial, text] = std::move(*waiting_);
      waiting_.reset();
      speak(serial, text);
    }
  }

  void fail(const QString& why) {
    failed_ = true;
    waiting_.reset();
    qWarning("No Russian voice: %s", qUtf8Printable(why));
    post_(Report::Missing, 0);
  }
  void fail(const char* why) { fail(QString::fromUtf8(why)); }

  Reporter post_;
  std::unique_ptr<QTextToSpeech> engine_;
  bool failed_ = false;
  int current_ = 0;
  std::optional<std::pair<int, QString>> waiting_;
};

SpeechVoice::SpeechVoice(Reporter reporter)
    : receiver_(std::make_unique<QObject>()),
      thread_(std::make_unique<QThread>()),
      daemonMayBeOurs_(runningSpeechDaemon() == 0) {
  QObject* receiver = receiver_.get();
  worker_ = new Worker([receiver, reporter = std::move(reporter)](Report report, int serial) {
    // The worker, and so this lambda, may be gone by the time it runs.
    QMetaObject::invokeMethod(
        receiver, [reporter, report, serial] { reporter(report, serial); }, Qt::QueuedConnection);
  });
  thread_->setObjectName(QStringLiteral("voice"));
  worker_->moveToThread(thread_.get());
  thread_->start();
  Worker* worker = worker_;
  QMetaObject::invokeMethod(
      worker, [worker] { worker->prepare(); }, Qt::QueuedConnection);
}

SpeechVoice::~SpeechVoice() {
  if (finish()) return;
  qWarning("The voice's thread is still busy; it is left to the end of the process.");
  // The thread object and the receiver it posts to must outlive the thread.
  (void)thread_.release();
  (void)receiver_.release();
}

bool SpeechVoice::finish() {
  if (!finishing_) {
    finishing_ = true;
    // The worker and its engine go on the voice's thread as it finishes.
    worker_->deleteLater();
    thread_->quit();
    if (daemonMayBeOurs_) {
      // After the engine has let go of it, if it can; ending the daemon also
      // frees a thread stuck in a call to it.
      thread_->wait(QDeadlineTimer(kFinishWait));
      if (const pid_t daemon = runningSpeechDaemon()) endSpeechDaemon(daemon);
    }
  }
  return thread_->wait(QDeadlineTimer(kFinishWait));
}

void SpeechVoice::say(int serial, const QString& text) {
  if (finishing_) return;
  Worker* worker = worker_;
  QMetaObject::invokeMethod(
      worker, [worker, serial, text] { worker->say(serial, text); }, Qt::QueuedConnection);
}

void SpeechVoice::stop() {
  if (finishing_) return;
  Worker* worker = worker_;
  QMetaObject::invokeMethod(
      worker, [worker] { worker->stop(); }, Qt::QueuedConnection);
}

}  // namespace lormika::ui::qt
