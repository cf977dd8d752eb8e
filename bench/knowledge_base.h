#pragma once
// The knowledge base the benchmarks make up, in Windows-1251: a header line
// and `records` records. Each key is two or three common words and the
// record's number, ending in ".", so that no key is the start of another;
// each record has one or two answers, and one in four is a branch line, but
// never record `mainRecord`, which a benchmark matches as a main phrase.
// The same seed gives the same base on every run.

#include <random>
#include <string>
#include <vector>

#include "base/cp1251.h"

namespace lormika::bench {

inline std::vector<std::string> madeUpKnowledgeBase(int records, int mainRecord) {
  const std::vector<std::string> words = {
      "ПРИВЕТ", "КАК",   "ДЕЛА",   "ЧТО",  "НОВОГО", "ГДЕ",   "СЕГОДНЯ", "ПОГОДА", "МУЗЫКА", "КНИГА",
      "ФИЛЬМ",  "ДРУГ",  "РАБОТА", "ДОМ",  "ГОРОД",  "МОРЕ",  "СОЛНЦЕ",  "ДОЖДЬ",  "ЗИМА",   "ВЕСНА",
      "ОСЕНЬ",  "ШКОЛА", "ЧАЙ",    "КОФЕ", "УТРО",   "ВЕЧЕР", "НОЧЬ",    "ДОРОГА", "ПОЕЗД",  "ВЕТЕР"};
  const std::vector<std::string> answers = {"Ответ один.",
                                            "Ответ два?",
                                            "Хорошо, а у тебя?",
                                            "Не знаю, честно говоря.",
                                            "Сегодня отличный день!",
                                            "Расскажи о себе.",
                                            "Ёлки-палки, вот это да!"};
  std::mt19937 random(42);
  std::vector<std::string> lines{utf8ToCp1251("База знаний")};
  lines.reserve(static_cast<std::size_t>(records) + 1);
  for (int record = 1; record <= records; ++record) {
    const bool branch = record != mainRecord && random() % 4 == 0;
    std::string line = branch ? "_" : "";
    for (int n = 2 + static_cast<int>(random() % 2); n > 0; --n) line += words[random() % words.size()] + " ";
    line += std::to_string(record) + ".^";
    for (int n = 1 + static_cast<int>(random() % 2); n > 0; --n)
      line += answers[random() % answers.size()] + ";";
    lines.push_back(utf8ToCp1251(line));
  }
  return lines;
}

}  // namespace lormika::bench
