#pragma once
// The block that an exit appends to the dialogue log file Base\Log.Tarvel:
// a separator, the date and time of the exit, the number of phrases the
// program has learned, the lines of the dialogue as they were logged, and a
// closing rule. Both the chat program and the command-line tool write it, so
// it is built here from plain values, line for line, in Windows-1251.

#include <string>
#include <string_view>
#include <vector>

namespace lormika::chat {

// `date` and `time` are the regional short date and long time (Windows-1251);
// `learnedPhrases` is the line count of the knowledge base minus its header;
// `dialogue` are the lines of the dialogue log, each kept unchanged.
std::vector<std::string> dialogueLogBlock(std::string_view date, std::string_view time, int learnedPhrases,
                                          const std::vector<std::string>& dialogue);

}  // namespace lormika::chat
