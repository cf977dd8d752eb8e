/*
 * Holds the program's fixed wordings, those with Russian letters converted to Windows-1251. Each
 * constant is built at its first call and then shared by reference.
 */
#include "chat/texts.h"

#include "base/cp1251_literal.h"

namespace lormika::chat::texts {

const std::string& loadingDone() {
  static const std::string text = "Загрузка окончена"_cp1251;
  return text;
}

const std::string& none() {
  static const std::string text = "[NONE]";
  return text;
}

const std::string& userPrefix() {
  static const std::string text = "USER:     ";
  return text;
}

const std::string& cpuPrefix() {
  static const std::string text = "CPU:     ";
  return text;
}

const std::string& inputCut() {
  static const std::string text = "Обрезано до 255 знаков"_cp1251;
  return text;
}

// Returned by value, since the text differs with each name.
std::string keptFileRefused(std::string_view name) {
  return "Не удаётся открыть файл "_cp1251 + std::string(name) + ": это файл самой программы."_cp1251;
}

}  // namespace lormika::chat::texts
