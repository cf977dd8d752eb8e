#pragma once
// The choices of the «Сервис» menu that are kept from one run to the next.
// They live in Service.ini of the working folder, Windows-1251 lines
// "key=value" ending in CR LF, each value Yes or No, and not in Config.ini,
// whose rows are fixed by position and belong to lormcfg. A missing file or
// key gives the choice's initial value; storing a choice rewrites only its
// own line and keeps every other line of the file.

#include "base/working_folder.h"

namespace lormika::chat {

struct ServiceChoice {
  const char* key;
  bool initial;
};

inline constexpr ServiceChoice kSpeakAnswers{"Speak answers", false};
inline constexpr ServiceChoice kLatinLayoutPhrases{"Understand Latin layout", true};

// Throws a Failure naming the line when the stored value is neither Yes nor
// No (in any letter case), and cannotOpenFile when the file exists but
// cannot be read.
bool storedChoice(const WorkingFolder& folder, const ServiceChoice& choice);
// Throws cannotCreateFile, keeping the old file, when it cannot be written.
void storeChoice(const WorkingFolder& folder, const ServiceChoice& choice, bool value);

}  // namespace lormika::chat
