#pragma once
// The end of the desktop session as the program hears of it: the session
// manager's request to save before logout, or SIGTERM and SIGHUP, which the
// desktop and a closed terminal send. Either runs Application::endSession
// on the window thread, so the program ends as its main window's close
// would end it, instead of being killed with its work unsaved. REQUIRES: a
// QApplication exists; one object per process, as signals are.

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace lormika::ui {
class Application;
}

namespace lormika::ui::qt {

class SessionEnd {
 public:
  explicit SessionEnd(Application& application);
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 private:
  Application& application_;
  std::unique_ptr<QSocketNotifier> signalled_;
  QMetaObject::Connection commitData_;
};

}  // namespace lormika::ui::qt
