/*
 * Checks how spoken lines are held, passed on or dropped as the voice changes state, on a fake
 * platform that records requests, lines and stops. Calls enter through application events, while
 * the tests play the voice's part by reporting it ready, missing or done and by moving the clock.
 * The window logs the states in order, so the whole path can be compared.
 */
#include "ui/speech_output.h"

#include <gtest/gtest.h>

#include "tests/support/test_platform.h"
#include "tests/support/text.h"
#include "ui/application.h"

namespace lormika::test {
namespace {

using State = ui::SpeechOutput::State;

struct Window : ui::Form {
  explicit Window(ui::Application& application)
      : Form(application, "Window", "caption"), voice(*this, "voice") {
    voice.onStateChange = [this] { states.push_back(voice.state()); };
  }
  ui::SpeechOutput voice;
  std::vector<State> states;
};

class SpeechOutputTest : public ::testing::Test {
 protected:
  void say(std::string_view utf8) {
    application.handleEvent([&] { window.voice.say(cp(utf8)); });
  }
  void prepare() {
    application.handleEvent([&] { window.voice.prepare(); });
  }

  // The application is built on the platform and creates the window, so these three must keep this
  // order.
  TestPlatform platform;
  ui::Application application{platform, "Title"};
  Window& window = application.createForm<Window>();
};

TEST_F(SpeechOutputTest, LinesWaitForTheVoiceTheLatestOnlyThenGoInOrder) {
  // Nothing is prepared yet, so this line is dropped for good: it requests no voice and is absent
  // from the spoken list below.
  say("до голоса");
  EXPECT_EQ(platform.voiceRequests, 0);
  prepare();
  prepare();
  say("первая");
  // Replaces «первая», as a single line is held until the voice is ready.
  say("вторая");
  EXPECT_EQ(platform.voiceRequests, 1);
  EXPECT_TRUE(platform.spoken.empty());
  platform.reportVoiceReady();
  say("третья");
  // An empty line, which a voice would never report done with, only stops.
  say("");
  EXPECT_EQ(platform.spoken, (std::vector<std::string>{"вторая", "третья"}));
  EXPECT_EQ(platform.speechStops, 1);
  EXPECT_EQ(window.states, (std::vector<State>{State::Preparing, State::Ready}));
}

TEST_F(SpeechOutputTest, NoVoiceIsKnownAtOnceAndNothingIsSaid) {
  platform.hasVoice = false;
  say("ждёт");
  prepare();
  say("после");
  EXPECT_EQ(window.voice.state(), State::NoVoice);
  EXPECT_TRUE(platform.spoken.empty());
}

TEST_F(SpeechOutputTest, AVoiceThatFailsOrNeverAnswersIsGivenUp) {
  static const struct Case {
    const char* name;
    void (*afterPreparing)(TestPlatform&);
    std::int64_t wait;
    State state;
  } cases[] = {
      {"a voice that reports it is missing", [](TestPlatform& p) { p.reportVoiceMissing(); }, 0,
       State::NoVoice},
      {"one ready in time", [](TestPlatform& p) { p.reportVoiceReady(); }, 60'000, State::Ready},
      {"one that is never ready", [](TestPlatform&) {}, ui::SpeechOutput::kReadyAllowance, State::Stuck},
      {"one that fails once ready",
       [](TestPlatform& p) {
         p.reportVoiceReady();
         p.reportVoiceMissing();
       },
       0, State::NoVoice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hides the fixture's platform, so each case starts with a voice never prepared.
    TestPlatform platform;
    ui::Application application{platform, "Title"};
    Window& window = application.createForm<Window>();
    application.handleEvent([&] { window.voice.prepare(); });
    c.afterPreparing(platform);
    platform.advance(c.wait);
    EXPECT_EQ(window.voice.state(), c.state);
    application.handleEvent([&] { window.voice.say(cp("ещё")); });
    EXPECT_EQ(platform.spoken.size(), c.state == State::Ready ? 1u : 0u);
  }
}

TEST_F(SpeechOutputTest, ALineTakingFarLongerThanItCanGivesTheVoiceUp) {
  prepare();
  platform.reportVoiceReady();
  say("Привет! Как у тебя дела?");
  const int allowance = ui::SpeechOutput::lineAllowance(cp("Привет! Как у тебя дела?"));
  // Said in about 2.25 s: well within what the line may take.
  EXPECT_GT(allowance, 3 * 2250);
  platform.advance(2250);
  platform.reportLinesEnded();
  // More than the allowance has now passed since the line was said, yet the voice stays Ready: the
  // end report called off the watch.
  platform.advance(allowance);
  EXPECT_EQ(window.voice.state(), State::Ready);

  // A line interrupted by another leaves the watch on the older one: a
  // stuck voice is found even while lines keep coming.
  say("длинная фраза, которую прервут");
  // The watch must run out within 20 steps of 1000 ms; were it restarted by each new line, these
  // steps could go on without ever finding the voice stuck.
  for (int i = 0; i < 20 && window.voice.state() == State::Ready; ++i) {
    platform.advance(1000);
    say("ещё одна");
  }
  EXPECT_EQ(window.voice.state(), State::Stuck);
  // The one stop comes from giving up; the interruptions add none.
  EXPECT_EQ(platform.speechStops, 1);
  const std::size_t said = platform.spoken.size();
  say("после");
  EXPECT_EQ(platform.spoken.size(), said);
}

}  // namespace
}  // namespace lormika::test
