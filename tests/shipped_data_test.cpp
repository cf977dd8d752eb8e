// The working folder that ships: its knowledge base passes the check, and a
// conversation over it follows the paths a first-time user takes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "base/cp1251.h"
#include "chat/knowledge_line.h"
#include "chat/phrase_matching.h"
#include "tests/support/chat_fixture.h"
#include "tools/kb_check.h"

namespace lormika::test {
namespace {

const std::filesystem::path kShipped = LORMIKA_SHIPPED_DATA;
const std::filesystem::path kKnowledgeSources = LORMIKA_KNOWLEDGE_SOURCES;

class ShippedDataTest : public ChatFixture {
 protected:
  ShippedDataTest() {
    std::filesystem::copy(
        kShipped, platform.root(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  // Says the phrase and returns the program's answer (UTF-8).
  std::string answer(std::string_view phrase) {
    say(phrase);
    const auto lines = log();
    EXPECT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].rfind("USER:     ", 0), 0u) << phrase;
    platform.advance(100);
    return lines.back().substr(std::string("CPU:     ").size());
  }

  // The answers of knowledge-base line `index`, as UTF-8.
  std::vector<std::string> answersOf(int index) {
    const std::string line = cp(words()[static_cast<size_t>(index)]);
    const auto key =
        chat::branchDepth(line) == 0 ? chat::mainKey(line) : chat::branchKey(line, chat::branchDepth(line));
    std::vector<std::string> answers;
    for (const std::string_view answer : chat::answersOf(line, *key)) answers.push_back(utf(answer));
    return answers;
  }

  const std::vector<std::string>& words() {
    if (words_.empty()) words_ = platform.readLines("Base\\Words.Dat");
    return words_;
  }

  // The first line after line `after` with the key.
  int lineWithKey(const std::string& key, int after = 0) {
    for (std::size_t i = static_cast<size_t>(after) + 1; i < words().size(); ++i)
      if (words()[i].rfind(key + "^", 0) == 0) return static_cast<int>(i);
    ADD_FAILURE() << "no line with the key " << key;
    return 0;
  }

 private:
  std::vector<std::string> words_;
};

TEST_F(ShippedDataTest, KnowledgeBasePassesTheCheck) {
  std::vector<std::string> lines;
  for (const auto& line : platform.readLines("Base\\Words.Dat")) lines.push_back(cp(line));
  ASSERT_GE(lines.size(), 801u);
  std::vector<std::string> common;
  for (const auto& word : platform.readLines("Base\\dictionary.dat")) common.push_back(upper1251(cp(word)));
  // Warnings too: every answer that asks the user has lines for the reply,
  // every line is reachable, and no key takes the phrases of common longer
  // words or of its siblings.
  for (const auto& problem : tools::checkKnowledgeBase(lines, common))
    ADD_FAILURE() << "line " << problem.line << ": " << problem.message;
}

TEST_F(ShippedDataTest, ConversationGreetsFollowsABranchAndSaysGoodbye) {
  startAndSettle();
  EXPECT_TRUE(platform.errors.empty()) << platform.errors.front().message;

  const int greeting = lineWithKey("ПРИВЕТ");
  const auto isOneOf = [](const std::string& text, const std::vector<std::string>& answers) {
    return std::find(answers.begin(), answers.end(), text) != answers.end();
  };
  EXPECT_TRUE(isOneOf(answer("привет"), answersOf(greeting)));
  const int good = lineWithKey("_ХОРОШО", greeting);
  EXPECT_TRUE(isOneOf(answer("хорошо"), answersOf(good)));
  EXPECT_EQ(form().dialogue.BranchDepth, 2);
  EXPECT_TRUE(isOneOf(answer("весь день на работе"), answersOf(lineWithKey("__РАБОТ", good))));
  EXPECT_EQ(form().dialogue.BranchDepth, 3);

  EXPECT_TRUE(isOneOf(answer("Как тебя зовут?"), answersOf(lineWithKey("КАК ТЕБЯ ЗОВУТ"))));
  EXPECT_TRUE(isOneOf(answer("Сколько тебе лет?"), answersOf(lineWithKey("СКОЛЬКО ТЕБЕ ЛЕТ"))));
  EXPECT_TRUE(isOneOf(answer("Что ты умеешь?"), answersOf(lineWithKey("ЧТО ТЫ УМЕЕШЬ"))));

  answer("Пока");
  EXPECT_TRUE(form().T4.enabled());
  platform.advance(80 * 15);
  EXPECT_TRUE(platform.quitRequested);
  EXPECT_EQ(platform.readLines("Base\\Log.Tarvel").back(), std::string(53, '='));
}

// The program says goodbye and closes when the user takes leave, at the
// start of a talk and as the reply to a question it asked; a goodbye that
// the user only tells about closes nothing.
TEST_F(ShippedDataTest, OnlyTakingLeaveClosesTheProgram) {
  startAndSettle();
  static const struct Case {
    const char* before;  // said first, to be inside its thread; empty: none
    const char* phrase;
    bool closes;
  } cases[] = {
      {"", "пока", true},
      {"", "Пока!", true},
      {"", "ну всё, пока", true},
      {"", "до свидания", true},
      {"", "До встречи!", true},
      {"", "спокойной ночи", true},
      {"", "мне пора", true},
      {"", "я пошла", true},
      {"", "прощай", true},
      {"", "увидимся завтра", true},
      {"", "всего доброго", true},
      {"как дела", "пока", true},
      {"как живёшь", "до свидания", true},
      {"как спалось", "мне пора", true},
      {"ухожу в отпуск", "всего хорошего", true},
      {"сколько тебе лет", "ладно, пока", true},
      {"", "покеда", true},
      {"", "досвидания", true},
      {"", "пойду спать", true},
      {"", "до скорой встречи", true},
      {"", "Счастливо!", true},
      {"приехали гости", "ладно, пока", true},
      {"не хочу идти на работу", "ну всё, пока", true},
      {"не хочу идти в школу", "всего доброго", true},
      {"новая работа", "всего хорошего", true},
      {"я женюсь", "до скорого", true},
      {"у меня выходной", "я спать", true},
      {"что делаешь", "ложусь спать", true},
      {"защита диплома", "до завтра", true},
      {"как спалось", "сладких снов", true},
      {"с тобой скучно", "давай, пока", true},
      {"", "всем пока", true},
      {"", "сижу на работе пока", false},
      {"", "поживу у мамы пока", false},
      {"как дела", "я дома пока", false},
      {"", "жду пока", false},
      {"ты не прав", "мне надо идти", true},
      {"что умеешь", "до связи", true},
      {"стоматолог", "мне уже пора", true},
      {"злюсь", "всего наилучшего", true},
      {"матрица", "я побежала", true},
      {"", "Она сказала мне прощай", false},
      {"", "Он сказал пока.", false},
      {"", "Мама пожелала мне спокойной ночи", false},
      {"", "Он ушёл, не сказав до свидания", false},
      {"", "Я не хочу говорить прощай", false},
      {"", "Мы с друзьями увидимся в субботу", false},
      {"", "Это подождёт до завтра", false},
      {"", "До встречи осталось два дня", false},
      {"", "Пока не знаю", false},
      {"", "что ты делаешь, когда я ухожу", false},
      {"", "не говори пока", false},
      {"", "не прощайся", false},
      {"", "ничего пока", false},
      {"", "мама говорит спокойной ночи", false},
      {"", "как сказать до свидания по-английски", false},
      {"", "и жили они долго и счастливо", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " / " + c.phrase);
    form().dialogue.BranchDepth = 0;
    form().T4.setEnabled(false);
    if (*c.before) answer(c.before);
    say(c.phrase);
    EXPECT_EQ(form().T4.enabled(), c.closes);
  }
}

// In every thread a goodbye goes on to the farewells of the main passes: no
// line that the reply is tried against takes it. A goodbye that holds a
// reply the thread needs («покеда» holds «да.», «мне надо идти» holds «не
// надо») is taken first by a line of its own that answers it as a goodbye.
TEST_F(ShippedDataTest, GoodbyesInsideEveryThreadReachTheFarewells) {
  static const struct Goodbye {
    const char* phrase;
    const char* ownLine = "";  // the key of the line that may take it in a thread
  } goodbyes[] = {
      {"пока"},
      {"Пока!"},
      {"ладно, пока"},
      {"ну всё, пока"},
      {"ну все, пока"},
      {"давай, пока"},
      {"давай пока"},
      {"до свидания"},
      {"досвидания"},
      {"до встречи"},
      {"до скорого"},
      {"до завтра"},
      {"увидимся завтра"},
      {"до связи"},
      {"спокойной ночи"},
      {"сладких снов"},
      {"я спать"},
      {"ложусь спать"},
      {"пойду спать"},
      {"мне пора"},
      {"мне уже пора"},
      {"я пошла"},
      {"я пошёл"},
      {"я побежала"},
      {"прощай"},
      {"бывай"},
      {"всего доброго"},
      {"всего хорошего"},
      {"всего наилучшего"},
      {"покеда", "ПОКЕДА"},
      {"Покеда!", "ПОКЕДА"},
      {"мне надо идти", "МНЕ НАДО ИДТИ"},
      {"мне нужно идти", "МНЕ НУЖНО ИДТИ"},
      {"бб"},
      {"бай!"},
  };
  std::vector<std::string> lines;
  for (const auto& line : words()) lines.push_back(cp(line));
  for (const Goodbye& goodbye : goodbyes) {
    SCOPED_TRACE(goodbye.phrase);
    const chat::UpperPhrase phrase(chat::normalisePhrase(cp(goodbye.phrase)));
    const std::string ownLine = cp(goodbye.ownLine);
    // From the end back: for each depth, the first line of the block after
    // the current one whose key occurs in the goodbye.
    std::vector<std::size_t> taker;
    for (std::size_t i = lines.size(); i-- > 1;) {
      const std::string_view line = lines[i];
      const std::size_t depth = chat::branchDepth(line);
      if (depth + 1 < taker.size() && taker[depth + 1] != 0) {
        const std::size_t taken = taker[depth + 1];
        const auto key = chat::branchKey(lines[taken], depth + 1);
        if (key->text != ownLine)
          ADD_FAILURE() << "line " << taken << " (" << utf(key->text) << ") takes it after line " << i;
      }
      if (depth == 0) {
        taker.clear();
        continue;
      }
      if (taker.size() <= depth) taker.resize(depth + 1, 0);
      const auto key = chat::branchKey(line, depth);
      if (key && key->hasAnswers && chat::keyOccurs(phrase, key->text)) taker[depth] = i;
    }
  }
}

// The answers speak to the user in forms that fit anyone, never calling the
// user by a noun of one gender.
TEST_F(ShippedDataTest, AnswersAddressTheUserInFormsThatFitAnyone) {
  static const char* const oneGender[] = {"киноман",   "меломан",         "Отличник!", "Хорошист", "Чемпион!",
                                          "Романтик!", "Путешественник!", "самому",    "одному"};
  for (std::size_t i = 1; i < words().size(); ++i) {
    const std::string& line = words()[i];
    const std::string answers = line.substr(line.find('^', 1) + 1);
    for (const char* form : oneGender)
      EXPECT_EQ(answers.find(form), std::string::npos) << "line " << i << ": " << form;
  }
}

// Threads of the shipped base: each reply is answered from the line with
// the expected key, the first with that key after the line answered before.
TEST_F(ShippedDataTest, RepliesToItsQuestionsFollowTheirThreads) {
  startAndSettle();
  struct Step {
    const char* phrase;
    const char* key;  // of the line expected to answer
  };
  static const std::vector<std::vector<Step>> threads = {
      {{"как дела", "КАК ДЕЛА"}, {"плохо", "_ПЛОХО"}, {"на работе проблемы", "__РАБОТ"}},
      {{"как живёшь", "КАК ЖИВЁШЬ"}, {"нормально", "_НОРМ"}},
      {{"как спалось", "КАК СПАЛОСЬ"}, {"не выспалась", "_НЕ ВЫСПАЛ"}},
      {{"что новенького", "ЧТО НОВЕНЬКОГО"}, {"всё по-старому", "_ПО-СТАРОМУ"}},
      {{"ухожу с работы", "УХОЖУ С РАБОТ"}, {"пока не знаю", "_НЕ ЗНАЮ"}},
      {{"ухожу в отпуск", "УХОЖУ В ОТПУСК"}, {"на море", "_МОР"}},
      {{"до завтрака ещё час", "ДО ЗАВТРАК"}, {"давай поиграем", "_ИГР"}, {"три", "__ТРИ."}},
      {{"с тобой скучно", "С ТОБОЙ СКУЧНО"}, {"давай", "_ДАВАЙ."}},
      {{"тебя как зовут", "ТЕБЯ КАК ЗОВУТ"}, {"коля", "_КОЛЯ"}},
      {{"сколько тебе лет", "СКОЛЬКО ТЕБЕ ЛЕТ"},
       {"20", "_2"},
       {"учусь", "__УЧУСЬ"},
       {"в МГУ", "___МГУ"},
       {"на программиста", "____ПРОГРАММ"},
       {"на c++", "_____C++"}},
      {{"любимая еда", "ЛЮБИМАЯ ЕДА"}, {"пельмени", "_ПЕЛЬМЕН"}},
      {{"у меня есть дети", "У МЕНЯ ЕСТЬ ДЕТИ"}, {"двое", "_ДВОЕ"}},
      {{"я скучаю", "Я СКУЧАЮ"}, {"по маме", "_МАМ"}},
      {{"турция", "ТУРЦИ"}, {"ещё нет, но мечтаю", "_МЕЧТАЮ"}},
      {{"как дела", "КАК ДЕЛА"},
       {"хорошо", "_ХОРОШО"},
       {"учёба", "__УЧЁБ"},
       {"программирование", "___ПРОГРАММ"},
       {"на питоне", "____ПИТОН"}},
      {{"приехали гости", "ПРИЕХАЛИ ГОСТИ"}, {"на пару дней", "_ДНЕЙ"}},
      {{"я женюсь", "Я ЖЕНЮСЬ"}, {"скоро", "_СКОРО."}},
      {{"новая работа", "НОВАЯ РАБОТА"}, {"хорошие", "_ХОРОШИЕ"}},
      {{"защита диплома", "ЗАЩИТА ДИПЛОМА"}, {"завтра утром", "_ЗАВТРА "}},
      {{"что делаешь", "ЧТО ДЕЛАЕШЬ"}, {"собираюсь спать", "_СОБИРАЮСЬ СПАТЬ"}},
      // «Покеда» holds «да.», «мне надо идти» holds «не надо»: after a
      // yes-or-no question they are answered as goodbyes, not as a yes or no.
      {{"стоматолог", "СТОМАТОЛОГ"}, {"покеда", "_ПОКЕДА"}},
      {{"с тобой скучно", "С ТОБОЙ СКУЧНО"}, {"мне надо идти", "_МНЕ НАДО ИДТИ"}},
      // «18 марта» holds «8 марта»: only the holiday is answered as one.
      {{"любимый праздник", "ЛЮБИМЫЙ ПРАЗДНИК"}, {"18 марта", "_18 МАРТА"}},
      {{"любимый праздник", "ЛЮБИМЫЙ ПРАЗДНИК"}, {"8 марта", "_8 МАРТА"}},
      {{"18 марта", "18 МАРТА"}},
      {{"8 марта", "8 МАРТА"}},
      {{"29 мая", "29 МАЯ"}},
      {{"21 сентября", "21 СЕНТЯБРЯ"}},
  };
  for (const auto& thread : threads) {
    SCOPED_TRACE(thread.front().phrase);
    form().dialogue.BranchDepth = 0;
    int line = 0;
    for (const Step& step : thread) {
      SCOPED_TRACE(step.phrase);
      line = lineWithKey(step.key, line);
      const std::string said = answer(step.phrase);
      const auto expected = answersOf(line);
      EXPECT_NE(std::find(expected.begin(), expected.end(), said), expected.end()) << said;
    }
  }
}

// A key is read by words: one that begins with a letter counts where it
// begins a word of the phrase, and a short key word only as a whole word,
// so a key inside a longer word («ЕШЬ» in «танцуешь», «ЧЕМ» in «нечем»,
// «ЛОХ» in «лохматый») no longer takes the phrase.
TEST_F(ShippedDataTest, KeysInsideLongerWordsNoLongerTakeThePhrase) {
  startAndSettle();
  static const struct Case {
    const char* phrase;
    const char* formerKey;  // of the line that answered it when keys were found inside words
    const char* key;        // of the line expected to answer; empty: an answer file
  } cases[] = {
      {"ты танцуешь?", "ТЫ ЕШЬ", "ТЫ ТАНЦУЕШЬ"},
      {"мне нечем заняться", "ЧЕМ ЗАНЯТ", "НЕЧЕМ ЗАНЯТЬСЯ"},
      {"у нас лохматый кот", "", "КОТ."},
      {"люблю мандарины", "", "ЛЮБЛЮ"},
  };
  const auto collected = platform.readLines("Base\\Collection.Dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    form().dialogue.BranchDepth = 0;
    const std::string said = answer(c.phrase);
    EXPECT_EQ(platform.readLines("Base\\Collection.Dat"), collected) << "taken as an insult";
    if (*c.formerKey) {
      const auto former = answersOf(lineWithKey(c.formerKey));
      EXPECT_EQ(std::find(former.begin(), former.end(), said), former.end()) << said;
    }
    if (*c.key) {
      const auto expected = answersOf(lineWithKey(c.key));
      EXPECT_NE(std::find(expected.begin(), expected.end(), said), expected.end()) << said;
    } else {
      EXPECT_EQ(form().dialogue.BranchDepth, 0) << said;
    }
  }
}

// A short key also occurs inside longer words («обедать» holds «беда»,
// «бумага» holds «ага») and a «не» turns a statement round: such phrases are
// answered by the line meant for them, not by the short key's.
TEST_F(ShippedDataTest, ShortKeysLeaveTheWordsThatHoldThemToTheirOwnLines) {
  startAndSettle();
  static const struct Case {
    const char* phrase;
    const char* key;  // of the line expected to answer
  } cases[] = {
      {"Курить запрещено.", "ЗАПРЕЩЕН"},
      {"Ещё!", "ЕЩЁ!"},
      {"Пойду обедать.", "ОБЕДА"},
      {"У меня беда.", "БЕДА"},
      {"Ура, победа!", "ПОБЕД"},
      {"Нужна бумага.", "БУМАГ"},
      {"Магазин рядом.", "МАГАЗИН"},
      {"Ага.", "АГА"},
      {"Пишу письмо другу.", "ДРУГУ"},
      {"Ты знаешь что такое фотосинтез?", "ФОТОСИНТЕЗ"},
      {"Покажи фото.", "ФОТО"},
      {"Подождём немного.", "ПОДОЖД"},
      {"Идёт дождь.", "ДОЖДЬ ИДЁТ"},
      {"Наверное.", "НАВЕРНО"},
      {"Мне скверно.", "СКВЕРНО"},
      {"Верно.", "ВЕРНО"},
      {"Это невозможно.", "НЕВОЗМОЖНО"},
      {"Сломанная игрушка.", "ИГРУШК"},
      {"Люблю груши.", "ГРУШ"},
      {"У него сложный характер.", "ХАРАКТЕР"},
      {"Мне некогда.", "НЕКОГДА"},
      {"Я узнаю.", "УЗНАЮ"},
      {"Откуда это?", "ОТКУДА"},
      {"Это ненормально.", "НЕНОРМАЛЬН"},
      {"Цветок растёт.", "РАСТЁТ"},
      {"Гуляю по бульвару.", "БУЛЬВАР"},
      {"Наш профессор строгий.", "ПРОФЕССОР"},
      {"Я не голоден.", "НЕ ГОЛОД"},
      {"Я голоден.", "Я ГОЛОД"},
      {"Не хочу есть.", "НЕ ХОЧУ ЕСТЬ"},
      {"Я не устал.", "НЕ УСТАЛ"},
      {"Я устал.", "Я УСТАЛ"},
      {"Мне не скучно.", " НЕ СКУЧНО"},
      {"Мне скучно.", "МНЕ СКУЧНО"},
      {"Мне не грустно.", " НЕ ГРУСТНО"},
      {"Мне грустно.", "МНЕ ГРУСТНО"},
      {"Я не скучаю.", "НЕ СКУЧАЮ"},
      {"Проиграть обидно.", "ПРОИГРАТЬ"},
      {"Давай играть.", "ИГРАТЬ"},
      {"Что он предлагает?", "ПРЕДЛАГАЕТ"},
      {"Комп лагает.", "ЛАГАЕТ"},
      {"Это неприятно.", "НЕПРИЯТНО"},
      {"Было приятно.", "ПРИЯТНО"},
      {"Это некрасиво.", "НЕКРАСИВ"},
      {"Несколько раз.", "НЕСКОЛЬКО"},
      {"Это несмешно.", "НЕСМЕШНО"},
      {"Это недостаточно.", "НЕДОСТАТОЧНО"},
      {"Не голоден.", "НЕ ГОЛОД"},
      {"Не устал.", "НЕ УСТАЛ"},
      {"Не вкусно.", "НЕ ВКУСН"},
      {"Очень вкусно.", "ВКУСН"},
      {"Мне вкусно.", "МНЕ ВКУСНО"},
      {"Мне голодно.", "МНЕ ГОЛОДНО"},
      {"Мне не холодно.", " НЕ ХОЛОДН"},
      {"Мне холодно.", "ХОЛОДН"},
      {"Мне не жарко.", " НЕ ЖАРКО"},
      {"Мне не плохо.", " НЕ ПЛОХО"},
      {"Мне не одиноко.", " НЕ ОДИНОК"},
      {"Я не болею.", "НЕ БОЛЕЮ"},
      {"Я не хочу спать.", "НЕ ХОЧУ СПАТЬ"},
      {"Я не злюсь.", "НЕ ЗЛЮСЬ"},
      {"Я не обиделся.", "НЕ ОБИДЕЛ"},
      {"Я не счастлива.", "НЕ СЧАСТЛИВ"},
      {"Я не рад.", "Я НЕ РАД"},
      {"Я не боюсь.", "НЕ БОЮСЬ"},
      {"Не грусти.", "НЕ ГРУСТИ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    form().dialogue.BranchDepth = 0;
    const auto expected = answersOf(lineWithKey(c.key));
    const std::string said = answer(c.phrase);
    EXPECT_NE(std::find(expected.begin(), expected.end(), said), expected.end()) << said;
  }
}

// Phrases people type, each with the line that must answer it: the
// question, not the greeting or the topic word beside it.
TEST_F(ShippedDataTest, EachPhraseIsAnsweredByTheLineMeantForIt) {
  startAndSettle();
  static const struct Case {
    const char* before;  // said first, to be inside its thread, phrases parted by " / "; empty: none
    const char* phrase;
    const char* key;  // of the line that answers; a follow-up's with its underscores
  } cases[] = {
      {"", "привет как тебя зовут", "КАК ТЕБЯ ЗОВУТ"},
      {"", "Привет, как тебя зовут?", "КАК ТЕБЯ ЗОВУТ"},
      {"", "здравствуй сколько тебе лет", "СКОЛЬКО ТЕБЕ ЛЕТ"},
      {"", "кто президент франции", "ПРЕЗИДЕНТ"},
      {"", "а ты знаешь столицу франции", "СТОЛИЦ"},
      {"", "хочу спойлер", "СПОЙЛЕР"},
      // news, feelings and requests beat the greeting before them
      {"", "привет у меня сегодня день рождения", "У МЕНЯ СЕГОДНЯ ДЕНЬ РОЖДЕНИЯ"},
      {"", "привет мне грустно", "МНЕ ГРУСТНО"},
      {"", "здравствуй расскажи анекдот", "АНЕКДОТ"},
      {"", "привет, я устала", "Я УСТАЛ"},
      // «пока» meaning "for now"
      {"", "сижу на работе пока", "РАБОТЕ ПОКА"},
      {"", "поживу у мамы пока", "МАМЫ ПОКА"},
      {"", "лежу в больнице пока", "БОЛЬНИЦЕ ПОКА"},
      // distress said in slang
      {"", "мне хреново", "МНЕ ХРЕНОВО"},
      {"", "паршиво как-то", "ПАРШИВО"},
      {"", "всё задолбало", "ЗАДОЛБАЛО"},
      {"мне фигово", "да всё сразу", "_ВСЁ СРАЗУ"},
      // a question back is answered, not taken for the reply beside it
      {"прив", "норм а ты", "_А ТЫ."},
      {"привет", "а ты как?", "_А ТЫ КАК"},
      // the name exchange, both ways
      {"как тебя зовут", "ну вася", "_ВАСЯ"},
      {"как тебя зовут", "меня зовут Бронислав", "_ЗОВУТ"},
      {"как тебя зовут", "а меня Бронислав", "_МЕНЯ "},
      {"как тебя зовут", "а ты?", "_А ТЫ"},
      // short follow-up keys leave longer words to the lines for them
      {"я не человек", "я кот", "_КОТ."},
      {"я не человек", "который час", "КОТОРЫЙ ЧАС"},
      // a stem's answers fit every phrase that holds it
      {"", "мне платят маленькую зарплату", "МАЛЕНЬКУЮ ЗАРПЛАТУ"},
      {"", "у меня низкая зарплата", "НИЗКАЯ ЗАРПЛАТА"},
      {"", "я читаю войну и мир", "ВОЙНУ И МИР"},
      {"", "дочитала войну и мир", "ВОЙНУ И МИР"},
      // everyday forms: sums, teasing, going on with a story
      {"", "сколько будет 2+2", " 2+2."},
      {"", "а 3+5?", " 3+5?"},
      {"", "сколько будет 7 - 4", " 7 - 4."},
      {"", "сколько будет 13+5", "СКОЛЬКО БУДЕТ"},
      {"", "шучу", "ШУЧУ"},
      {"", "сам такой", "САМ ТАКОЙ"},
      {"", "ну ты даёшь", "НУ ТЫ ДАЁШЬ"},
      {"", "да ну", "ДА НУ."},
      {"", "чо", "ЧО."},
      {"", "как сам", "КАК САМ."},
      {"", "дальше", "ДАЛЬШЕ."},
      {"", "продолжай историю", "ПРОДОЛЖАЙ ИСТОРИЮ"},
      {"", "толстой норм пишет", "ТОЛСТОЙ "},
      // jokes go on at every depth
      {"расскажи анекдот", "другой", "_ДРУГОЙ"},
      {"пошути", "ещё", "_ЕЩЁ"},
      {"расскажи шутку / ещё", "давай другую", "__ДРУГУЮ"},
      {"расскажи анекдот / ещё / давай ещё", "а дальше", "___ДАЛЬШЕ"},
      {"загадай загадку / не знаю / сдаюсь / пижама", "давай ещё", "____ЕЩЁ"},
      {"загадай загадку / ветер / компьютер / подушка / ещё", "ёлка", "_____ЁЛК"},
      // words typed together find the lines of their spaced forms
      {"", "какдела", "КАКДЕЛА"},
      {"", "чтоделаешь", "ЧТОДЕЛАЕШЬ"},
      {"", "какделишки", "КАКДЕЛИШКИ"},
      {"", "ятоже", "ЯТОЖЕ"},
      {"", "непонял", "НЕПОНЯЛ"},
      {"", "нехочу", "НЕХОЧУ"},
      {"", "нехочу жить", "НЕХОЧУ ЖИТЬ."},
      {"", "я нехочу больше жить", "НЕХОЧУ БОЛЬШЕ ЖИТЬ"},
      // everyday phrases that fell through to a fall-back answer
      {"ты врёшь", "докажи", "ДОКАЖИ"},
      {"", "какая группа тебе нравится", "КАКАЯ ГРУППА ТЕБЕ"},
      {"", "купил айфон", "АЙФОН"},
      {"", "это дорого", "ДОРОГО."},
      {"", "слишком дорого", "ДОРОГО."},
      // narrower readings before the stems that misread them
      {"", "он спит на батарее", "НА БАТАРЕЕ"},
      {"", "смотрю игру престолов", "ИГРУ ПРЕСТОЛОВ"},
      {"сериал", "игра престолов", "_ПРЕСТОЛ"},
      {"чем занимаешься", "я устала на работе", "_УСТАЛ"},
      {"что делаешь", "устал на работе", "_УСТАЛ"},
      // the shortest slang and questions about the program
      {"", "ку", "КУ."},
      {"", "йо!", "ЙО!"},
      {"", "что ела сегодня", "ЧТО ЕЛА"},
      {"", "а ты что любишь есть", "ЛЮБИШЬ ЕСТЬ"},
      {"а ты работаешь", "кем", "_КЕМ"},
      // news that a stem or a topic word would praise or misread
      {"", "ты ничего не понимаешь", "ТЫ НИЧЕГО НЕ ПОНИМАЕШЬ"},
      {"", "на работе завал", "НА РАБОТЕ ЗАВАЛ"},
      {"", "начальник не отпускает в отпуск", "НЕ ОТПУСКАЕТ В ОТПУСК"},
      {"", "сын в армии", "СЫН В АРМИИ"},
      {"", "она меня предала", "МЕНЯ ПРЕДАЛ"},
      {"", "поругалась с подругой", "ПОРУГАЛ"},
      {"", "а ты любишь ужасы", "ЛЮБИШЬ УЖАС"},
      // what the program has, asked back; and its reply taken up
      {"", "а у тебя есть сестра", "У ТЕБЯ ЕСТЬ СЕСТР"},
      {"", "а у тебя есть питомцы", "У ТЕБЯ ЕСТЬ ПИТОМ"},
      {"у тебя есть кот", "нет", "_НЕТ"},
      {"", "а у тебя есть телефон", "У ТЕБЯ ЕСТЬ ТЕЛЕФОН"},
      // greetings and questions as they are typed in a hurry
      {"", "привееет", "ПРИВЕЕ"},
      {"", "хэй", "ХЭЙ."},
      {"", "каг дила", "КАГ ДИЛА"},
      {"", "чо делаеш", "ЧО ДЕЛАЕШ"},
      {"", "лан", "ЛАН."},
      // no question back about what the user has just said
      {"мне 40 лет", "работаю бухгалтером", "_РАБОТАЮ "},
      // questions about the program's life, and news a topic word misread
      {"", "а ты болеешь", "ТЫ БОЛЕЕШЬ."},
      {"", "ты болеешь за спартак", "СПАРТАК"},
      {"", "ты замужем", "ТЫ ЗАМУЖЕМ"},
      {"", "а тебе что подарить", "ТЕБЕ ЧТО ПОДАРИТЬ"},
      {"", "у меня тоже", "У МЕНЯ ТОЖЕ."},
      {"", "препод ругался", "ПРЕПОД РУГА"},
      {"", "учительница наругала", "НАРУГАЛ"},
      {"", "он не моет посуду", "НЕ МОЕТ ПОСУДУ"},
      {"", "температура", "ТЕМПЕРАТУРА."},
      // troubles that a stem waved away, and more about the program
      {"", "с работы уволили", "С РАБОТЫ УВОЛИЛИ"},
      {"", "денег нет", "ДЕНЕГ НЕТ"},
      {"", "нет друзей", "НЕТ ДРУЗЕЙ"},
      {"", "не ем сладкое", "НЕ ЕМ СЛАДКОЕ"},
      {"", "ты грустишь иногда", "ТЫ ГРУСТИШЬ"},
      {"", "а чувства есть", "ЧУВСТВА ЕСТЬ"},
      {"", "а тебе кто нравится", "ТЕБЕ КТО НРАВИТСЯ"},
      {"", "его зовут кеша", "ЕГО ЗОВУТ"},
      {"как тебя зовут", "красивое имя", "_КРАСИВОЕ ИМЯ"},
      // a bare «ещё» outside a thread offers what can go on
      {"", "еще", "ЕЩЕ."},
      // news of a family, a pet, a book, and a child who is bullied
      {"", "смеются надо мной", "СМЕЮТСЯ НАДО МНОЙ"},
      {"", "у меня кошка родила котят", "РОДИЛА КОТЯТ"},
      {"", "я бабушка теперь", "Я БАБУШКА ТЕПЕРЬ"},
      {"", "а я читаю мастера и маргариту", "МАСТЕРА И МАРГАРИТ"},
      {"", "а что ты читала", "ТЫ ЧИТАЛА"},
      {"", "а у тебя как день", "У ТЕБЯ КАК ДЕНЬ"},
      // troubles and plans that a stem about work, cars, doctors or the program took
      {"", "работу ищу", "РАБОТУ ИЩУ"},
      {"", "у меня машина сломалась", "МАШИНА СЛОМАЛАСЬ"},
      {"", "к врачу не хочу", "К ВРАЧУ НЕ ХОЧУ"},
      {"", "чем заняться", "ЧЕМ ЗАНЯТЬСЯ"},
      {"", "скукота", "СКУКОТА"},
      {"", "я никого не знаю в городе", "НИКОГО НЕ ЗНАЮ"},
      // a quarrel's verb in full, now that keys begin at a word
      {"", "я поссорилась с мамой", "ПОССОРИЛАСЬ С МАМОЙ"},
      {"", "поругался с папой", "ПОРУГАЛСЯ С ПАПОЙ"},
      {"", "она не пускает гулять", "НЕ ПУСКАЕТ ГУЛЯТЬ"},
      {"", "третью ночь не сплю", "НОЧЬ НЕ СПЛЮ"},
      {"", "я купила новый телефон", "НОВЫЙ ТЕЛЕФОН"},
      {"", "самсунг", "САМСУНГ"},
      {"", "пожелай удачи", "ПОЖЕЛАЙ УДАЧИ"},
      // what the user has just told is taken up, not asked back
      {"", "я живу в москве", "ЖИВУ В МОСКВ"},
      {"я из москвы", "ага", "_АГА"},
      {"", "меня обидели одноклассники", "ОБИДЕЛИ ОДНОКЛАССНИ"},
      {"", "одноклассники дразнят", "ОДНОКЛАССНИКИ ДРАЗН"},
      {"", "маме не говорила", "МАМЕ НЕ ГОВОРИЛ"},
      {"", "боюсь что будет ругать", "БОЮСЬ ЧТО"},
      {"", "я фанат футбола", "ФАНАТ ФУТБОЛ"},
      {"", "играю в футбол", "ИГРАЮ В ФУТБОЛ"},
      {"", "собака у меня есть", "СОБАКА У МЕНЯ"},
      {"", "мы ездили в сибирь", "ЕЗДИЛИ В СИБИР"},
      {"", "вернулась из сибири", "ВЕРНУЛАСЬ ИЗ СИБИР"},
      {"", "семья у меня большая", "СЕМЬЯ У МЕНЯ БОЛЬШАЯ"},
      {"", "грибы люблю собирать", "ГРИБЫ ЛЮБЛЮ СОБИРА"},
      {"", "смотрю хоккей", "СМОТРЮ ХОККЕ"},
      {"хоккей смотрю", "ска", "_СКА"},
      {"", "я гитарист", "ГИТАРИСТ"},
      {"", "видела океан", "ВИДЕЛА ОКЕАН"},
      {"", "у меня кошка мурка", "У МЕНЯ КОШК"},
      {"", "у меня кошка умерла", "КОШКА УМЕРЛА"},
      {"меня обидели одноклассники", "дразнят", "_ДРАЗН"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    form().dialogue.BranchDepth = 0;
    for (std::string_view before = c.before; !before.empty();) {
      const std::size_t end = before.find(" / ");
      answer(before.substr(0, end));
      before = end == std::string_view::npos ? std::string_view() : before.substr(end + 3);
    }
    const int after = *c.key == '_' ? form().dialogue.BranchLine : 0;
    const auto expected = answersOf(lineWithKey(c.key, after));
    const std::string said = answer(c.phrase);
    EXPECT_NE(std::find(expected.begin(), expected.end(), said), expected.end()) << said;
  }
}

// A name the names list holds is kept and answered from what the program
// remembers, wherever the knowledge base asked for it; a name it does not
// hold is left to the lines above.
TEST_F(ShippedDataTest, NamesTheListHoldsAreAnsweredFromTheMemory) {
  startAndSettle();
  struct Case {
    const char* before;
    const char* phrase;
    const char* name;  // as said, or in its full form
    const char* fullName;
  };
  const Case cases[] = {
      {"как тебя зовут", "а я Оля", "Оля", "Ольга"},
      {"как тебя зовут", "Оля", "Оля", "Ольга"},
      {"как тебя зовут", "а меня вася", "Вася", "Василий"},
      {"", "меня Маша.", "Маша", "Мария"},
      {"давай познакомимся", "Дима", "Дима", "Дмитрий"},
      {"ты помнишь как меня зовут", "меня зовут Петя", "Петя", "Пётр"},
      {"", "ты запомнила как меня зовут?", "Петя", "Пётр"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    if (*c.before != '\0') answer(c.before);
    const std::string said = answer(c.phrase);
    EXPECT_TRUE(said.find(c.name) != std::string::npos || said.find(c.fullName) != std::string::npos) << said;
  }
}

// An unmatched phrase may be anything («а 3+5», «ну да», «шучу»): the
// fall-back answers assume no story, no news, good or bad, and no
// reasoning in it.
TEST_F(ShippedDataTest, FallBackAnswersFitAnyPhrase) {
  static const char* const kAssumptions[] = {
      "дальше",      "закончил", "за рассказ", "новое слово", "много знаешь", "рассуждаешь", "так считаешь",
      "удивительно", "Здорово",  "здорово",    "приятно",     "Забавно",      "Вот это да"};
  for (const char* file : {"Base\\W1.Dat", "Base\\W2.Dat"}) {
    const auto answers = platform.readLines(file);
    EXPECT_FALSE(answers.empty()) << file;
    for (const std::string& answer : answers)
      for (const char* assumption : kAssumptions)
        EXPECT_EQ(answer.find(assumption), std::string::npos) << file << ": " << answer;
  }
}

// A run of lines written twice in the sources is a block kept in two
// copies, which drift apart as soon as one is mended: it belongs in a
// block of its own, used in both places. Runs are compared across files,
// comments, empty lines and block names aside.
TEST(KnowledgeSources, HoldNoCopiedRunOfLines) {
  constexpr std::size_t kRun = 3;
  std::map<std::string, std::string> firstPlace;  // the run's lines -> "file:line"
  for (const auto& entry : std::filesystem::directory_iterator(kKnowledgeSources)) {
    if (entry.path().extension() != ".kb") continue;
    std::ifstream file(entry.path());
    std::vector<std::pair<int, std::string>> lines;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      ++number;
      if (line.empty() || line.front() == '#') continue;
      if (line.front() == '=') {
        lines.clear();  // a block's lines never continue the run before its name
        continue;
      }
      lines.emplace_back(number, line);
      if (lines.size() < kRun) continue;
      std::string run;
      for (std::size_t i = lines.size() - kRun; i < lines.size(); ++i) run += lines[i].second + '\n';
      const std::string place =
          entry.path().filename().string() + ':' + std::to_string(lines[lines.size() - kRun].first);
      const auto [found, added] = firstPlace.emplace(run, place);
      if (!added)
        ADD_FAILURE() << "the lines at " << place << " stand at " << found->second << " too:\n" << run;
    }
  }
  EXPECT_FALSE(firstPlace.empty()) << "no source file read in " << kKnowledgeSources;
}

}  // namespace
}  // namespace lormika::test
