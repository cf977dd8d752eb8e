#pragma once
// The subcommands of lormika-kb, the tool for people who keep knowledge
// bases. Each takes its streams and returns the process exit status.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace lormika::tools {

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// Prints the lines of a program file (RTF or plain) as UTF-8.
int catFile(const std::filesystem::path& file, Streams streams);
// Saves UTF-8 lines from the input as the program saves (RTF, Windows-1251);
// writes nothing when a line holds a character the code page cannot hold.
int putFile(const std::filesystem::path& file, Streams streams);
// Prints each problem of a knowledge base, warnings marked, and their counts;
// non-zero when there are errors.
int checkFile(const std::filesystem::path& file, Streams streams);
// The same for the knowledge base that the sources named by `index` build,
// each problem named by its source file and line; the common words of the
// key warnings from `dictionary` (a program file), none when it is empty.
int checkSources(const std::filesystem::path& index, const std::filesystem::path& dictionary,
                 Streams streams);
// Expands the knowledge-base sources named by `index` into `out`, a plain
// Windows-1251 Base\Words.Dat; prints each fault with its source file and
// line and writes nothing when there is one.
int buildFile(const std::filesystem::path& index, const std::filesystem::path& out, Streams streams);
// Prints the figures the program reports for a knowledge base.
int statsFile(const std::filesystem::path& file, Streams streams);
// A conversation with the chat program in `folder`, one phrase per input
// line, printing each new line of the dialogue log. It ends as the window
// does: at a farewell, whose closing animation exits and writes the log
// block, with the lines after it left unread; otherwise at the end of the
// input, where it exits as the menu's Exit does.
int chat(const std::filesystem::path& folder, Streams streams);

// Runs the subcommand named by the arguments (without the program name).
int runKb(const std::vector<std::string>& arguments, Streams streams);

}  // namespace lormika::tools
