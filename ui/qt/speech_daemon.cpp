#include "ui/qt/speech_daemon.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace lormika::ui::qt {

namespace {

// True while the process runs: it exists and is not a zombie waiting to be
// reaped.
bool isRunning(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string pid;
  std::string name;
  std::string state;
  return stat >> pid >> name >> state && state != "Z";
}

}  // namespace

pid_t runningSpeechDaemon() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return 0;
  std::ifstream pidFile(std::filesystem::path(runtime) / "speech-dispatcher/pid/speech-dispatcher.pid");
  long pid = 0;
  if (!(pidFile >> pid) || pid <= 0) return 0;
  const auto daemon = static_cast<pid_t>(pid);
  // A pid file left by a daemon that is gone may name another process now.
  std::ifstream comm("/proc/" + std::to_string(daemon) + "/comm");
  std::string name;
  if (!std::getline(comm, name) || !name.starts_with("speech-dispatch")) return 0;
  return isRunning(daemon) ? daemon : 0;
}

void endSpeechDaemon(pid_t daemon) {
  if (::kill(daemon, SIGTERM) != 0) return;
  for (int i = 0; i < 20; ++i) {
    if (!isRunning(daemon)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(daemon, SIGKILL);
}

}  // namespace lormika::ui::qt
