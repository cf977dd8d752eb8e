/*
 * Drives the whole chat with phrases typed on the Latin layout and checks what is shown, answered,
 * logged and learned. The fixture writes a small dictionary and the answer files, startFresh
 * resets the knowledge base and starts the program, and say enters a phrase. The results are then
 * read from the display, the log and the lines added to Words.Dat. startFresh has to come before
 * learned, which compares the file with the knowledge base written there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

using Lines = std::vector<std::string>;

// learned() relies on the number of these lines, so startFresh must write exactly this list. HELLO
// is a key so that a Latin word can have an answer as typed and be left unconverted.
const Lines kKnowledgeBase = {"заголовок", "ПРИВЕТ^Привет!;", "КАК ДЕЛА^Хорошо.;", "HELLO^Hello!;",
                              "BYE^Пока!;"};

class LatinPhrasesTest : public ChatFixture {
 protected:
  LatinPhrasesTest() {
    // These words decide which conversions count as known. "вася" is left out on purpose of the
    // rows with "Dfcz", which need a word whose conversion is unknown; adding it would change what
    // they test.
    platform.writeLines("Base\\dictionary.dat",
                        {"привет", "как",  "дела",   "мир",     "можно",   "муж", "машину", "купил",
                         "кто",    "то",   "пришёл", "спасибо", "понимаю", "юля", "это",    "кошка",
                         "знаю",   "тебя", "скачал", "очень",   "устала",  "мой", "друг",   "пока"});
    // W1 and W2 hold one line each, which leaves no choice within a file. The rows below that
    // match no key expect the line of W2.
    platform.writeLines("Base\\W1.Dat", {"Спроси полегче."});
    platform.writeLines("Base\\W2.Dat", {"Понятно."});
    platform.writeLines("Base\\AI.dat", {"-", "Кстати."});
  }

  // A fresh program over the knowledge base above, having just asked a
  // question, so that an unmatched phrase is learned.
  void startFresh() {
    platform.writeLines("Base\\Words.Dat", kKnowledgeBase);
    startAndSettle();
    form().T2.setEnabled(false);
    form().dialogue.PreviousReply = cp("Что нового?");
  }

  // The knowledge base's lines added since startFresh.
  Lines learned() const {
    const Lines now = platform.readLines("Base\\Words.Dat");
    // With five lines at the start and six now, this returns the sixth. The minimum keeps the
    // start of the range within the file if it has become shorter, and the result is then empty.
    // Changes to the first five lines are not noticed here.
    return Lines(now.begin() + static_cast<long>(std::min(now.size(), kKnowledgeBase.size())), now.end());
  }
};

// The rows pin more than a count of known words: "ghbdtn Dfcz" and "crfxfk Windows" each have one
// dictionary word of two, yet only the second is converted. Marks are the other hard part, because
// a key such as "," or "." may be a letter or punctuation.
TEST_F(LatinPhrasesTest, APhraseTypedInTheLatinLayoutIsShownAnsweredAndLearnedAsMeant) {
  static const struct Case {
    const char* name;
    const char* typed;
    // A stop is added when the phrase ends without a mark. In "z gjybvf." the typed stop becomes
    // "ю", so the stop in "Я понимаю." is an added one, while "Ghbdtn? rfr ltkf&" already ends in
    // a question mark and gets none.
    const char* shown;  // nullptr: nothing is said
    const char* answer;
    // Where a line is learned, it is the shown phrase in upper case with its final mark and a bare
    // caret, without answers: "Спасибо." gives "СПАСИБО.^".
    const char* learned;  // the key line learned, nullptr for none
  } cases[] = {
      {"one known word", "ghbdtn", "Привет.", "Привет!", nullptr},
      {"the keys of the comma and the question mark", "Ghbdtn? rfr ltkf&", "Привет, как дела?", "Привет!",
       nullptr},
      {"',' is the key of б", "Cgfcb,j", "Спасибо.", "Понятно.", "СПАСИБО.^"},
      {"'.' is the key of ю", "z gjybvf.", "Я понимаю.", "Понятно.", "Я ПОНИМАЮ.^"},
      {"'>' is the key of Ю", "Z >kz", "Я Юля.", "Понятно.", "Я ЮЛЯ.^"},
      {"the apostrophe is the key of э", "'nj rjirf", "Это кошка.", "Понятно.", "ЭТО КОШКА.^"},
      {"б and ю inside words", "z nt,z pyf.", "Я тебя знаю.", "Понятно.", "Я ТЕБЯ ЗНАЮ.^"},
      {"';' is the key of ж", "vj;yj", "Можно.", "Понятно.", "МОЖНО.^"},
      {"'@' is the key of the double quote", "@ve;@", "\"муж\".", "Понятно.", "\"МУЖ\".^"},
      {"words split at every mark inside a piece", "ghbdtn(vbh)", "Привет(мир).", "Привет!", nullptr},
      {"a key inside a typed word does not count", "vfibye regbk", "Машину купил.", "Понятно.",
       "МАШИНУ КУПИЛ.^"},
      {"two known words of three", "rfr ltkf e Dfcb", "Как дела у Васи.", "Хорошо.", nullptr},
      {"known words joined by a hyphen, '`' the key of ё", "rnj-nj ghbi`k", "Кто-то пришёл.", "Понятно.",
       "КТО-ТО ПРИШЁЛ.^"},
      {"a name among known words is answered but not learned", "vjq lheu Dfcz", "Мой друг Вася.", "Понятно.",
       nullptr},
      {"one known word of two is not mostly", "ghbdtn Dfcz", "ghbdtn Dfcz.", "Понятно.", "GHBDTN DFCZ.^"},
      {"an English word stays among converted ones", "crfxfk Windows", "Скачал Windows.", "Понятно.",
       "СКАЧАЛ WINDOWS.^"},
      {"a single letter is no English word", "z crfxfk Windows", "Я скачал Windows.", "Понятно.",
       "Я СКАЧАЛ WINDOWS.^"},
      {"a word the knowledge base answers as typed stays", "crfxfk hello", "Скачал hello.", "Hello!",
       nullptr},
      {"English stays", "I'm fine, thanks.", "I'm fine, thanks.", "Понятно.", "I'M FINE, THANKS.^"},
      {"transliterated Russian stays", "privet kak dela", "privet kak dela.", "Понятно.",
       "PRIVET KAK DELA.^"},
      {"English the knowledge base answers", "hello", "hello.", "Hello!", nullptr},
      {"English that converts to no Russian word", "ok", "ok.", "Понятно.", "OK.^"},
      {"one-letter words alone", "z", "z.", "Понятно.", "Z.^"},
      // Not learned: the program learns nothing of how tired the user is.
      {"a Latin word in a Russian phrase", "я сегодня jxtym ecnfkf", "Я сегодня очень устала.", "Понятно.",
       nullptr},
      {"a Latin word in a Russian phrase, learned", "пока, lheu", "Пока, друг.", "Понятно.", "ПОКА, ДРУГ.^"},
      {"an English word in a Russian phrase", "скачал Windows", "Скачал Windows.", "Понятно.",
       "СКАЧАЛ WINDOWS.^"},
      {"a Latin word of no known conversion in a Russian phrase", "я сегодня Dfcz", "Я сегодня Dfcz.",
       "Понятно.", "Я СЕГОДНЯ DFCZ.^"},
      {"mixed with Russian", "ghbdtn мир", "Привет мир.", "Привет!", nullptr},
      {"digits only", "2024", "2024.", "Понятно.", "2024.^"},
      {"a number and a stop, '.' the key of ю, in a Russian phrase", "вот 12.", "Вот 12.", "Понятно.",
       "ВОТ 12.^"},
      {"empty", "", nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs its own start, because a line learned by one row would stay in Words.Dat and
    // be counted, or even matched, in the next.
    startFresh();
    say(c.typed);
    if (c.shown == nullptr) {
      EXPECT_EQ(display(), Lines{});
    } else {
      // The phrase and its answer make exactly two lines; stopping here on another count keeps the
      // indexing below within the display.
      ASSERT_EQ(display().size(), 2u);
      EXPECT_EQ(display()[0], c.shown);
      EXPECT_EQ(display()[1], c.answer);
      // The log must hold the phrase as shown, not the keys as typed.
      EXPECT_EQ(log()[0], std::string("USER:     ") + c.shown);
    }
    // Whole lists are compared, so a second learned line fails the row as well as a wrong one.
    EXPECT_EQ(learned(), c.learned == nullptr ? Lines{} : Lines{c.learned});
    EXPECT_TRUE(platform.errors.empty());
  }
}

TEST_F(LatinPhrasesTest, OnlyTypedPhrasesAreTakenAsMeantAndOnlyWhileTheItemIsChecked) {
  platform.writeLines("Txt.Dat", {"ghbdtn"});
  startFresh();
  EXPECT_TRUE(form().LatinLayout.checked());
  choose(form().LatinLayout);
  EXPECT_FALSE(form().LatinLayout.checked());
  say("ghbdtn");
  // Only the conversion is off: the final stop is still added.
  EXPECT_EQ(display().front(), "ghbdtn.");

  // The item is checked again first, so that the phrase from Txt.Dat stays Latin because of where
  // it comes from and not because conversion is off.
  choose(form().LatinLayout);
  choose(form().N38);
  type(editor().Edit1, "Txt.Dat");
  click(editor().Button1);
  choose(form().Cpu31);
  platform.advance(15);
  click(form().Talk);
  EXPECT_EQ(display().at(3), "ghbdtn.");
}

TEST_F(LatinPhrasesTest, TheChoiceIsKeptAcrossStarts) {
  startFresh();
  choose(form().LatinLayout);
  // The choice is in the file as soon as it is made, before the program starts again.
  EXPECT_EQ(platform.readLines("Service.ini"), Lines{"Understand Latin layout=No"});
  start();
  EXPECT_FALSE(form().LatinLayout.checked());
  choose(form().LatinLayout);
  start();
  // Checking the item must replace the stored "No"; if that stayed in the file, this start would
  // leave the item unchecked as the previous one did.
  EXPECT_TRUE(form().LatinLayout.checked());
  EXPECT_TRUE(platform.errors.empty());
}

}  // namespace
}  // namespace lormika::test
