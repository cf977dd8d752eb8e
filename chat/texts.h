#pragma once
// Texts of the chat program that more than one topic uses, in Windows-1251.

#include <string>
#include <string_view>

namespace lormika::chat::texts {

const std::string& loadingDone();  // "Загрузка окончена"
const std::string& none();         // "[NONE]"
const std::string& userPrefix();   // "USER:     "
const std::string& cpuPrefix();    // "CPU:     "
const std::string& inputCut();     // "Обрезано до 255 знаков"

// "Не удаётся открыть файл %s: это файл самой программы."
std::string keptFileRefused(std::string_view name);

}  // namespace lormika::chat::texts
