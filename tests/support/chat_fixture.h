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
