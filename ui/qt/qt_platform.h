#pragma once
// The platform of the real programs: Qt windows for the forms, a QTimer per
// timer, sounds through Qt Multimedia, the choosers and the error box as Qt
// dialogs, the user's regional date and time formats, the screen's work
// area. REQUIRES: a QApplication exists and outlives the platform, and the
// platform outlives the ui::Application that uses it.

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <QTimer>

#include "base/random.h"
#include "base/working_folder.h"
#include "ui/platform.h"
#include "ui/qt/sound_output.h"

namespace lormika::ui::qt {

class FormPeer;

class QtPlatform final : public Platform {
 public:
  explicit QtPlatform(std::filesystem::path workingFolder);
  ~QtPlatform() override;

  const WorkingFolder& workingFolder() const override { return folder_; }

  Random& random() override { return random_; }
  std::uint64_t clockSeed() override;
  DateTime localTime() override;

  void timerChanged(Timer& timer) override;
  void timerRemoved(Timer& timer) override;

  void openSound(const SoundPlayer& player) override;
  void playSound(const SoundPlayer& player) override;

  std::optional<Color> chooseColor(Color initial) override;
  std::optional<Font> chooseFont(const Font& initial, const FontLimits& limits) override;
  void showError(const std::string& title, const std::string& message) override;

  void setCursor(Cursor cursor) override;
  Color windowTextColor() override;
  Rect workArea() override;
  Rect maximizedBounds(const Form& form) override;
  void flushDisplay() override;

  void formCreated(Form& form) override;
  void quit() override;

  // The window built for a form, or nullptr.
  QWidget* windowOf(const Form& form) const;

 private:
  WorkingFolder folder_;
  StdRandom random_;
  SoundOutput sound_;
  std::map<Timer*, std::unique_ptr<QTimer>> timers_;
  // In creation order; the first is the main window, owner of the others.
  std::vector<std::unique_ptr<FormPeer>> forms_;
};

}  // namespace lormika::ui::qt
