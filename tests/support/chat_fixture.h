#pragma once
// A chat program on a TestPlatform, in a fresh working folder that holds
// what the program needs to start: the six sound files, a Config.ini with
// the intro switched off, a knowledge base of only its header line, empty
// answer files (so the statistics after one second succeed) and the about
// box's picture.
// A test changes or adds files first, then calls start().

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chat/about_box.h"
#include "chat/chat_program.h"
#include "chat/editor_dialog.h"
#include "chat/main_window.h"
#include "chat/virtual_keyboard.h"
#include "tests/support/drive.h"
#include "tests/support/test_platform.h"
#include "tests/support/text.h"

namespace lormika::test {

// The random draws of one answer, in order: the line of a repetition or
// insult file; otherwise the length draw (below 6), then the line of the
// long-phrase file, the answer of the matched line or the line of the
// fall-back file; last the remark draw (below 3), made even where no remark
// may follow: after an answer that asks something, or after the first
// answer of a dialogue. A test names only the draws it is about.
//
// An answer is drawn among those not said lately: a line's answers without
// the one its key gave last, a fall-back file's lines without its last ten
// answers, the remarks without those said in this run. Draw k is the k-th
// of those left.
inline constexpr int kLengthLooked = 0;   // r = 1: a long phrase gets a length answer
inline constexpr int kLengthIgnored = 1;  // r = 2: even a long phrase is matched
inline constexpr int kFirst = 0;
inline constexpr int kRemark = 0;    // r = 1
inline constexpr int kNoRemark = 1;  // r = 2
// A repetition or an insult is answered before the length draw.
inline constexpr std::nullopt_t kNoLengthDraw = std::nullopt;

struct AnswerDraws {
  std::optional<int> length = kLengthLooked;
  int answer = kFirst;
  int remark = kNoRemark;
};

// The lines of a Config.ini in its full layout with the built-in look;
// `visualEffect` is the value of row 2.
std::vector<std::string> configLines(const std::string& visualEffect = "No");

class ChatFixture : public ::testing::Test {
 protected:
  ChatFixture();

  // Creates the four windows, as the program's start does. Timers start on
  // the virtual clock from here.
  void start();
  // Starts and lets the start-up timers run (knowledge-base load and count,
  // the first word lookup, the statistics).
  void startAndSettle();

  // Types the phrase into the input line and presses Enter. Between the two
  // the controls' poll (T1) looks once, as it does between any two keys a
  // user presses: it enables the default button for a line that holds
  // text. The clock stands still, so the other timers see no time pass.
  void say(std::string_view utf8Phrase);
  // Scripts the draws of the next answer.
  void scriptAnswer(const AnswerDraws& draws = {});
  // Says the phrase with the draws of its answer scripted, and checks that
  // the answer made them all.
  void sayWith(std::string_view utf8Phrase, const AnswerDraws& draws = {});
  // The display's lines and the dialogue log, as UTF-8.
  std::vector<std::string> display() const;
  std::vector<std::string> log() const;

  chat::TForm1& form() { return program_->Form1; }
  chat::TForm2& editor() { return program_->Form2; }
  chat::TForm3& about() { return program_->Form3; }
  chat::TForm4& keyboard() { return program_->Form4; }
  ui::Application& app() { return *application_; }

  TestPlatform platform;

 private:
  std::unique_ptr<ui::Application> application_;
  std::optional<chat::ChatProgram> program_;
};

}  // namespace lormika::test
