/*
 * Finds what a phrase tells about the user by cutting it into words and comparing their folded
 * forms with fixed word patterns, which go through the same cutting and folding. readUserStatement
 * gathers the findings, rememberedAfter applies them to the memory, and answerAboutTheName words
 * the reply. The reply needs the memory as it was before the statement, so the caller must keep a
 * copy. Clause marks are kept with the words because several rules depend on where a clause begins
 * or ends.
 */
#include "chat/user_statements.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"

namespace lormika::chat {

namespace {

bool isLetter(char c) {
  // In Windows-1251 the Russian letters start at 0xC0, with Ё and ё apart at 0xA8 and 0xB8. Where
  // char is signed these bytes are negative, so the comparisons need the unsigned value.
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0xC0 || byte == 0xA8 ||
         byte == 0xB8;
}

bool breaksClause(char c) { return c == ',' || c == '.' || c == '!' || c == '?' || c == ';' || c == ':'; }

struct Word {
  // A view into the phrase given to wordsOf, valid only as long as that text lives; the folded
  // form owns its characters.
  std::string_view written;
  std::string folded;
  // A mark that ends a clause stands between this word and the next.
  bool endsClause = false;
};

std::vector<Word> wordsOf(std::string_view phrase) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < phrase.size()) {
    if (!isLetter(phrase[i])) {
      // A mark before the first word has no word to close and is dropped. Hyphens, quotes and
      // digits separate words without ending a clause.
      if (breaksClause(phrase[i]) && !words.empty()) words.back().endsClause = true;
      ++i;
      continue;
    }
    const std::size_t begin = i;
    while (i < phrase.size() && isLetter(phrase[i])) ++i;
    const std::string_view written = phrase.substr(begin, i - begin);
    words.push_back({written, foldedWord(written)});
  }
  // The end of the phrase closes a clause too, so «я Лена» is read the same with or without a full
  // stop.
  if (!words.empty()) words.back().endsClause = true;
  return words;
}

// The words, folded, of a fixed text.
std::vector<std::string> pattern(std::string_view utf8Words) {
  std::vector<std::string> folded;
  for (const Word& word : wordsOf(utf8ToCp1251(utf8Words))) folded.push_back(word.folded);
  return folded;
}

// The index just after the first occurrence of the pattern's words in a
// row, or nothing.
std::optional<std::size_t> after(const std::vector<Word>& words, const std::vector<std::string>& wanted) {
  if (wanted.size() > words.size()) return std::nullopt;
  // Clause marks are not looked at here: «меня, зовут» matches the pattern «меня зовут» as well.
  for (std::size_t i = 0; i + wanted.size() <= words.size(); ++i) {
    bool same = true;
    for (std::size_t j = 0; j < wanted.size() && same; ++j) same = words[i + j].folded == wanted[j];
    if (same) return i + wanted.size();
  }
  return std::nullopt;
}

bool holds(const std::vector<Word>& words, std::string_view utf8Words) {
  return after(words, pattern(utf8Words)).has_value();
}

