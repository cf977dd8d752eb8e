#include "tools/kb_question_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "chat/phrase_matching.h"

namespace lormika::tools {

namespace {

// Key words shorter than this, or left shorter once their ending is cut,
// name nothing the user could be asked about.
constexpr std::size_t kFewestLetters = 3;
// A «Ь» left at the end of a stem is cut too when the stem is longer than
// this: «СЕМЬ» stays, being a word of its own.
constexpr std::size_t kSoftSignStem = 4;

// A question that holds one of these asks for more than the key said, or
// offers a choice, or only seeks agreement: it takes up what was said.
constexpr Cp1251Literal kTakingUpWords[] = {
    "ЧТО"_cp1251,   "ЧЕМ"_cp1251,     "ЧЁМ"_cp1251,    "ЧЕГО"_cp1251,   "ЧЕМУ"_cp1251,  "ГДЕ"_cp1251,
    "КУДА"_cp1251,  "ОТКУДА"_cp1251,  "КОГДА"_cp1251,  "КАК"_cp1251,    "КАКОЙ"_cp1251, "КАКАЯ"_cp1251,
    "КАКОЕ"_cp1251, "КАКИЕ"_cp1251,   "КАКУЮ"_cp1251,  "КАКИМ"_cp1251,  "КАКОМ"_cp1251, "КАКИХ"_cp1251,
    "КТО"_cp1251,   "КОГО"_cp1251,    "КЕМ"_cp1251,    "КОМУ"_cp1251,   "ЧЕЙ"_cp1251,   "ЧЬЯ"_cp1251,
    "ЧЬИ"_cp1251,   "СКОЛЬКО"_cp1251, "ПОЧЕМУ"_cp1251, "ОТЧЕГО"_cp1251, "ЗАЧЕМ"_cp1251, "НАДОЛГО"_cp1251,
    "ДАВНО"_cp1251, "ИЛИ"_cp1251,     "ПРАВДА"_cp1251, "ДАВАЙ"_cp1251,
};
// Words by which a question speaks to the user, besides a verb in the
// second person.
constexpr Cp1251Literal kToTheUser[] = {
    "ТЫ"_cp1251,   "ТЕБЯ"_cp1251, "ТЕБЕ"_cp1251, "ТОБОЙ"_cp1251,      "ТВОЙ"_cp1251,
    "ТВОЯ"_cp1251, "ТВОЁ"_cp1251, "ТВОИ"_cp1251, "ДОВОДИЛОСЬ"_cp1251,
};
// The words after «А» that make a question one asked back in turn.
constexpr Cp1251Literal kInTurn[] = {"ТЫ"_cp1251,   "У"_cp1251,   "ТВОЙ"_cp1251,
                                     "ТВОЯ"_cp1251, "САМ"_cp1251, "САМА"_cp1251};
// Key words that name nothing of the user's.
constexpr Cp1251Literal kPronouns[] = {
    "МНЕ"_cp1251, "МЕНЯ"_cp1251, "МОЙ"_cp1251, "МОЯ"_cp1251, "МОЁ"_cp1251, "МОИ"_cp1251,
    "ЧТО"_cp1251, "КАК"_cp1251,  "ВСЕ"_cp1251, "ВСЁ"_cp1251, "ЕЩЁ"_cp1251, "ЕЩЕ"_cp1251,
    "УЖЕ"_cp1251, "ЭТО"_cp1251,  "ТАК"_cp1251, "ТАМ"_cp1251, "ТУТ"_cp1251, "ДЛЯ"_cp1251,
    "ПРО"_cp1251, "БЕЗ"_cp1251,  "ПОД"_cp1251, "НАД"_cp1251, "НЕТ"_cp1251, "ВОТ"_cp1251,
};
constexpr Cp1251Literal kEndings = "АЕЁИОУЫЭЮЯЬЙ"_cp1251;
constexpr char kSoftSign = "Ь"_cp1251.view().front();

bool isOneOf(std::string_view word, const auto& list) {
  return std::any_of(std::begin(list), std::end(list),
                     [word](Cp1251Literal item) { return word == item.view(); });
}

// The upper-case words of a Windows-1251 text.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (chat::isLetter(c)) {
      word.push_back(upper1251(c));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

bool speaksToTheUser(std::string_view word) {
  return isOneOf(word, kToTheUser) || word.ends_with("ШЬ"_cp1251.view()) ||
         word.ends_with("ШЬСЯ"_cp1251.view());
}

// The last sentence of an answer that ends with a yes-or-no question to
// the user, as upper-case words; empty for any other answer.
std::vector<std::string> yesOrNoQuestion(std::string_view answer) {
  const std::size_t end = answer.find_last_not_of(' ');
  if (end == std::string_view::npos || answer[end] != '?') return {};
  const std::size_t stop = answer.substr(0, end).find_last_of(".!?…"_cp1251.view());
  const std::size_t start = stop == std::string_view::npos ? 0 : stop + 1;
  const std::string_view sentence = answer.substr(start, end - start);
  std::vector<std::string> words = wordsOf(sentence);
  const bool inTurn = words.size() > 1 && words[0] == "А"_cp1251.view() && isOneOf(words[1], kInTurn);
  if (inTurn || std::none_of(words.begin(), words.end(), speaksToTheUser) ||
      std::any_of(words.begin(), words.end(),
                  [](const std::string& w) { return isOneOf(w, kTakingUpWords); }))
    return {};
  return words;
}

}  // namespace

std::optional<std::string_view> wordAskedBack(std::string_view key, std::string_view answer) {
  const std::vector<std::string> question = yesOrNoQuestion(answer);
  if (question.empty()) return std::nullopt;
  for (std::size_t at = 0; at < key.size();) {
    const std::size_t end = std::find_if(key.begin() + static_cast<std::ptrdiff_t>(at), key.end(),
                                         [](char c) { return !chat::isLetter(c); }) -
                            key.begin();
    const std::string_view word = key.substr(at, end - at);
    at = end + 1;
    if (word.size() < kFewestLetters || isOneOf(word, kPronouns) || speaksToTheUser(word)) continue;
    std::string_view stem = word;
    if (kEndings.view().find(stem.back()) != std::string_view::npos) stem.remove_suffix(1);
    if (stem.size() > kSoftSignStem && stem.back() == kSoftSign) stem.remove_suffix(1);
    if (stem.size() < kFewestLetters) continue;
    if (std::any_of(question.begin(), question.end(),
                    [stem](const std::string& w) { return w.starts_with(stem); }))
      return word;
  }
  return std::nullopt;
}

}  // namespace lormika::tools
