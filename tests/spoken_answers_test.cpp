#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

using Lines = std::vector<std::string>;

// The answer's draws: the length look (r = 2: matched whatever the length),
// the answer of the matched line, the remark draw.
constexpr int kLength = 1;
constexpr int kFirst = 0;
constexpr int kRemark = 0;
constexpr int kNoRemark = 1;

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

  void sayWith(std::string_view phrase, std::initializer_list<int> draws) {
    platform.scripted().script(draws);
    say(phrase);
  }

  void turnSpeechOn() {
    choose(form().SpeakAloud);
    platform.reportVoiceReady();
  }

  // The lines spoken so far; each has been said to its end.
  const Lines& spokenSoFar() {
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

  sayWith("привет", {kLength, kFirst, kRemark});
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
  platform.scripted().script({kLength, kFirst, kNoRemark});
  click(form().Talk);
  choose(form().CpuUser1);
  EXPECT_EQ(spokenSoFar(), (Lines{"Привет!", "Кстати.", "Здравствуй.", "Ау!", "Хорошо."}));
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(SpokenAnswersTest, SpeaksOnlyWhileCheckedAndTurningItOffStopsTheVoice) {
  startQuiet();
  EXPECT_FALSE(form().SpeakAloud.checked());
  sayWith("привет", {kLength, kFirst, kNoRemark});
  // Speech never wanted: the voice is never even asked for.
  EXPECT_EQ(platform.voiceRequests, 0);

  turnSpeechOn();
  EXPECT_TRUE(form().SpeakAloud.checked());
  sayWith("как дела", {kLength, kFirst, kNoRemark});
  sayWith("привет", {kLength, kFirst, kNoRemark});
  choose(form().SpeakAloud);
  EXPECT_FALSE(form().SpeakAloud.checked());
  EXPECT_EQ(platform.speechStops, 1);
  sayWith("как дела", {kLength, kFirst, kNoRemark});
  EXPECT_EQ(platform.spoken, (Lines{"Хорошо.", "Привет!"}));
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
  EXPECT_EQ(platform.errors[0].message, "Service.ini: 'speak answers=Maybe' is neither Yes nor No.");
  EXPECT_FALSE(form().SpeakAloud.checked());
  // The start-up steps ran after it.
  EXPECT_EQ(form().ConfigFile.count(), static_cast<int>(configLines().size()));
  EXPECT_EQ(serviceFile(), "speak answers=Maybe\r\n");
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
      sayWith("привет", {kLength, kFirst, kNoRemark});
      platform.advance(ui::SpeechOutput::lineAllowance(cp("Привет!")));
    }
    EXPECT_FALSE(form().SpeakAloud.checked());
    EXPECT_FALSE(form().SpeakAloud.enabled());
    EXPECT_EQ(utf(form().SpeakAloud.caption()), c.caption);
    EXPECT_NE(utf(form().SpeakAloud.hint()).find(c.hintHolds), std::string::npos)
        << utf(form().SpeakAloud.hint());
    // The user's choice stays: the next start tries again.
    EXPECT_EQ(serviceFile(), "Speak answers=Yes\r\n");
    EXPECT_TRUE(platform.errors.empty());
  }
}

}  // namespace
}  // namespace lormika::test
