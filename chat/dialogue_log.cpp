/*
 * Builds the block purely in memory: the numbers become text first, then the lines are pushed in
 * the order in which they will stand in the file.
 */
#include "chat/dialogue_log.h"

#include <cstdio>

#include "base/cp1251_literal.h"

namespace lormika::chat {

namespace {

// The format must take three ints and its result must fit in 31 characters, since snprintf returns
// the full length even when it cuts the text. 5, 3 and 2024 give "05.03.2024", 10 characters.
std::string joined(const char* format, int a, int b, int c) {
  char text[32];
  const int length = std::snprintf(text, sizeof text, format, a, b, c);
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

std::vector<std::string> dialogueLogBlock(const ui::DateTime& at, int learnedPhrases,
                                          const std::vector<std::string>& dialogue) {
  const std::string date = joined("%02d.%02d.%04d", at.day, at.month, at.year);
  const std::string time = joined("%02d:%02d:%02d", at.hour, at.minute, at.second);
  static const std::string indent(22, ' ');
  static const std::string dateLabel = "Дата - "_cp1251;
  static const std::string timeLabel = "Время - "_cp1251;
  static const std::string learnedLabel = "//Загружено фраз выученных программой: "_cp1251;

  std::vector<std::string> block;
  // Seven lines surround the dialogue: six before it, from the empty line to the phrase count, and
  // the closing rule.
  block.reserve(dialogue.size() + 7);
  block.emplace_back();
  block.emplace_back(80, '-');
  block.push_back(indent + std::string(30, '_'));
  block.push_back(indent + dateLabel + date + "   |   " + timeLabel + time);
  block.push_back(indent + std::string(30, '~'));
  block.push_back(learnedLabel + std::to_string(learnedPhrases));
  block.insert(block.end(), dialogue.begin(), dialogue.end());
  block.emplace_back(53, '=');
  return block;
}

}  // namespace lormika::chat
