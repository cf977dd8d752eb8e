/*
 * Feeds the program scripted answers and records what it asks of the platform. Lines spoken and
 * error boxes are stored as UTF-8; fixture lines are converted the other way. Speech has two
 * halves: prepareSpeech and speak remember the output and its latest serial, and the report
 * methods later call back into that output.
 */
#include "tests/support/test_platform.h"

#include <stdexcept>

#include "base/file_io.h"
#include "base/line_buffer.h"
#include "tests/support/acceleration.h"
#include "tests/support/text.h"
#include "ui/application.h"
#include "ui/sound_player.h"
#include "ui/speech_output.h"

namespace lormika::test {

// A scripted value is used up even when it is then rejected. After script({3}), below(4) returns 3
// but below(3) throws; an n of zero or less uses up a value and returns 0.
int ScriptedRandom::below(int n) {
  if (script_.empty()) return fallback_.below(n);
  const int value = script_.front();
  script_.pop_front();
  if (n > 0 && (value < 0 || value >= n))
    throw std::logic_error("scripted draw " + std::to_string(value) + " is not below " + std::to_string(n));
  return n > 0 ? value : 0;
}

TestPlatform::TestPlatform() : HeadlessPlatform(TemporaryFolder::path(), runAcceleration()) {}

void TestPlatform::writeLines(std::string_view programPath, const std::vector<std::string>& utf8Lines) {
  std::string bytes;
  // The last line gets its CR LF too: "a", "b" become "a\r\nb\r\n", and an empty list makes an
  // empty file.
  for (const auto& line : utf8Lines) bytes += cp(line) + "\r\n";
  writeBytes(programPath, bytes);
}

void TestPlatform::writeBytes(std::string_view programPath, std::string_view bytes) {
  const auto path = workingFolder().resolve(programPath);
  std::filesystem::create_directories(path.parent_path());
  if (!replaceFile(path, bytes)) throw std::runtime_error("cannot write fixture " + path.string());
}

std::vector<std::string> TestPlatform::readLines(std::string_view programPath) const {
  LineBuffer buffer;
  buffer.load(workingFolder(), programPath);
  return utf(buffer.lines());
}

bool TestPlatform::exists(std::string_view programPath) const {
  return std::filesystem::exists(workingFolder().resolve(programPath));
}

void TestPlatform::playSound(const ui::SoundPlayer& player) { sounds.push_back(player.name()); }

bool TestPlatform::prepareSpeech(ui::SpeechOutput& output) {
  ++voiceRequests;
  // Remembered even when hasVoice is false, so a report can still reach this output.
  speech_ = &output;
  return hasVoice;
}

void TestPlatform::speak(ui::SpeechOutput& output, int serial, const std::string& text) {
  speech_ = &output;
  lastSerial_ = serial;
  spoken.push_back(utf(text));
}

void TestPlatform::speechRemoved(ui::SpeechOutput& output) {
  // Only the remembered output is forgotten, so removing another one leaves reports working.
  if (speech_ == &output) speech_ = nullptr;
}

void TestPlatform::report(const std::function<void(ui::SpeechOutput&)>& what) {
  if (speech_ == nullptr) throw std::logic_error("no speech output asked for the voice");
  ui::SpeechOutput& output = *speech_;
  // Run as an event, so a failure in the callback is handled as the application handles other
  // events' failures.
  output.application().handleEvent([&] { what(output); });
}

void TestPlatform::reportVoiceReady() {
  report([](ui::SpeechOutput& output) { output.voiceReady(); });
}

void TestPlatform::reportVoiceMissing() {
  report([](ui::SpeechOutput& output) { output.voiceMissing(); });
}

void TestPlatform::reportLinesEnded() {
  report([serial = lastSerial_](ui::SpeechOutput& output) { output.linesEnded(serial); });
}

std::optional<ui::Color> TestPlatform::chooseColor(ui::Color initial) {
  // Recorded before the answer is looked up, so a cancelled chooser counts as an opening too.
  colorRequests.push_back(initial);
  if (colorAnswers.empty()) return std::nullopt;
  auto answer = colorAnswers.front();
  colorAnswers.pop_front();
  return answer;
}

std::optional<ui::Font> TestPlatform::chooseFont(const ui::Font& initial, const ui::FontLimits& limits) {
  fontRequests.push_back({initial, limits});
  if (fontAnswers.empty()) return std::nullopt;
  auto answer = fontAnswers.front();
  fontAnswers.pop_front();
  return answer;
}

void TestPlatform::showError(const std::string& title, const std::string& message) {
  errors.push_back({utf(title), utf(message)});
}

}  // namespace lormika::test
