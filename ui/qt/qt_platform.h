#pragma once
// The platform of the real programs: Qt windows for the forms, a QTimer per
// timer, sounds through Qt Multimedia and a voice through Qt Speech (both
// made by the media module when first wanted, media_loader.h), the
// choosers and the error box as Qt dialogs, the user's regional date and
// time formats, the screen's work area. REQUIRES: a QApplication exists and outlives the platform, and the
// platform outlives the ui::Application that uses it.

#include <QTimer>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/random.h"
#include "ui/folder_platform.h"
#include "ui/qt/media_parts.h"

namespace lormika::ui::qt {

class FormPeer;

class QtPlatform final : public FolderPlatform {
 public:
  explicit QtPlatform(std::filesystem::path workingFolder);
  ~QtPlatform() override;

  std::filesystem::path userDataFolder() const override;

  Random& random() override { return random_; }
  std::uint64_t clockSeed() override;
  DateTime localTime() override;

  void timerChanged(Timer& timer) override;
  void timerRemoved(Timer& timer) override;

  void playSound(const SoundPlayer& player) override;

  bool prepareSpeech(SpeechOutput& output) override;
  void speak(SpeechOutput& output, int serial, const std::string& text) override;
  void stopSpeaking(SpeechOutput& output) override;
  void speechRemoved(SpeechOutput& output) override;
  // Ends the voice at the end of the program, waiting a moment at most.
  // False when its thread is still busy (building the engine, or stuck in
  // a speech daemon that hangs): the process must then end at once, with
  // endProcessAtOnce, so that no library is torn down under that thread.
  bool endSpeech();

  std::optional<Color> chooseColor(Color initial) override;
  std::optional<Font> chooseFont(const Font& initial, const FontLimits& limits) override;
  void showError(const std::string& title, const std::string& message) override;

  void setCursor(Cursor cursor) override;
  // The word list of the system's English dictionary package, read on the
  // first request.
  const WordList& englishWords() override;
  Color windowTextColor() override;
  Rect workArea() override;
  Rect maximizedBounds(const Form& form) override;
  void flushDisplay() override;

  void formCreated(Form& form) override;
  void quit() override;

  // The window built for a form, or nullptr.
  QWidget* windowOf(const Form& form) const;

 private:
  StdRandom random_;
  // Made on the first sound.
  std::unique_ptr<Sounds> sounds_;
  // The output the voice reports to; the voice is made on its first request.
  SpeechOutput* speech_ = nullptr;
  std::unique_ptr<Voice> voice_;
  std::optional<WordList> englishWords_;
  std::map<Timer*, std::unique_ptr<QTimer>> timers_;
  // In creation order; the first is the main window, owner of the others.
  std::vector<std::unique_ptr<FormPeer>> forms_;
};

}  // namespace lormika::ui::qt
