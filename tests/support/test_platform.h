#pragma once
// A platform for headless tests: a fresh temporary working folder, a virtual
// clock whose advance() fires the due timers in time order, scripted random
// draws and choosers, and records of error boxes, sounds, lines spoken and
// pointer changes. Its voice answers only when a test makes it.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "tests/support/temporary_folder.h"
#include "ui/headless_platform.h"

namespace lormika::test {

// Random draws from a script; once the script is used up, from a fixed seed.
class ScriptedRandom final : public Random {
 public:
  // Each value is the result of one later draw of below(n).
  // REQUIRES: each value is below the n of its draw.
  void script(std::initializer_list<int> values) { script_.insert(script_.end(), values); }
  int below(int n) override;
  void reseed(std::uint64_t seed) override { fallback_.reseed(seed); }
  bool scriptUsedUp() const { return script_.empty(); }

 private:
  std::deque<int> script_;
  StdRandom fallback_{1};
};

struct ErrorBox {
  std::string title;    // UTF-8
  std::string message;  // UTF-8
};

// The working folder is a new temporary folder, removed at the end, and
// the accelerator this run's (tests/support/acceleration.h). The folder is
// the first base, so that it is made before the platform opens it and
// removed after the platform has gone.
class TestPlatform final : private TemporaryFolder, public ui::HeadlessPlatform {
 public:
  TestPlatform();

  const std::filesystem::path& root() const { return workingFolder().root(); }
  // A second new temporary folder, removed at the end.
  std::filesystem::path userDataFolder() const override { return userData_.path(); }

  // Fixture files: UTF-8 lines written as Windows-1251 plain text with CR LF.
  void writeLines(std::string_view programPath, const std::vector<std::string>& utf8Lines);
  void writeBytes(std::string_view programPath, std::string_view bytes);
  // The lines of a program file (RTF or plain) as UTF-8.
  std::vector<std::string> readLines(std::string_view programPath) const;
  bool exists(std::string_view programPath) const;

  // Virtual clock.
  std::int64_t now() const { return clock().now(); }
  // Moves the clock on by `ms`, firing every timer that falls due on the
  // way, in time order (ties in the order they were scheduled).
  void advance(std::int64_t ms) { clock().advance(ms); }

  ScriptedRandom& scripted() { return random_; }
  Random& random() override { return random_; }
  std::uint64_t clockSeed() override { return static_cast<std::uint64_t>(clock().now()); }
  ui::DateTime localTime() override { return wallTime; }
  ui::DateTime wallTime{2026, 12, 18, 9, 44, 17};

  void playSound(const ui::SoundPlayer& player) override;
  // Names of the players played, in order ("MP5").
  std::vector<std::string> sounds;

  // The voice: with hasVoice false the platform has none at all. Otherwise
  // it is ready, missing, or done with a line only when the test reports it.
  bool prepareSpeech(ui::SpeechOutput& output) override;
  void speak(ui::SpeechOutput& output, int serial, const std::string& text) override;
  void stopSpeaking(ui::SpeechOutput&) override { ++speechStops; }
  void speechRemoved(ui::SpeechOutput& output) override;
  bool hasVoice = true;
  int voiceRequests = 0;
  // The lines handed to the voice, in order, as UTF-8.
  std::vector<std::string> spoken;
  int speechStops = 0;
  // The voice's reports, each run as an event of its own.
  void reportVoiceReady();
  void reportVoiceMissing();
  // Every line spoken so far has been said.
  void reportLinesEnded();

  // Chooser answers, used in order; with none left a chooser is cancelled.
  std::deque<std::optional<ui::Color>> colorAnswers;
  std::deque<std::optional<ui::Font>> fontAnswers;
  std::vector<ui::Color> colorRequests;  // the initial value of each opening
  struct FontRequest {
    ui::Font initial;
    ui::FontLimits limits;
  };
  std::vector<FontRequest> fontRequests;
  std::optional<ui::Color> chooseColor(ui::Color initial) override;
  std::optional<ui::Font> chooseFont(const ui::Font& initial, const ui::FontLimits& limits) override;

  void showError(const std::string& title, const std::string& message) override;
  std::vector<ErrorBox> errors;

  void setCursor(ui::Cursor cursor) override { cursors.push_back(cursor); }
  std::vector<ui::Cursor> cursors;

  // A few English words of the kind a typed phrase may hold, and single
  // letters, which the system's list holds too; a test may set others.
  const WordList& englishWords() override { return english; }
  WordList english{"a\nI'm\nz\nfine\nthanks\nhello\nprivet\nWindows\n"};

  ui::Color windowTextColor() override { return windowText; }
  ui::Color windowText = ui::rgb(16, 16, 16);

  ui::Rect workArea() override { return area; }
  ui::Rect area{0, 0, 1024, 768};

  void flushDisplay() override { ++flushes; }
  int flushes = 0;

  void formCreated(ui::Form&) override {}
  void quit() override { quitRequested = true; }
  bool quitRequested = false;

 private:
  void report(const std::function<void(ui::SpeechOutput&)>& what);

  TemporaryFolder userData_;
  ScriptedRandom random_;
  ui::SpeechOutput* speech_ = nullptr;
  int lastSerial_ = 0;
};

}  // namespace lormika::test