// Where the name stands in the phrase, by the ways a name is given: the
// word after «меня зовут», the word between «меня» and «зовут», the word
// after «я» or «меня» alone.
std::optional<std::size_t> namePosition(const std::vector<Word>& words) {
  static const std::array<std::vector<std::string>, 7> before = {
      pattern("меня зовут"), pattern("зовут меня"), pattern("зови меня"),  pattern("называй меня"),
      pattern("моё имя"),    pattern("имя моё"),    pattern("меня звать"),
  };
  for (const auto& words_before : before) {
    // A pattern at the very end has no word after it, so the search goes on. In «как меня зовут»
    // the index after the match is 3, the number of words; the later rules fail too, and the
    // phrase is left to be read as a question.
    if (const auto at = after(words, words_before); at && *at < words.size()) return *at;
  }
  static const std::vector<std::string> me = pattern("меня");
  static const std::vector<std::string> called = pattern("зовут");
  for (std::size_t i = 0; i + 2 < words.size(); ++i) {
    // «меня Леной зовут» gives index 1. Whether the word is a name at all is decided by
    // readUserStatement.
    if (words[i].folded == me[0] && words[i + 2].folded == called[0]) return i + 1;
  }
  // «Я Лена»: the name alone after «я», at the start of a clause.
  static const std::vector<std::string> i = pattern("я");
  for (std::size_t k = 0; k + 1 < words.size(); ++k) {
    const bool clauseStart = k == 0 || words[k - 1].endsClause;
    // In «Привет, я Лена» the comma makes «я» a clause start and the phrase's end closes «Лена»,
    // giving index 2. In «я Лена и Маша» the word after «я» does not end its clause, so nothing is
    // found.
    if (clauseStart && words[k].folded == i[0] && !words[k].endsClause && words[k + 1].endsClause)
      return k + 1;
  }
  // «Меня Лена», «а меня Лена»: the name as the phrase's last word, so that
  // «меня бесит» or «меня Лена позвала» is no name given.
  static const std::string a = pattern("а")[0];
  if (words.size() >= 2 && words[words.size() - 2].folded == me[0] && !words[words.size() - 2].endsClause) {
    std::size_t k = words.size() - 2;
    // A leading «а» is stepped over before the clause start is tested: «а меня Лена» moves k from
    // 1 to 0 and gives index 2. In «у меня Лена» k stays 1, no clause ends before it, and no name
    // is found.
    if (k > 0 && words[k - 1].folded == a && !words[k - 1].endsClause) --k;
    if (k == 0 || words[k - 1].endsClause) return words.size() - 1;
  }
  return std::nullopt;
}

// The gender a past-tense verb or a short adjective shows; nothing for a
// word that is neither.
std::optional<Gender> genderOfForm(const std::string& word) {
  static const std::vector<std::string> feminine =
      pattern("рада готова согласна одна довольна занята уверена должна больна свободна счастлива");
  static const std::vector<std::string> masculine =
      pattern("рад готов согласен один доволен занят уверен должен болен свободен счастлив");
  static const std::string la = "ЛА"_cp1251;
  static const std::string las = "ЛАСЬ"_cp1251;
  static const std::string l = "Л"_cp1251;
  static const std::string lsya = "ЛСЯ"_cp1251;
  // The listed adjectives are compared whole, as forms like «рада» or «готов» lack the verb
  // endings tested below.
  if (std::find(feminine.begin(), feminine.end(), word) != feminine.end()) return Gender::Feminine;
  if (std::find(masculine.begin(), masculine.end(), word) != masculine.end()) return Gender::Masculine;
  // One byte is one letter here, so the length limits keep a bare «ла» or «л» from passing as a
  // verb. The ending alone decides, so the result means something only for a word standing where a
  // verb is expected.
  if (word.size() >= 3 && (word.ends_with(la) || word.ends_with(las))) return Gender::Feminine;
  if (word.size() >= 2 && (word.ends_with(l) || word.ends_with(lsya))) return Gender::Masculine;
  return std::nullopt;
}

// The gender of «я» followed, after a few small words, by a past-tense
// verb or a short adjective: «я устала», «я так рад», «я уже пришёл».
Gender genderOfOwnForms(const std::vector<Word>& words, const PersonNames& names) {
  static const std::vector<std::string> skipped = pattern(
      "не уже так очень тоже вчера сегодня всё ещё только сейчас просто совсем немного чуть давно слишком "
      "же вот ведь тут здесь снова опять никогда всегда даже и ну сам сама тебя тебе его её их ему ей вас "
      "вам там туда домой");
  static const std::string i = pattern("я")[0];
  for (std::size_t k = 0; k + 1 < words.size(); ++k) {
    if (words[k].folded != i || words[k].endsClause) continue;
    // At most four words after «я» are tried, so up to three small words may precede the form: «я
    // уже не очень рад» reaches «рад» at k + 4.
    for (std::size_t j = k + 1; j < words.size() && j <= k + 4; ++j) {
      const std::string& word = words[j].folded;
      const bool small = std::find(skipped.begin(), skipped.end(), word) != skipped.end();
      if (!small) {
        // A listed name ends the search for this «я», since a name such as «Павел» has a verb's
        // ending without being one.
        if (names.genderOf(word)) break;
        if (const std::optional<Gender> gender = genderOfForm(word)) return *gender;
        // The first word that is not small settles it: in «я думаю, она ушла» the search stops at
        // «думаю» and never takes «ушла» for the user's own form. A later «я» is still tried.
        break;
      }
      if (words[j].endsClause) break;
    }
  }
  return Gender::Unknown;
}

