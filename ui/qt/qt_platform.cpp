/*
 * Carries out the model's platform requests with Qt: windows for forms, a QTimer per timer, modal
 * dialogs, sound and voice. Timeouts and voice reports travel the other way, entering the model
 * through its application's handleEvent. Sound and voice come from mediaParts on demand, and
 * without it playSound does nothing and prepareSpeech returns false. The first form created owns
 * the later ones, so the order of forms_ matters at creation and at teardown.
 */
#include "ui/qt/qt_platform.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <chrono>
#include <thread>

#include "base/user_data_folder.h"
#include "ui/application.h"
#include "ui/qt/conversions.h"
#include "ui/qt/font_chooser.h"
#include "ui/qt/form_peer.h"
#include "ui/qt/media_loader.h"
#include "ui/qt/window_placement.h"
#include "ui/sound_player.h"
#include "ui/speech_output.h"
#include "ui/timer.h"

namespace lormika::ui::qt {

namespace {

// Sends what Qt has queued for the X server, without handling any event.
// Off X (offscreen, Wayland) the interface may still be there, without a
// connection to flush.
void flushWindowSystem() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection != nullptr) xcb_flush(connection);
}

// Null when no window of the program is active; the dialog then has no parent.
QWidget* dialogParent() { return QApplication::activeWindow(); }

}  // namespace

QtPlatform::QtPlatform(std::filesystem::path workingFolder)
    : FolderPlatform(std::move(workingFolder), {}), random_(clockSeed()) {
  // The program ends through quit, not because its last window was closed.
  QApplication::setQuitOnLastWindowClosed(false);
}

QtPlatform::~QtPlatform() {
  // Timers go first, so that no timeout reaches the model while the windows are torn down.
  timers_.clear();
  // Secondary windows first: they are transient for the main window.
  while (!forms_.empty()) forms_.pop_back();
}

std::filesystem::path QtPlatform::userDataFolder() const { return lormika::userDataFolder(); }

// The shift keeps equal readings from cancelling out: 5 and 5 give 5 ^ 10 = 15, not 0. It uses no
// member, so the constructor can call it while initialising random_.
std::uint64_t QtPlatform::clockSeed() {
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  const auto system = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(steady) ^ (static_cast<std::uint64_t>(system) << 1);
}

// Date and time come from one reading, so midnight cannot fall between them.
DateTime QtPlatform::localTime() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

// Makes the QTimer on the first change and reuses it later; starting a running one begins its
// interval anew. The connection holds a reference to the timer, so timerRemoved has to come before
// the timer is destroyed.
void QtPlatform::timerChanged(Timer& timer) {
  auto& qtimer = timers_[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    QObject::connect(qtimer.get(), &QTimer::timeout, qtimer.get(),
                     [&timer] { timer.application().handleEvent([&timer] { timer.fire(); }); });
  }
  // An interval of 0 stops the timer, whereas a QTimer started with 0 would fire on every pass of
  // the event loop.
  if (timer.enabled() && timer.interval() > 0)
    qtimer->start(timer.firingInterval());
  else
    qtimer->stop();
}

void QtPlatform::timerRemoved(Timer& timer) { timers_.erase(&timer); }

void QtPlatform::playSound(const SoundPlayer& player) {
  if (!sounds_) {
    MediaParts* const parts = mediaParts();
    if (parts == nullptr) return;
    sounds_ = parts->sounds();
  }
  sounds_->play(workingFolder().resolve(player.fileName()));
}

bool QtPlatform::prepareSpeech(SpeechOutput& output) {
  MediaParts* const parts = mediaParts();
  if (parts == nullptr) return false;
  // Set before the voice is made, because the reporter looks the output up here and drops reports
  // while it is null.
  speech_ = &output;
  voice_ = parts->voice([this](Voice::Report report, int serial) {
    if (speech_ == nullptr) return;
    SpeechOutput& speech = *speech_;
    speech.application().handleEvent([&speech, report, serial] {
      switch (report) {
        case Voice::Report::Ready:
          speech.voiceReady();
          break;
        case Voice::Report::Missing:
          speech.voiceMissing();
          break;
        case Voice::Report::Ended:
          speech.linesEnded(serial);
          break;
      }
    });
  });
  return true;
}

void QtPlatform::speak(SpeechOutput&, int serial, const std::string& text) {
  if (voice_) voice_->say(serial, toQString(text));
}

void QtPlatform::stopSpeaking(SpeechOutput&) {
  if (voice_) voice_->stop();
}

void QtPlatform::speechRemoved(SpeechOutput& output) {
  // Removing an output the voice no longer reports to leaves the voice running.
  if (speech_ != &output) return;
  speech_ = nullptr;
  voice_.reset();
}

bool QtPlatform::endSpeech() {
  speech_ = nullptr;
  // Without a voice this returns true. When finish fails it returns false and keeps voice_, since
  // its thread is still busy.
  if (!voice_ || !voice_->finish()) return !voice_;
  voice_.reset();
  return true;
}

std::optional<Color> QtPlatform::chooseColor(Color initial) {
  QColorDialog chooser(toQColor(initial), dialogParent());
  centreOverOwner(chooser, chooser.parentWidget());
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  return toModelColor(chooser.selectedColor());
}

std::optional<Font> QtPlatform::chooseFont(const Font& initial, const FontLimits& limits) {
  return chooseFontModal(dialogParent(), initial, limits);
}

void QtPlatform::showError(const std::string& title, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, toQString(title), toQString(message), QMessageBox::Ok,
                  dialogParent());
  // A message names values of the user's files; a tag there is text to show,
  // never markup to render or an image to load.
  box.setTextFormat(Qt::PlainText);
  centreOverOwner(box, box.parentWidget());
  box.exec();
}

void QtPlatform::setCursor(Cursor cursor) {
  // Qt stacks override cursors, so two busy requests need two restores; the loop empties the
  // stack.
  if (cursor == Cursor::Default) {
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    return;
  }
  QGuiApplication::setOverrideCursor(toCursorShape(cursor));
  // The busy pointer is for work that keeps the event loop waiting.
  flushWindowSystem();
}

const WordList& QtPlatform::englishWords() {
  if (!englishWords_) englishWords_ = WordList::read(kSystemEnglishWords);
  return *englishWords_;
}

Color QtPlatform::windowTextColor() {
  return toModelColor(QApplication::palette().color(QPalette::WindowText));
}

Rect QtPlatform::workArea() { return toModelRect(QGuiApplication::primaryScreen()->availableGeometry()); }

Rect QtPlatform::maximizedBounds(const Form& form) {
  for (const auto& peer : forms_)
    if (&peer->form() == &form) return peer->maximizedBounds();
  // A form without a peer here gets the plain work area.
  return workArea();
}

void QtPlatform::flushDisplay() {
  flushWindowSystem();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void QtPlatform::formCreated(Form& form) {
  // The first form has no owner and becomes the owner of every later one.
  QWidget* owner = forms_.empty() ? nullptr : forms_.front()->window();
  auto peer = std::make_unique<FormPeer>(form, owner);
  form.setPeer(peer.get());
  forms_.push_back(std::move(peer));
}

// Queued, so the handler that asks for the end finishes first, and a request made before the event
// loop runs is not lost.
void QtPlatform::quit() { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }

QWidget* QtPlatform::windowOf(const Form& form) const {
  for (const auto& peer : forms_) {
    if (&peer->form() == &form) return peer->window();
  }
  return nullptr;
}

}  // namespace lormika::ui::qt
