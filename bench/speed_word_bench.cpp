// The word lookup of Speed Word over a dictionary of 150,000 entries whose
// only match is the last entry, beside its baseline: one pass of
// std::string::compare over the same entries with the typed word's length,
// which ignores case and so is the least a scan can cost. Two dictionaries:
// random words, and words that all share the typed word's first three
// letters, so that every entry is compared to its fourth character.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1251.h"
#include "chat/speed_word.h"

namespace {

constexpr int kEntries = 150'000;

enum class Words { Random, SharedPrefix };

const std::string& typedWord() {
  static const std::string word = lormika::utf8ToCp1251("прив");
  return word;
}

std::vector<std::string> dictionary(Words words) {
  const std::string letters = lormika::utf8ToCp1251("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  const std::string sharedPrefix = lormika::utf8ToCp1251("при");
  std::mt19937 random(7);
  std::vector<std::string> entries;
  entries.reserve(kEntries);
  while (static_cast<int>(entries.size()) < kEntries - 1) {
    std::string entry = words == Words::SharedPrefix ? sharedPrefix : std::string();
    const int length = 2 + static_cast<int>(random() % 11);
    while (static_cast<int>(entry.size()) < length) entry += letters[random() % letters.size()];
    if (random() % 10 == 0) entry[0] = lormika::upper1251(entry[0]);
    // Only the last entry may begin with the typed word.
    if (lormika::upper1251(entry.substr(0, 4)) == lormika::upper1251(typedWord())) continue;
    entries.push_back(std::move(entry));
  }
  entries.push_back(lormika::utf8ToCp1251("Привет"));
  return entries;
}

void lookup(benchmark::State& state, Words words) {
  const std::vector<std::string> stored = dictionary(words);
  // The dictionary as the program holds it: views into its loaded text.
  const std::vector<std::string_view> entries(stored.begin(), stored.end());
  for (auto _ : state) {
    const int found = lormika::chat::findCompletion(entries, 0, typedWord());
    benchmark::DoNotOptimize(found);
    if (found != kEntries - 1) state.SkipWithError("the last entry was not found");
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}

void compareScan(benchmark::State& state, Words words) {
  const std::vector<std::string> entries = dictionary(words);
  const std::string& word = typedWord();
  for (auto _ : state) {
    for (const std::string& entry : entries) benchmark::DoNotOptimize(entry.compare(0, word.size(), word));
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}

BENCHMARK_CAPTURE(lookup, random_words, Words::Random)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compareScan, random_words, Words::Random)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(lookup, shared_prefix, Words::SharedPrefix)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compareScan, shared_prefix, Words::SharedPrefix)->Unit(benchmark::kMicrosecond);

}  // namespace
