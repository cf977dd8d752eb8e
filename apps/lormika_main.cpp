// The chat program: its four windows on the Qt platform, with the current
// directory as the working folder.

#include <QApplication>
#include <filesystem>
#include <optional>

#include "apps/launch_failure.h"
#include "apps/terminal_options.h"
#include "base/failure.h"
#include "base/file_io.h"
#include "base/process_end.h"
#include "chat/chat_program.h"
#include "ui/application.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_program.h"
#include "ui/qt/session_end.h"

int main(int argc, char* argv[]) {
  using namespace lormika;
  if (const std::optional<int> status = apps::answerTerminalOption(
          argc, argv, "lormika",
          "Opens the conversation window; works on the files of the current directory."))
    return *status;
  // Before anything writes: the sound layer's shared memory alone is a file
  // of 64 MB, past many a file-size limit.
  ignoreFileSizeLimitSignal();
  ui::qt::QtProgram qtProgram(argc, argv);
  std::error_code folderFailure;
  const std::filesystem::path folder = std::filesystem::current_path(folderFailure);
  ui::qt::QtPlatform platform(folder);
  ui::Application application(platform, chat::applicationTitle());
  if (folderFailure) {
    // Started in a folder that was deleted: nothing to load or save.
    application.showError(cannotOpenWorkingFolder(folderFailure).message());
    return 1;
  }
  if (const std::optional<std::string> launchFailure = apps::takeLaunchFailure())
    application.showError(*launchFailure);
  try {
    chat::createChatProgram(application);
  } catch (const Failure& failure) {
    // A sound file that cannot be played: the program cannot start.
    application.showError(failure.message());
    return 1;
  }
  // Logging out closes the main window as its close box does: the dialogue
  // is logged.
  const ui::qt::SessionEnd sessionEnd(application);
  const int status = QApplication::exec();
  // Every file is saved as the program goes, so ending at once loses
  // nothing, and never waits on a voice that is stuck in the speech daemon.
  if (!platform.endSpeech()) endProcessAtOnce(status);
  return status;
}
