#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/wave_file.h"

namespace lormika::test {
namespace {

using Lines = std::vector<std::string>;

class SpokenAnswersTest : public ChatFixture {
 protected:
  SpokenAnswersTest() {
    platform.writeLines("Base\\Words.Dat", {"заголовок", "ПРИВЕТ^Привет!;", "КАК ДЕЛА^Хорошо.;"});
    platform.writeLines("Base\\AI.dat", {"-", "Кстати."});
    platform.writeLines("Base\\Pause.Dat", {"Ау!"});
    platform.writeLines("Base\\Begin.dat", {"Здравствуй."});
  }

  // Starts with the idle phrases held back, so that only the test draws.
  void startQuiet() {
    startAndSettle();
    form().T2.setEnabled(false);
  }

  void turnSpeechOn() {
    choose(form().SpeakAloud);
    platform.reportVoiceReady();
  }

  // The chime that comes with every line the program says has ended, and
  // the voice has been given the line (no timer fires sooner than the
  // clock's resolution).
  void chimeEnds() { platform.advance(std::max(form().MP5.length(), ui::kTimerResolution)); }

  // The lines spoken so far; each has been said to its end.
  const Lines& spokenSoFar() {
    chimeEnds();
    if (!platform.spoken.empty()) platform.reportLinesEnded();
    return platform.spoken;
  }

