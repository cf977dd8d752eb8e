#pragma once
// The block that an exit appends to the dialogue log file Base\Log.Tarvel:
// a separator, the date and time of the exit, the number of phrases the
// program has learned, the lines of the dialogue as they were logged, and a
// closing rule. Both the chat program and the command-line tool write it, so
// it is built here from plain values, line for line, in Windows-1251. The
// date and time read as the program's users read them, whatever the
// machine's regional settings: day.month.year and hours:minutes:seconds,
// two digits each but the year's four, so that the blocks of one file
// agree whoever wrote them.

#include <string>
#include <string_view>
#include <vector>

#include "ui/types.h"

namespace lormika::chat {

// `at` is the time of the exit; `learnedPhrases` is the line count of the
// knowledge base minus its header; `dialogue` are the lines of the dialogue
// log, each kept unchanged.
std::vector<std::string> dialogueLogBlock(const ui::DateTime& at, int learnedPhrases,
                                          const std::vector<std::string>& dialogue);

}  // namespace lormika::chat