std::string capitalised(std::string_view word) {
  std::string text(word);
  // The word must not be empty; those made by wordsOf have at least one letter.
  text.front() = upper1251(text.front());
  return text;
}

}  // namespace

bool asksForTheName(std::string_view text) {
  const std::vector<Word> words = wordsOf(text);
  // The words may stand anywhere in the text, so a longer reply that includes the question counts
  // as asking.
  return holds(words, "как тебя зовут") || holds(words, "тебя как зовут") || holds(words, "как тебя звать") ||
         holds(words, "как твоё имя") || holds(words, "как к тебе обращаться") || holds(words, "представься");
}

UserStatement readUserStatement(std::string_view phrase, std::string_view previousReply,
                                const PersonNames& names) {
  const std::vector<Word> words = wordsOf(phrase);
  UserStatement statement;
  static const std::string forget = pattern("забудь")[0];
  static const std::string name = pattern("имя")[0];
  static const std::string called = pattern("зовут")[0];
  const auto forgetAt =
      std::find_if(words.begin(), words.end(), [](const Word& w) { return w.folded == forget; });
  // Only words from the first «забудь» onwards are searched. The early return leaves name,
  // question and gender unset, so «забудь, как меня зовут» is a wish and not a question.
  if (forgetAt != words.end() && std::any_of(forgetAt, words.end(), [](const Word& w) {
        return w.folded == name || w.folded == called;
      })) {
    statement.forgetsName = true;
    return statement;
  }

  std::optional<std::size_t> at = namePosition(words);
  // A lone word is tried as a name only right after the program asked for one; otherwise «Лена» by
  // itself gives no name.
  if (!at && words.size() == 1 && asksForTheName(previousReply)) at = 0;
  if (at) {
    // The list of names has the last word on the position found: without an entry the name stays
    // unset and the phrase may still be a question.
    if (const auto gender = names.genderOf(words[*at].folded)) {
      statement.name = capitalised(words[*at].written);
      statement.gender = *gender;
    }
  }
  if (!statement.name) {
    statement.asksName = holds(words, "как меня зовут") || holds(words, "меня как зовут") ||
                         holds(words, "как зовут меня") || holds(words, "ты знаешь моё имя") ||
                         holds(words, "ты помнишь моё имя") || holds(words, "какое у меня имя");
  }
  // The name's own gender goes first. Where the list knows a name but gives Unknown for it, as it
  // might for «Саша», «я Саша, я устала» still yields Feminine through the verb.
  if (statement.gender == Gender::Unknown) statement.gender = genderOfOwnForms(words, names);
  return statement;
}

UserMemory rememberedAfter(UserMemory memory, const UserStatement& statement) {
  if (statement.forgetsName) memory.name.clear();
  if (statement.name) memory.name = *statement.name;
  // Unknown means the phrase told nothing, so it must not wipe out a gender learned earlier.
  if (statement.gender != Gender::Unknown) memory.gender = statement.gender;
  return memory;
}

std::optional<std::string> answerAboutTheName(const UserStatement& statement, const UserMemory& before) {
  if (statement.forgetsName) {
    return before.name.empty() ? "А я и не знаю, как тебя зовут."_cp1251
                               : "Хорошо, твоё имя я больше не помню."_cp1251;
  }
  if (statement.name) {
    // The comparison ignores letter case and uses the earlier memory; with the updated one the
    // names would be equal each time and the greeting for a new name would never appear.
    return upper1251(before.name) == upper1251(*statement.name) ? "Я помню, тебя зовут {имя}."_cp1251
                                                                : "Очень приятно, {имя}! Буду знать."_cp1251;
  }
  if (statement.asksName) {
    // The reply for an unknown name contains «как тебя зовут», which asksForTheName recognises, so
    // a bare name in the next phrase is accepted.
    return before.name.empty()
               ? "Ты мне ещё не {сказал|сказала|сказал(а)}, как тебя зовут. Как тебя зовут?"_cp1251
               : "Тебя зовут {имя}."_cp1251;
  }
  return std::nullopt;
}

}  // namespace lormika::chat