  std::string serviceFile() const {
    return readWholeFile(platform.workingFolder().resolve("Service.ini")).value_or("<none>");
  }
};

TEST_F(SpokenAnswersTest, EveryLineTheProgramSaysIsSpokenAndNoOther) {
  platform.writeLines("Txt.Dat", {"Как дела?"});
  startQuiet();
  turnSpeechOn();
  // Inside a dialogue, where a remark may follow an answer.
  form().Log.append(cp("USER:     Начнём."));

  sayWith("привет", {.remark = kRemark});
  EXPECT_EQ(spokenSoFar(), (Lines{"Привет!"}));
  platform.scripted().script({0});
  platform.advance(2000);
  EXPECT_EQ(spokenSoFar(), (Lines{"Привет!", "Кстати."}));

  platform.scripted().script({0, 0});  // a greeting, its only line
  choose(form().N2);
  platform.advance(15);
  form().IdleTicks = 89;
  form().T2.setEnabled(true);
  platform.scripted().script({30, 0});  // threshold 90, the only idle phrase
  platform.advance(1000);
  form().T2.setEnabled(false);
  EXPECT_EQ(spokenSoFar(), (Lines{"Привет!", "Кстати.", "Здравствуй.", "Ау!"}));

  // Cpu\Cpu mode, answered on Enter: the service lines stay silent.
  choose(form().N38);
  type(editor().Edit1, "Txt.Dat");
  click(editor().Button1);
  choose(form().Cpu31);
  platform.advance(15);
  scriptAnswer();
  click(form().Talk);
  choose(form().CpuUser1);
  EXPECT_EQ(spokenSoFar(), (Lines{"Привет!", "Кстати.", "Здравствуй.", "Ау!", "Хорошо."}));
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(SpokenAnswersTest, SpeaksOnlyWhileCheckedAndTurningItOffStopsTheVoice) {
  startQuiet();
  EXPECT_FALSE(form().SpeakAloud.checked());
  sayWith("привет");
  // Speech never wanted: the voice is never even asked for.
  EXPECT_EQ(platform.voiceRequests, 0);

  turnSpeechOn();
  EXPECT_TRUE(form().SpeakAloud.checked());
  sayWith("как дела");
  chimeEnds();
  // The new answer stops the line being said as its chime starts.
  sayWith("привет");
  EXPECT_EQ(platform.speechStops, 1);
  chimeEnds();
  choose(form().SpeakAloud);
  EXPECT_FALSE(form().SpeakAloud.checked());
  EXPECT_EQ(platform.speechStops, 2);
  sayWith("как дела");
  chimeEnds();
  EXPECT_EQ(platform.spoken, (Lines{"Хорошо.", "Привет!"}));
}

TEST_F(SpokenAnswersTest, TheVoiceStartsWhenTheChimeHasEnded) {
  platform.writeBytes("Sound\\CpuSound.wav", waveFile(4000));
  startQuiet();
  ASSERT_EQ(form().MP5.length(), 500);
  turnSpeechOn();
  platform.sounds.clear();

  sayWith("привет");
  EXPECT_NE(std::find(platform.sounds.begin(), platform.sounds.end(), "MP5"), platform.sounds.end());
  platform.advance(499);
  EXPECT_TRUE(platform.spoken.empty());
  platform.advance(1);
  EXPECT_EQ(platform.spoken, (Lines{"Привет!"}));

  // A line said during the chime of the next waits for it as well, and the
  // answer it replaces is never said.
  platform.reportLinesEnded();
  sayWith("как дела");
  platform.advance(200);
  sayWith("привет");
  platform.advance(499);
  EXPECT_EQ(platform.spoken, (Lines{"Привет!"}));
  platform.advance(1);
  EXPECT_EQ(platform.spoken, (Lines{"Привет!", "Привет!"}));
}

TEST_F(SpokenAnswersTest, TheChoiceIsKeptInItsOwnFileAcrossStarts) {
  platform.writeBytes("Service.ini", "[Service]\r\nSomething else=1\r\n");
  startQuiet();
  choose(form().SpeakAloud);
  EXPECT_EQ(serviceFile(), "[Service]\r\nSomething else=1\r\nSpeak answers=Yes\r\n");

  start();
  EXPECT_TRUE(form().SpeakAloud.checked());
  // Asked for at start, while the window is already up.
  EXPECT_EQ(platform.voiceRequests, 2);
  choose(form().SpeakAloud);
  EXPECT_EQ(serviceFile(), "[Service]\r\nSomething else=1\r\nSpeak answers=No\r\n");
  start();
  EXPECT_FALSE(form().SpeakAloud.checked());
  EXPECT_EQ(platform.voiceRequests, 2);
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(SpokenAnswersTest, AnUnreadableChoiceIsReportedAndTheProgramStartsAsUsual) {
  platform.writeBytes("Service.ini", "speak answers=Maybe\r\n");
  startAndSettle();
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message, "Service.ini: строка «speak answers=Maybe» — не Yes и не No.");
  EXPECT_FALSE(form().SpeakAloud.checked());
  // The start-up steps ran after it.
  EXPECT_EQ(form().ConfigFile.count(), static_cast<int>(configLines().size()));
  EXPECT_EQ(serviceFile(), "speak answers=Maybe\r\n");
}

// The file system's own errors are the program's messages too: a loop of
// links reads as a file that cannot be opened, and why.
TEST_F(SpokenAnswersTest, ALoopOfLinksIsReportedAsAFileThatCannotBeOpened) {
  std::filesystem::create_symlink("Service.ini", platform.root() / "Service.ini");
  startAndSettle();
  // Each choice read at start reports it.
  ASSERT_FALSE(platform.errors.empty());
  for (const auto& error : platform.errors)
    EXPECT_EQ(error.message, "Не удаётся открыть файл Service.ini: символические ссылки идут по кругу.");
  EXPECT_FALSE(form().SpeakAloud.checked());
  EXPECT_EQ(form().ConfigFile.count(), static_cast<int>(configLines().size()));
}

TEST_F(SpokenAnswersTest, AVoiceMissingOrNeverHeardDisablesTheItemWithAHint) {
  enum class Voice { None, ReportedMissing, NeverEndsALine };
  static const struct Case {
    const char* name;
    Voice voice;
    const char* caption;
    const char* hintHolds;
  } cases[] = {
      {"no voice on this platform", Voice::None, "&Озвучивать ответы (нет русского голоса)",
       "speech-dispatcher-espeak-ng"},
      {"the engine finds no Russian voice", Voice::ReportedMissing,
       "&Озвучивать ответы (нет русского голоса)", "speech-dispatcher-espeak-ng"},
      {"a line that never ends", Voice::NeverEndsALine, "&Озвучивать ответы (голос не слышен)",
       "звуковой сервер"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.hasVoice = c.voice != Voice::None;
    platform.writeBytes("Service.ini", "");
    startQuiet();
    choose(form().SpeakAloud);
    if (c.voice == Voice::ReportedMissing) platform.reportVoiceMissing();
    if (c.voice == Voice::NeverEndsALine) {
      platform.reportVoiceReady();
      sayWith("привет");
      chimeEnds();
      platform.advance(ui::SpeechOutput::lineAllowance(cp("Привет!")));
    }
    EXPECT_FALSE(form().SpeakAloud.checked());
    EXPECT_FALSE(form().SpeakAloud.enabled());
    EXPECT_EQ(utf(form().SpeakAloud.caption()), c.caption);
    EXPECT_NE(utf(form().SpeakAloud.hint()).find(c.hintHolds), std::string::npos)
        << utf(form().SpeakAloud.hint());
    // The kept choice is what the item shows.
    EXPECT_EQ(serviceFile(), "Speak answers=No\r\n");
    EXPECT_TRUE(platform.errors.empty());
  }
}

TEST_F(SpokenAnswersTest, AChoiceKeptFromARunWithAVoiceIsDroppedWhenTheVoiceIsMissing) {
  platform.writeBytes("Service.ini", "Speak answers=Yes\r\n");
  startQuiet();
  ASSERT_TRUE(form().SpeakAloud.checked());
  platform.reportVoiceMissing();
  EXPECT_FALSE(form().SpeakAloud.checked());
  EXPECT_EQ(serviceFile(), "Speak answers=No\r\n");

  start();
  EXPECT_FALSE(form().SpeakAloud.checked());
  EXPECT_TRUE(form().SpeakAloud.enabled());
  EXPECT_EQ(platform.voiceRequests, 1);
  EXPECT_TRUE(platform.errors.empty());
}

}  // namespace
}  // namespace lormika::test
