/*
 * Sets up a chat program on the test platform and drives it through its own controls. The
 * constructor only writes files, so a test can replace them before start() builds the application
 * and then the program on it. The window accessors, display() and log() reach into that program,
 * so they need start() first. sayWith() joins the rest: it scripts the draws, says the phrase and
 * checks that the script is used up.
 */
#include "tests/support/chat_fixture.h"

#include "chat/program_files.h"
#include "tests/support/wave_file.h"

namespace lormika::test {

std::vector<std::string> configLines(const std::string& visualEffect) {
  return {"[Effects]",
          "Visual effect=" + visualEffect,
          "Sound effect=Yes",
          "",
          "[Colours]",
          "Colour main background=12632256",
          "Colour background fields output Strings=12632256",
          "Colour background fields input Strings=12632256",
          "",
          "[Buttons]",
          "Colour fonts push buttons on panels \"To speak\"=0",
          "Colour fonts push buttons on panels \"Cansel\"=0",
          "Colour fonts push buttons on panels \"En/Rus\"=0",
          "Colour Strings \"User\"=0",
          "Colour Strings \"Cpu\"=0",
          "Colour Strings \"My String\"=0",
          "[User font]",
          "Font 1=MS Sans Serif",
          "Style 1=[]",
          "Size 1=8",
          "[Cpu font]",
          "Font 2=MS Sans Serif",
          "Style 2=[]",
          "Size 2=8",
          "[Input font]",
          "Font 3=MS Sans Serif",
          "Style 3=[]",
          "Size 3=8"};
}

ChatFixture::ChatFixture() {
  for (const char* sound : {"KeyBoard", "Button3", "Button2", "Button1", "CpuSound", "Close"})
    platform.writeBytes(std::string("Sound\\") + sound + ".wav", waveFile());
  platform.writeLines("Config.ini", configLines());
  platform.writeLines("Base\\Words.Dat", {"header"});
  // The answer files that the statistics count, empty.
  for (const std::string_view answers : chat::files::kAnswerFiles) platform.writeBytes(answers, "");
  // Just the two letters a bitmap file begins with, no picture data.
  platform.writeBytes("Images\\Inform.bmp", "BM");
}

// A second call replaces application and program but keeps the platform, so files the earlier run
// wrote are still there; tests restart the program this way.
void ChatFixture::start() {
  application_ = std::make_unique<ui::Application>(platform, chat::applicationTitle());
  program_.emplace(chat::createChatProgram(*application_));
}

void ChatFixture::startAndSettle() {
  start();
  platform.advance(1000);
}

void ChatFixture::say(std::string_view utf8Phrase) {
  type(form().Input, utf8Phrase);
  if (form().T1.enabled()) app().handleEvent([this] { form().T1.fire(); });
  pressKey(form(), {ui::kVkReturn});
}

void ChatFixture::scriptAnswer(const AnswerDraws& draws) {
  // Goes first because the length is drawn first. The defaults script 0, 0, 1; with kNoLengthDraw
  // only 0, 1.
  if (draws.length) platform.scripted().script({*draws.length});
  platform.scripted().script({draws.answer, draws.remark});
}

void ChatFixture::sayWith(std::string_view utf8Phrase, const AnswerDraws& draws) {
  scriptAnswer(draws);
  say(utf8Phrase);
  // A draw left over would shift those of the next answer.
  EXPECT_TRUE(platform.scripted().scriptUsedUp()) << "draws left after " << utf8Phrase;
}

std::vector<std::string> ChatFixture::display() const {
  std::vector<std::string> lines;
  for (const auto& line : program_->Form1.RE1.lines()) lines.push_back(utf(line.text));
  return lines;
}

std::vector<std::string> ChatFixture::log() const { return utf(program_->Form1.Log.lines()); }

}  // namespace lormika::test
