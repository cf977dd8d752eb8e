// The configuration editor: its window on the Qt platform, with the current
// directory as the working folder, so it edits the Config.ini the chat
// program started there reads.

#include <QApplication>
#include <filesystem>
#include <optional>

#include "apps/launch_failure.h"
#include "apps/terminal_options.h"
#include "base/failure.h"
#include "base/file_io.h"
#include "config_editor/editor_program.h"
#include "ui/application.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_program.h"

int main(int argc, char* argv[]) {
  using namespace lormika;
  if (const std::optional<int> status = apps::answerTerminalOption(
          argc, argv, "lormcfg", "Opens the settings window; edits Config.ini in the current directory."))
    return *status;
  // Before anything writes: the sound layer's shared memory alone is a file
  // of 64 MB, past many a file-size limit.
  ignoreFileSizeLimitSignal();
  ui::qt::QtProgram qtProgram(argc, argv);
  std::error_code folderFailure;
  const std::filesystem::path folder = std::filesystem::current_path(folderFailure);
  ui::qt::QtPlatform platform(folder);
  ui::Application application(platform, config_editor::applicationTitle());
  if (folderFailure) {
    // Started in a folder that was deleted: there is no Config.ini to edit.
    application.showError(cannotOpenWorkingFolder(folderFailure).message());
    return 1;
  }
  if (const std::optional<std::string> launchFailure = apps::takeLaunchFailure())
    application.showError(*launchFailure);
  // A Config.ini that cannot be read or written is reported by the window's
  // creation step; the window opens anyway.
  config_editor::createConfigEditor(application);
  return QApplication::exec();
}
