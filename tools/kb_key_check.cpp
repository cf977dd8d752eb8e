#include "tools/kb_key_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "chat/knowledge_line.h"
#include "chat/phrase_matching.h"

namespace lormika::tools {

namespace {

// A key of at most this many letters that is itself a common word is
// "short": the longer words that begin with it are most often other words.
constexpr std::size_t kShortKeyLetters = 3;
// A longer word counts against a short key when it adds at least this many
// letters, and they are not a case ending of the key's own word.
constexpr std::size_t kOtherWordExtraLetters = 3;
// Endings of three or four letters that keep the key's own word («ГОДАМИ»,
// «СЫНОВЬЯ»): the words they make are what the key means.
constexpr Cp1251Literal kCaseEndings[] = {
    "АМИ"_cp1251, "ЯМИ"_cp1251, "ОГО"_cp1251,  "ЕГО"_cp1251, "ОМУ"_cp1251,
    "ЕМУ"_cp1251, "ЫМИ"_cp1251, "ИМИ"_cp1251,  "ЬМИ"_cp1251, "ЬЯМИ"_cp1251,
    "ЬЯМ"_cp1251, "ЬЯХ"_cp1251, "ОВЬЯ"_cp1251, "ЬЕВ"_cp1251, "ОВЬЯМ"_cp1251,
};
// A follow-up key is much broader than its siblings when it takes at least
// this many one-word replies, and this many times more than most of them.
constexpr int kBroadReplies = 20;
constexpr int kBroaderBy = 8;
// The fewest follow-ups of one line among which one can stand out.
constexpr std::size_t kFewestSiblings = 3;
// Common words named in a warning, as examples.
constexpr std::size_t kExamples = 3;

bool isWord(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), chat::isLetter);
}

std::string quotedList(const std::vector<std::string_view>& words) {
  std::string list;
  for (std::size_t i = 0; i < words.size() && i < kExamples; ++i) {
    if (i != 0) list += ", ";
    list += quotedText(words[i]);
  }
  if (words.size() > kExamples) list += "...";
  return list;
}

struct KeyedLine {
  int index;
  std::size_t depth;
  std::string_view key;
  // False for a line that matching never chooses (no key, no answers) or
  // that the check reports as an error (a key in nearly every phrase); it
  // still has its place among the follow-ups.
  bool matched;
};

std::vector<KeyedLine> keyedLines(const std::vector<std::string>& lines) {
  std::vector<KeyedLine> keyed;
  for (std::size_t index = 1; index < lines.size(); ++index) {
    const std::string_view line = lines[index];
    const std::size_t depth = chat::branchDepth(line);
    const auto key = depth == 0 ? chat::mainKey(line) : chat::branchKey(line, depth);
    const bool matched =
        key && key->hasAnswers && !key->text.empty() && !chat::occursInNearlyEveryPhrase(key->text);
    keyed.push_back({static_cast<int>(index), depth, matched ? key->text : std::string_view(), matched});
  }
  return keyed;
}

// A line is tried after the earlier lines of its own depth: for a main line
// every main line before it, for a follow-up those after its parent, the
// nearest line one level up (a reply is tried against the lines of the
// next depth to the end of the block, so those under the parent's later
// siblings come after it too).
void warnOfUnreachableLines(const std::vector<KeyedLine>& keyed, std::vector<KbProblem>& problems) {
  std::vector<std::vector<const KeyedLine*>> before;  // by depth: the lines a new one is tried after
  for (const KeyedLine& line : keyed) {
    if (before.size() <= line.depth + 1) before.resize(line.depth + 2);
    for (std::size_t deeper = line.depth + 1; deeper < before.size(); ++deeper) before[deeper].clear();
    if (!line.matched) continue;
    // Every phrase that holds the key holds it as the key itself does.
    const chat::UpperPhrase keyAsPhrase(line.key);
    for (const KeyedLine* earlier : before[line.depth]) {
      if (earlier->key.empty() || !chat::keyOccurs(keyAsPhrase, earlier->key)) continue;
      problems.push_back({line.index,
                          "no phrase reaches the key " + quotedText(line.key) + ": line " +
                              std::to_string(earlier->index) + " (" + quotedText(earlier->key) +
                              ") takes every phrase that holds it",
                          Severity::Warning});
      break;
    }
    before[line.depth].push_back(&line);
  }
}

bool isCaseEnding(std::string_view rest) {
  return std::any_of(std::begin(kCaseEndings), std::end(kCaseEndings),
                     [rest](Cp1251Literal ending) { return rest == ending.view(); });
}

class CommonWords {
 public:
  explicit CommonWords(const std::vector<std::string>& words) : words_(words.begin(), words.end()) {
    saidAlone_.reserve(words_.size());
    for (const std::string& word : words_) saidAlone_.emplace_back(word + ".");
  }

