#include "chat/dialogue_log.h"

#include "base/cp1251.h"

namespace lormika::chat {

std::vector<std::string> dialogueLogBlock(std::string_view date, std::string_view time, int learnedPhrases,
                                          const std::vector<std::string>& dialogue) {
  static const std::string indent(22, ' ');
  static const std::string dateLabel = utf8ToCp1251("Дата - ");
  static const std::string timeLabel = utf8ToCp1251("Время - ");
  static const std::string learnedLabel = utf8ToCp1251("//Загружено фраз выученных программой: ");

  std::vector<std::string> block;
  block.reserve(dialogue.size() + 7);
  block.emplace_back();
  block.emplace_back(80, '-');
  block.push_back(indent + std::string(30, '_'));
  block.push_back(indent + dateLabel + std::string(date) + "   |   " + timeLabel + std::string(time));
  block.push_back(indent + std::string(30, '~'));
  block.push_back(learnedLabel + std::to_string(learnedPhrases));
  block.insert(block.end(), dialogue.begin(), dialogue.end());
  block.emplace_back(53, '=');
  return block;
}

}  // namespace lormika::chat
