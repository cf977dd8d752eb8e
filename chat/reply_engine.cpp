#include "chat/reply_engine.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "chat/key_filter.h"
#include "chat/knowledge_line.h"
#include "chat/program_files.h"

namespace lormika::chat {

namespace {

// A phrase longer than this may get an answer about its length instead.
constexpr std::size_t kLongPhraseLength = 110;

// The line answered from the branch of BranchLine, which was answered at
// depth BranchDepth - 1: the first of the following lines of its branch
// block with exactly BranchDepth underscores whose key occurs; 0, with
// BranchDepth 0, once the block or the file ends.
int branchScanLine(const LineBuffer& words, const UpperPhrase& phrase, DialogueState& state) {
  for (int index = state.BranchLine + 1;; ++index) {
    const std::string_view line = words.line(index);
    if (index >= words.count() || line.empty() || line.front() != '_') {
      state.BranchDepth = 0;
      return 0;
    }
    const std::size_t depth = branchDepth(line);
    if (depth != static_cast<std::size_t>(state.BranchDepth)) continue;
    const auto key = branchKey(line, depth);
    if (key && key->hasAnswers && keyOccurs(phrase, key->text)) return index;
  }
}

// The first line of [begin, end) whose whole key occurs, and the first
// before it whose key occurs word by word; 0 for none. A key without
// answers never counts. Most keys are ruled out by their first two
// characters, before even their "^" is looked for: sixty-four lines at a
// time, first the first test of each, then the rest for those that passed.
struct MainPassLines {
  std::size_t whole = 0;
  std::size_t byWords = 0;
};

MainPassLines mainPassLinesIn(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end,
                              const UpperPhrase& phrase, const KeyFilter& filter) {
  MainPassLines found;
  for (std::size_t block = begin; block < end; block += 64) {
    const std::size_t n = std::min<std::size_t>(64, end - block);
    std::uint64_t passed = 0;
    for (std::size_t j = 0; j < n; ++j)
      passed |= static_cast<std::uint64_t>(filter.mayBeginLine(lines[block + j])) << j;
    for (; passed != 0; passed &= passed - 1) {
      const std::size_t i = block + static_cast<std::size_t>(std::countr_zero(passed));
      const auto key = mainKey(lines[i]);
      if (!key || !key->hasAnswers || !filter.mayOccur(key->text)) continue;
      if (keyOccurs(phrase, key->text)) {
        found.whole = i;
        return found;
      }
      if (found.byWords == 0 && wordsOccurInOrder(phrase, key->text)) found.byWords = i;
    }
  }
  return found;
}

// Below this many lines a scan costs less than handing parts of it to
// other threads.
constexpr std::size_t kLeastLinesPerPart = 20'000;

// The line that the main passes choose among lines 1 .. count-1, 0 for
// none. Both passes are one scan, in parts on several processors for a
// large knowledge base: the earliest part that found a whole key has the
// line, or else the earliest that found one word by word.
int mainPassesLine(const LineBuffer& words, const UpperPhrase& phrase, const Accelerator& accelerator) {
  const KeyFilter filter(phrase);
  const std::vector<std::string_view>& lines = words.lines();
  const std::size_t scanned = lines.empty() ? 0 : lines.size() - 1;
  const std::size_t shares = scanned / kLeastLinesPerPart;
  const std::size_t parts = shares < 2 ? 1 : std::min(shares, accelerator.parts());
  std::vector<MainPassLines> found(parts);
  accelerator.runInParts(parts, [&](std::size_t k) {
    found[k] = mainPassLinesIn(lines, 1 + scanned * k / parts, 1 + scanned * (k + 1) / parts, phrase, filter);
  });
  for (const MainPassLines& part : found) {
    if (part.whole != 0) return static_cast<int>(part.whole);
  }
  for (const MainPassLines& part : found) {
    if (part.byWords != 0) return static_cast<int>(part.byWords);
  }
  return 0;
}

// True when the key of the line, the text before its first "^" after the
// first character, is `key`: the line holds `key` and then a "^", and `key`
// holds no "^" that would end the line's key sooner.
bool hasKey(std::string_view line, std::string_view key) {
  return !key.empty() && line.size() > key.size() && line[key.size()] == '^' && line.starts_with(key) &&
         key.find('^', 1) == std::string_view::npos;
}

// The answer of a matched line other than the one its key gave last, and
// remembered as that.
std::string answerOfLine(std::string_view line, const LineKey& key, DialogueState& state, Random& random) {
  const std::string keyText(line.substr(0, key.caret));
  const auto last = state.lastAnswerOfKey.find(keyText);
  std::string answer(chooseAnswer(
      line, key, random,
      last == state.lastAnswerOfKey.end() ? std::nullopt : std::optional<std::string_view>(last->second)));
  state.lastAnswerOfKey.insert_or_assign(keyText, answer);
  return answer;
}

// One of texts[first ..] drawn by `random`, leaving out those `avoided`
// while another remains: draw k is the k-th of those left. The texts are
// not copied: a fall-back file grows with every phrase learned.
template <typename Avoided>
std::string_view drawLeavingOut(const std::vector<std::string_view>& texts, std::size_t first,
                                Avoided avoided, Random& random) {
  const auto begin = texts.begin() + static_cast<std::ptrdiff_t>(std::min(first, texts.size()));
  const auto left = std::count_if(begin, texts.end(), [&](std::string_view text) { return !avoided(text); });
  if (left == 0) {
    const int drawn = random.below(static_cast<int>(texts.end() - begin));
    return begin == texts.end() ? std::string_view() : begin[drawn];
  }
  int k = random.below(static_cast<int>(left));
  for (auto text = begin;; ++text) {
    if (!avoided(*text) && k-- == 0) return *text;
  }
}

// Written as line 0 when learning finds a knowledge base without one: line
// 0 is never matched, so a learned key there would be lost.
const std::string& knowledgeBaseHeader() {
  static const std::string text = "Лормика: база знаний. Первая строка служебная и не звучит."_cp1251;
  return text;
}

}  // namespace

bool isRepetition(const UpperPhrase& phrase, std::string_view previousPhrase) {
  return phrase.text() == upper1251(previousPhrase);
}

bool isInsult(const UpperPhrase& phrase, const LineBuffer& cenzura) {
  return anyWordBeginsAWord(phrase, cenzura);
}

bool isFiltered(const UpperPhrase& phrase, const LineBuffer& filter) { return anyWordOccurs(phrase, filter); }

bool getsLengthAnswer(std::string_view phrase, int lengthDraw) {
  return lengthDraw != 2 && lengthDraw != 6 && phrase.size() > kLongPhraseLength;
}

std::optional<KnowledgeAnswer> answerFromKnowledge(const LineBuffer& words, const UpperPhrase& phrase,
                                                   DialogueState& state, Random& random,
                                                   const Accelerator& accelerator,
                                                   const SpellingAid* spelling) {
  if (state.BranchDepth > 0) {
    const int index = branchScanLine(words, phrase, state);
    if (index != 0) {
      const std::string_view line = words.line(index);
      const auto key = branchKey(line, branchDepth(line));
      ++state.BranchDepth;
      state.BranchLine = index;
      return KnowledgeAnswer{index, answerOfLine(line, *key, state, random), false, false, false};
    }
  }
  int index = mainPassesLine(words, phrase, accelerator);
  bool mended = false;
  if (index == 0 && spelling != nullptr) {
    spelling->keyWords.update(words.lines());
    if (const auto corrected =
            mendedPhrase(phrase.text(), spelling->keyWords, spelling->dictionary, spelling->names)) {
      index = mainPassesLine(words, UpperPhrase(*corrected), accelerator);
      mended = index != 0;
    }
  }
  if (index == 0) return std::nullopt;
  const std::string_view line = words.line(index);
  state.BranchDepth = 1;
  state.BranchLine = index;
  return KnowledgeAnswer{index, answerOfLine(line, *mainKey(line), state, random), true,
                         hasFarewellMark(line), mended};
}

std::string_view fallBackFile(std::string_view phrase) {
  return !phrase.empty() && phrase.back() == '?' ? files::kQuestionAnswers : files::kStatementAnswers;
}

std::string drawFallBackAnswer(const LineBuffer& answers, std::string_view file, DialogueState& state,
                               Random& random) {
  std::deque<std::string>& last =
      file == files::kQuestionAnswers ? state.lastQuestionAnswers : state.lastStatementAnswers;
  const auto saidLately = [&](std::string_view text) {
    return std::find(last.begin(), last.end(), text) != last.end();
  };
  std::string answer(drawLeavingOut(answers.lines(), 0, saidLately, random));
  last.push_back(answer);
  if (last.size() > kFallBackAnswersKept) last.pop_front();
  return answer;
}

bool remarkMayFollow(std::string_view answer, bool firstAnswerOfDialogue) {
  return !firstAnswerOfDialogue && answer.find('?') == std::string_view::npos;
}

std::string drawRemark(const LineBuffer& remarks, DialogueState& state, Random& random) {
  std::vector<std::string>& said = state.remarksSaid;
  const auto wasSaid = [&](std::string_view remark) {
    return std::find(said.begin(), said.end(), remark) != said.end();
  };
  const std::vector<std::string_view>& lines = remarks.lines();
  // Every remark said: a new round, which leaves out only the last one.
  if (!said.empty() &&
      std::all_of(lines.begin() + std::min<std::ptrdiff_t>(1, std::ssize(lines)), lines.end(), wasSaid))
    said.erase(said.begin(), said.end() - 1);
  std::string remark(drawLeavingOut(lines, 1, wasSaid, random));
  said.push_back(remark);
  return remark;
}

std::string_view learnedAnswerFile(std::string_view previousReply) {
  if (previousReply.empty()) return {};
  return previousReply.find('?') != std::string_view::npos ? files::kQuestionAnswers
                                                           : files::kStatementAnswers;
}

bool holdsAnswer(const LineBuffer& answers, std::string_view phrase) {
  return std::find(answers.lines().begin(), answers.lines().end(), phrase) != answers.lines().end();
}

std::optional<int> addLearnedKeyLine(LineBuffer& words, std::string_view phrase,
                                     std::string_view previousReply) {
  const std::string key = upper1251(phrase);
  // Such a key would soon take the replies meant for every other line.
  if (occursInNearlyEveryPhrase(key)) return std::nullopt;
  // One scan finds both keys: the new line that may follow holds the phrase's
  // key, so the previous answer's key is either before it or that line.
  const std::string previousKey = upper1251(previousReply);
  int answered = 0;
  for (int i = 1; i < words.count(); ++i) {
    const std::string_view line = words.line(i);
    if (hasKey(line, key)) return std::nullopt;
    if (answered == 0 && hasKey(line, previousKey)) answered = i;
  }
  if (words.count() == 0) words.append(knowledgeBaseHeader());
  words.append(key + "^");
  if (answered == 0 && previousKey == key) answered = words.count() - 1;
  return answered;
}

}  // namespace lormika::chat
