/*
 * Carries a signal out of its handler as one byte through a socket pair. The notifier on the other
 * end wakes the event loop, empties the pair and calls endSession; a session manager's request
 * makes that call directly. The handlers are installed last, and removed before the pair is
 * closed.
 */
#include "ui/qt/session_end.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <array>
#include <csignal>

#include "ui/application.h"

namespace lormika::ui::qt {

namespace {

// The two ends of the pipe from the signal handler to the event loop: a
// handler may do no more than write a byte.
std::array<int, 2> signalPipe{-1, -1};

extern "C" void noteSignal(int /*signal*/) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

constexpr std::array kSessionSignals = {SIGTERM, SIGHUP};

}  // namespace

SessionEnd::SessionEnd(Application& application) : application_(application) {
  commitData_ = QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                                 [this](QSessionManager&) { application_.endSession(); });
  // Without the pair no handler is installed: the signals keep the action they had, and the
  // destructor returns early.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe.data()) != 0) return;
  signalled_ = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
  QObject::connect(signalled_.get(), &QSocketNotifier::activated, signalled_.get(), [this] {
    std::array<char, 16> bytes{};
    // Two signals before the loop wakes leave two bytes, read together, so endSession runs once;
    // the non-blocking read then fails and ends this loop.
    while (::read(signalPipe[1], bytes.data(), bytes.size()) > 0) {
    }
    application_.endSession();
  });
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSessionSignals) sigaction(signal, &action, nullptr);
}

SessionEnd::~SessionEnd() {
  QObject::disconnect(commitData_);
  if (!signalled_) return;
  for (const int signal : kSessionSignals) std::signal(signal, SIG_DFL);
  signalled_.reset();
  for (int& end : signalPipe) {
    ::close(end);
    end = -1;
  }
}

}  // namespace lormika::ui::qt