  bool empty() const { return words_.empty(); }
  bool holds(std::string_view word) const { return words_.count(word) != 0; }

  // The common words that begin with a short word but are other words.
  std::vector<std::string_view> otherWordsBeginningWith(std::string_view word) const {
    std::vector<std::string_view> others;
    for (auto it = words_.lower_bound(word); it != words_.end() && it->rfind(word, 0) == 0; ++it) {
      const std::string_view rest = std::string_view(*it).substr(word.size());
      if (rest.size() >= kOtherWordExtraLetters && !isCaseEnding(rest)) others.push_back(*it);
    }
    return others;
  }

  // How many common words, said alone, the key takes as a reply.
  int repliesTaken(std::string_view key) const {
    const auto cached = replies_.find(key);
    if (cached != replies_.end()) return cached->second;
    int taken = 0;
    if (!key.empty()) {
      for (const chat::UpperPhrase& phrase : saidAlone_) taken += chat::keyOccurs(phrase, key) ? 1 : 0;
    }
    replies_.emplace(std::string(key), taken);
    return taken;
  }

 private:
  std::set<std::string, std::less<>> words_;
  // Each word said alone, as a reply reaches the keys.
  std::vector<chat::UpperPhrase> saidAlone_;
  mutable std::map<std::string, int, std::less<>> replies_;
};

void warnOfShortKeys(const std::vector<KeyedLine>& keyed, const CommonWords& common,
                     std::vector<KbProblem>& problems) {
  for (const KeyedLine& line : keyed) {
    if (!line.matched || line.key.size() > kShortKeyLetters || !isWord(line.key) || !common.holds(line.key))
      continue;
    const auto others = common.otherWordsBeginningWith(line.key);
    if (others.empty()) continue;
    problems.push_back({line.index,
                        "short key " + quotedText(line.key) + " is found in the longer words " +
                            quotedList(others) + ": give the forms meant, such as " +
                            quotedText(std::string(line.key) + ' ') + " or " +
                            quotedText(std::string(line.key) + '.'),
                        Severity::Warning});
  }
}

// The follow-ups of one line: the lines of the next depth up to the next
// line no deeper than it.
std::vector<std::vector<const KeyedLine*>> siblingGroups(const std::vector<KeyedLine>& keyed) {
  std::vector<std::vector<const KeyedLine*>> groups;
  std::vector<std::vector<const KeyedLine*>> open;  // by depth
  const auto closeFrom = [&](std::size_t depth) {
    for (std::size_t d = depth; d < open.size(); ++d) {
      if (!open[d].empty()) groups.push_back(std::move(open[d]));
      open[d].clear();
    }
  };
  for (const KeyedLine& line : keyed) {
    closeFrom(line.depth + 1);
    if (line.depth == 0 || !line.matched) continue;
    if (open.size() <= line.depth) open.resize(line.depth + 1);
    open[line.depth].push_back(&line);
  }
  closeFrom(0);
  return groups;
}

void warnOfBroadFollowUps(const std::vector<KeyedLine>& keyed, const CommonWords& common,
                          std::vector<KbProblem>& problems) {
  for (const auto& group : siblingGroups(keyed)) {
    if (group.size() < kFewestSiblings) continue;
    std::vector<int> taken;
    taken.reserve(group.size());
    for (const KeyedLine* line : group) taken.push_back(common.repliesTaken(line->key));
    for (std::size_t i = 0; i < group.size(); ++i) {
      if (taken[i] < kBroadReplies) continue;
      std::vector<int> others = taken;
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
      std::nth_element(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(others.size() / 2),
                       others.end());
      const int usual = std::max(1, others[others.size() / 2]);
      if (taken[i] < kBroaderBy * usual) continue;
      problems.push_back({group[i]->index,
                          "follow-up key " + quotedText(group[i]->key) + " takes " +
                              std::to_string(taken[i]) +
                              " common words said alone, most of the other follow-ups of its line " +
                              std::to_string(usual) + " or fewer: it takes replies meant for them",
                          Severity::Warning});
    }
  }
}

}  // namespace

std::vector<KbProblem> checkKeys(const std::vector<std::string>& lines,
                                 const std::vector<std::string>& commonWords) {
  const std::vector<KeyedLine> keyed = keyedLines(lines);
  std::vector<KbProblem> problems;
  warnOfUnreachableLines(keyed, problems);
  const CommonWords common(commonWords);
  if (!common.empty()) {
    warnOfShortKeys(keyed, common, problems);
    warnOfBroadFollowUps(keyed, common, problems);
  }
  std::stable_sort(problems.begin(), problems.end(),
                   [](const KbProblem& a, const KbProblem& b) { return a.line < b.line; });
  return problems;
}

}  // namespace lormika::tools
