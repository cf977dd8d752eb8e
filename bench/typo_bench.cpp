// What the second chance for misspelt phrases adds to an answer that no key
// matched: the spelling of the phrase's words, the search for the key words
// they may have meant, and the main passes once more over the corrected
// phrase. second_chance_ms is the fastest answer from the knowledge base
// with the second chance less the fastest without it, for the same phrase.
//
// Two bases: the shipped one, and one of 100,000 lines that holds the
// shipped lines and, after them, lines whose keys join shipped key words
// with made-up words of five to nine letters, so that the key words number
// in the tens of thousands, as a base grown by years of learning would.
// key_words_ms is the time to gather a base's key words, which happens
// again only after the base has changed.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/line_buffer.h"
#include "base/random.h"
#include "base/working_folder.h"
#include "bench/stopwatch.h"
#include "chat/knowledge_line.h"
#include "chat/person_names.h"
#include "chat/program_files.h"
#include "chat/reply_engine.h"
#include "chat/spelling_dictionary.h"
#include "chat/typo_mend.h"
#include "fast/engines.h"

namespace {

namespace bench = lormika::bench;
using lormika::LineBuffer;
using lormika::chat::KeyWords;

constexpr int kLargeBaseLines = 100'000;

std::string w(std::string_view utf8) { return lormika::utf8ToCp1251(utf8); }

const lormika::fast::Engines& engines() {
  static const lormika::fast::Engines accelerator;
  return accelerator;
}

const LineBuffer& shippedBase() {
  static const LineBuffer words = [] {
    LineBuffer lines;
    lines.load(lormika::WorkingFolder(LORMIKA_SHIPPED_DATA), lormika::chat::files::kKnowledgeBase);
    return lines;
  }();
  return words;
}

const LineBuffer& largeBase() {
  static const LineBuffer words = [] {
    const LineBuffer& shipped = shippedBase();
    std::vector<std::string> keyWords;
    for (int i = 1; i < shipped.count(); ++i) {
      const auto key = lormika::chat::mainKey(shipped.line(i));
      if (!key || key->text.empty() || key->text.front() == '_') continue;
      const std::string_view text = key->text;
      keyWords.emplace_back(text.substr(0, text.find(' ')));
    }
    std::mt19937 random(42);
    auto madeUpWord = [&random] {
      std::string word;
      for (int n = 5 + static_cast<int>(random() % 5); n > 0; --n)
        word += static_cast<char>(0xE0 + random() % 32);  // а..я
      return lormika::upper1251(word);
    };
    std::vector<std::string> lines;
    lines.reserve(kLargeBaseLines);
    for (int i = 0; i < shipped.count(); ++i) lines.emplace_back(shipped.line(i));
    while (static_cast<int>(lines.size()) < kLargeBaseLines)
      lines.push_back(keyWords[random() % keyWords.size()] + " " + madeUpWord() + " " + madeUpWord() + "^" +
                      w("Ответ.;"));
    LineBuffer buffer;
    buffer.assign(lines);
    return buffer;
  }();
  return words;
}

const lormika::chat::PersonNames& shippedNames() {
  static const lormika::chat::PersonNames names = [] {
    LineBuffer lines;
    lines.loadPlain(lormika::WorkingFolder(LORMIKA_SHIPPED_DATA), lormika::chat::files::kPersonNames);
    return lormika::chat::PersonNames(lines);
  }();
  return names;
}

const LineBuffer& base(int which) { return which == 0 ? shippedBase() : largeBase(); }
const char* baseName(int which) { return which == 0 ? "shipped" : "100k"; }

// The phrases, normalised as the engine takes them.
const std::vector<std::string>& phrases() {
  static const std::vector<std::string> all = {
      w("Спосибо!"),                            // one word corrected, then matched
      w("Превет, как тибя зовут?"),             // two words corrected
      w("Квазар излучает нейтрино."),           // all spelt right: spelling checked only
      w("Кваркозябра шмыгнула в бумбарашку."),  // misspelt, nothing close
      w("Спокойнойночи!"),                      // two words of a key run together
  };
  return all;
}

void BM_SecondChance(benchmark::State& state) {
  const LineBuffer& words = base(static_cast<int>(state.range(0)));
  const std::string& phrase = phrases()[static_cast<std::size_t>(state.range(1))];
  const lormika::chat::UpperPhrase upper(phrase);
  KeyWords keyWords(words.lines());
  const lormika::chat::SpellingDictionary& dictionary = lormika::chat::SpellingDictionary::russian();
  if (!dictionary.available()) state.SkipWithError("no Russian spelling dictionary");
  const lormika::chat::SpellingAid aid{keyWords, &dictionary, &shippedNames()};
  lormika::StdRandom random;
  std::optional<lormika::chat::KnowledgeAnswer> answer;
  auto answerWith = [&](const lormika::chat::SpellingAid* spelling) {
    lormika::chat::DialogueState dialogue;
    answer = lormika::chat::answerFromKnowledge(words, upper, dialogue, random, engines(), spelling);
  };
  const double withoutMs = bench::fastestOf(50, [&] { answerWith(nullptr); }).wallMs;
  const bool answeredWithout = answer.has_value();
  bench::Runs runs;
  for (auto _ : state) runs.time([&] { answerWith(&aid); });
  state.SetLabel(baseName(static_cast<int>(state.range(0))));
  state.counters["without_ms"] = withoutMs;
  state.counters["second_chance_ms"] = runs.fastest().wallMs - withoutMs;
  // 1 when the phrase matched only once corrected; the second chance is
  // tried only for a phrase that matches nothing as it stands.
  state.counters["mended"] = answer && answer->mended ? 1 : 0;
  if (answeredWithout) state.SkipWithError("the phrase matches a key as it stands");
}

void BM_GatherKeyWords(benchmark::State& state) {
  const LineBuffer& words = base(static_cast<int>(state.range(0)));
  std::size_t count = 0;
  for (auto _ : state) {
    const KeyWords keyWords(words.lines());
    count = keyWords.words().size();
  }
  state.SetLabel(baseName(static_cast<int>(state.range(0))));
  state.counters["key_words"] = static_cast<double>(count);
}

BENCHMARK(BM_SecondChance)->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GatherKeyWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
