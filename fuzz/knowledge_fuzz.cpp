// Feeds arbitrary bytes as a phrase (the first line) and the lines of a
// knowledge base (the rest) to the pure steps of the answer path: the
// normalisation, the match scan, the key and answer parts of a line, the
// counts, and the knowledge-base check of lormika-kb. Besides crashes and
// hangs it checks what each step promises: a normalised phrase ends in
// ".", "!" or "?"; an occurrence that the scan reports is the pattern; a key
// and an answer lie inside their line and an answer holds no ";".

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_buffer.h"
#include "base/random.h"
#include "chat/knowledge.h"
#include "chat/knowledge_line.h"
#include "chat/phrase_matching.h"
#include "tools/kb_check.h"

namespace {

using lormika::chat::UpperPhrase;

bool inside(std::string_view part, std::string_view whole) {
  return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

void checkScan(const UpperPhrase& phrase, std::string_view pattern, int start) {
  const int end = lormika::chat::matchEnd(phrase, pattern, start);
  if (end == 0) return;
  const auto first = static_cast<std::size_t>(end) - pattern.size();
  if (pattern.empty() || end < start + static_cast<int>(pattern.size()) - 1 ||
      phrase.text().substr(first, pattern.size()) != pattern)
    std::abort();
}

void checkKey(std::string_view line, const std::optional<lormika::chat::LineKey>& key,
              lormika::Random& random) {
  if (!key) return;
  if (!inside(key->text, line) || key->caret >= line.size() || line[key->caret] != '^' ||
      key->text.data() + key->text.size() != line.data() + key->caret ||
      key->hasAnswers != (key->caret + 1 < line.size()))
    std::abort();
  const std::string_view answer = lormika::chat::chooseAnswer(line, *key, random);
  if (!inside(answer, line) || answer.find(';') != std::string_view::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines =
      lormika::splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  if (lines.empty()) return 0;
  const std::string raw = lines.front();
  lormika::StdRandom random(size);

  const std::string phrase = lormika::chat::normalisePhrase(raw);
  if (phrase.size() < raw.size() || phrase.size() > raw.size() + 1 ||
      phrase.find_last_of(".!?") != phrase.size() - 1)
    std::abort();
  const UpperPhrase upper(phrase);

  lormika::LineBuffer words;
  words.assign(lines);
  for (const std::string& line : lines) {
    const auto key = lormika::chat::mainKey(line);
    checkKey(line, key, random);
    const std::size_t depth = lormika::chat::branchDepth(line);
    if (depth > line.size() || line.find_first_not_of('_') < depth) std::abort();
    checkKey(line, lormika::chat::branchKey(line, depth), random);
    if (key) {
      for (int start = 1; start <= static_cast<int>(phrase.size()) + 2; start += 7)
        checkScan(upper, key->text, start);
      lormika::chat::wordsOccurInOrder(upper, key->text);
    }
    checkScan(upper, line, 1);
  }
  lormika::chat::anyWordOccurs(upper, words);
  const auto count = lormika::chat::countKnowledge(words);
  if (count.mainPhrases + count.branchLines > std::max(words.count() - 1, 0)) std::abort();
  if (lormika::chat::answerCount(words) < 0 || lormika::chat::incomingExpressions(words) < 0) std::abort();

  for (const auto& problem : lormika::tools::checkKnowledgeBase(lines)) {
    if (problem.line < 1 || problem.line >= static_cast<int>(lines.size())) std::abort();
  }
  return 0;
}
