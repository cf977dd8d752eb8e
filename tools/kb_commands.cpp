/*
 * Carries out the commands of the knowledge-base tool. runKb() picks a command by the number of
 * arguments and the first word, and passes on its exit status: 0 for success, 1 for a failure or
 * errors found, 2 for wrong usage. Inside, text is Windows-1251, as in the program's files; it is
 * converted to UTF-8 on the way out and from UTF-8 on the way in. Both forms of check end in
 * report(), and the commands that write a file do so after all their input has proved convertible.
 */
#include "tools/kb_commands.h"

#include <functional>
#include <istream>
#include <optional>
#include <ostream>

#include "base/cp1251.h"
#include "base/failure.h"
#include "base/file_io.h"
#include "base/line_buffer.h"
#include "chat/knowledge.h"
#include "chat/program_files.h"
#include "fast/engines.h"
#include "tools/kb_check.h"
#include "tools/kb_source.h"

namespace lormika::tools {

namespace {

constexpr const char* kUsage =
    "usage: lormika-kb COMMAND [FILE]\n"
    "  cat FILE    print the lines of a program file (RTF or plain text) as UTF-8\n"
    "  put FILE    save UTF-8 lines from standard input as the program saves them\n"
    "  check FILE  list the errors and warnings of a knowledge base (line numbers from 0, the header)\n"
    "  check --sources INDEX [DICTIONARY]\n"
    "              the same for the knowledge base that sources build, by source file and line\n"
    "  stats FILE  print the figures the program reports for a knowledge base\n"
    "  build INDEX OUT  expand the knowledge-base sources named by INDEX into OUT\n"
    "  chat        talk to the program in the current folder, one phrase per line\n"
    "  --help      print this text\n"
    "  --version   print the version\n";

// The file's name as a failure message names it.
std::string nameOf(const std::filesystem::path& file) {
  // A name that Windows-1251 cannot hold is passed on in its own bytes rather than dropped.
  return tryUtf8ToCp1251(file.string()).value_or(file.string());
}

// Loads a program file, taken apart as the programs take theirs; prints the
// failure and gives nothing when it cannot.
std::optional<LineBuffer> load(const std::filesystem::path& file, Streams streams) {
  const fast::Engines engines;
  LineBuffer buffer;
  try {
    buffer.loadFile(file, nameOf(file), &engines);
  } catch (const Failure& failure) {
    // Failure messages are Windows-1251, so they are converted before printing.
    streams.err << cp1251ToUtf8(failure.message()) << '\n';
    return std::nullopt;
  }
  return buffer;
}

// The line count of a side file beside the knowledge base; 0 when absent.
int sideFileLines(const std::filesystem::path& folder, std::string_view name) {
  LineBuffer buffer;
  try {
    // Goes through WorkingFolder, unlike load(), so the side file is found whatever the case of
    // its name on disk.
    buffer.load(WorkingFolder(folder), name);
  } catch (const Failure&) {
    return 0;
  }
  return buffer.count();
}

// The words of the word-completion dictionary, upper case: the common words
// of the key warnings. None when the file cannot be read.
std::vector<std::string> commonWordsIn(const std::filesystem::path& dictionary) {
  std::vector<std::string> words;
  LineBuffer buffer;
  try {
    buffer.loadFile(dictionary, nameOf(dictionary));
  } catch (const Failure&) {
    // A missing dictionary is no failure: the check goes on, without the warnings that need common
    // words.
    return words;
  }
  for (const auto& word : buffer.lines())
    if (!word.empty()) words.push_back(upper1251(word));
  return words;
}

// Prints the problems, each named by `where`, and their counts; the exit
// status of check.
int report(const std::vector<KbProblem>& problems, const std::function<std::string(int)>& where,
           Streams streams) {
  // Warnings are printed and counted but do not make the check fail. Three problems with two
  // warnings give "errors: 1, warnings: 2" and status 1; two warnings alone give status 0. With no
  // problems nothing is printed.
  int warnings = 0;
  for (const KbProblem& problem : problems) {
    const bool warning = problem.severity == Severity::Warning;
    warnings += warning ? 1 : 0;
    streams.out << where(problem.line) << ": " << (warning ? "warning: " : "") << problem.message << '\n';
  }
  const int errors = static_cast<int>(problems.size()) - warnings;
  if (!problems.empty()) streams.out << "errors: " << errors << ", warnings: " << warnings << '\n';
  return errors == 0 ? 0 : 1;
}

}  // namespace

int catFile(const std::filesystem::path& file, Streams streams) {
  const auto buffer = load(file, streams);
  if (!buffer) return 1;
  for (const auto& line : buffer->lines()) streams.out << cp1251ToUtf8(line) << '\n';
  return 0;
}

int putFile(const std::filesystem::path& file, Streams streams) {
  LineBuffer buffer;
  std::string line;
  int number = 0;
  bool refused = false;
  // Reads to the end even after a bad line, so one run names all of them. Line numbers count from
  // 1 here, while check counts from 0.
  while (std::getline(streams.in, line)) {
    ++number;
    // getline leaves the "\r" of a Windows line ending in place; without this it would become part
    // of the saved text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto converted = tryUtf8ToCp1251(line);
    if (!converted) {
      streams.err << "line " << number << ": not valid UTF-8 or a character Windows-1251 cannot hold\n";
      refused = true;
      continue;
    }
    buffer.append(std::move(*converted));
  }
  // One refused line stops the whole save, because leaving it out would shift the lines after it.
  // The file on disk has not been touched yet.
  if (refused) {
    streams.err << file.string() << " was not written\n";
    return 1;
  }
  try {
    buffer.saveFile(file, nameOf(file));
  } catch (const Failure& failure) {
    streams.err << cp1251ToUtf8(failure.message()) << '\n';
    return 1;
  }
  return 0;
}

int checkFile(const std::filesystem::path& file, Streams streams) {
  const auto buffer = load(file, streams);
  if (!buffer) return 1;
  // The dictionary is looked for in the folder of the checked file, not in the current one.
  const auto dictionary = file.parent_path() / chat::files::nameOf(chat::files::kDictionary);
  const auto problems =
      checkKnowledgeBase({buffer->lines().begin(), buffer->lines().end()}, commonWordsIn(dictionary));
  return report(
      problems, [](int line) { return "line " + std::to_string(line); }, streams);
}

int checkSources(const std::filesystem::path& index, const std::filesystem::path& dictionary,
                 Streams streams) {
  const BuiltKnowledge built = buildKnowledge(index);
  for (const SourceProblem& error : built.errors)
    streams.err << describe(error.place) << ": " << error.message << '\n';
  // Lines from a build with errors are not checked.
  if (!built.errors.empty()) return 1;
  std::vector<std::string> lines;
  // A line that cannot be converted is kept as it is: dropping it would shift the indexes, and
  // problems would be reported at the wrong place in the sources.
  for (const std::string& line : built.lines) lines.push_back(tryUtf8ToCp1251(line).value_or(line));
  const auto problems =
      checkKnowledgeBase(lines, dictionary.empty() ? std::vector<std::string>{} : commonWordsIn(dictionary));
  return report(
      problems,
      [&built](int line) {
        // places runs parallel to lines, so the index of a line in the built file leads to its
        // source.
        return describe(built.places[static_cast<std::size_t>(line)]) + " (line " + std::to_string(line) +
               ")";
      },
      streams);
}

int buildFile(const std::filesystem::path& index, const std::filesystem::path& out, Streams streams) {
  const BuiltKnowledge built = buildKnowledge(index);
  for (const SourceProblem& warning : built.warnings)
    streams.err << describe(warning.place) << ": warning: " << warning.message << '\n';
  bool failed = !built.errors.empty();
  for (const SourceProblem& error : built.errors)
    streams.err << describe(error.place) << ": " << error.message << '\n';
  std::string bytes;
  // Runs even when the build has failed, so that lines with bad characters are reported in the
  // same run. Nothing is written until the whole text is in `bytes`.
  for (std::size_t i = 0; i < built.lines.size(); ++i) {
    const auto converted = tryUtf8ToCp1251(built.lines[i]);
    if (!converted) {
      streams.err << describe(built.places[i])
                  << ": not valid UTF-8 or a character Windows-1251 cannot hold\n";
      failed = true;
      continue;
    }
    bytes += *converted;
    bytes += "\r\n";
  }
  if (failed) {
    streams.err << out.string() << " was not written\n";
    return 1;
  }
  if (out.has_parent_path()) {
    // A failure here need not be reported: without the folder the write below fails and says so.
    std::error_code ignored;
    std::filesystem::create_directories(out.parent_path(), ignored);
  }
  if (!replaceFile(out, bytes)) {
    streams.err << out.string() << ": cannot write\n";
    return 1;
  }
  return 0;
}

int statsFile(const std::filesystem::path& file, Streams streams) {
  const auto buffer = load(file, streams);
  if (!buffer) return 1;
  const chat::KnowledgeCount count = chat::countKnowledge(*buffer);
  const int incoming = chat::incomingExpressions(*buffer);
  int outgoing = chat::answerCount(*buffer);
  // A bare name such as "Words.Dat" has an empty parent path; the side files are then looked for
  // in the current folder.
  const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  // A side file that cannot be read adds 0, so the figures are printed for a knowledge base
  // standing alone too.
  for (const std::string_view answers : chat::files::kAnswerFiles)
    outgoing += sideFileLines(folder, chat::files::nameOf(answers));
  // The total adds incoming and outgoing expressions; main phrases and branch lines are shown
  // beside it and not added.
  streams.out << "main phrases: " << count.mainPhrases << '\n'
              << "branch lines: " << count.branchLines << '\n'
              << "incoming expressions: " << incoming << '\n'
              << "outgoing expressions: " << outgoing << " (answers and the side files beside it)\n"
              << "total: " << incoming + outgoing << '\n';
  return 0;
}

int runKb(const std::vector<std::string>& arguments, Streams streams) {
  // With no arguments the command is empty, matches nothing and ends at the usage text.
  const std::string command = arguments.empty() ? "" : arguments[0];
  // The count is tested before the word, so a command with too few or too many arguments, such as
  // "cat" alone, falls through to the usage text and status 2.
  if (arguments.size() == 1) {
    if (command == "chat") {
      std::error_code folderFailure;
      const std::filesystem::path folder = std::filesystem::current_path(folderFailure);
      if (!folderFailure) return chat(folder, streams);
      streams.err << cp1251ToUtf8(cannotOpenWorkingFolder(folderFailure).message()) << '\n';
      return 1;
    }
    if (command == "--help") {
      streams.out << kUsage;
      return 0;
    }
    if (command == "--version") {
      streams.out << "lormika-kb " LORMIKA_VERSION "\n";
      return 0;
    }
  }
  if (arguments.size() == 2) {
    const std::filesystem::path file = arguments[1];
    if (command == "cat") return catFile(file, streams);
    if (command == "put") return putFile(file, streams);
    if (command == "check") return checkFile(file, streams);
    if (command == "stats") return statsFile(file, streams);
  }
  if (arguments.size() == 3 && command == "build") return buildFile(arguments[1], arguments[2], streams);
  // The dictionary is optional here and is not searched for: left out, it is passed as an empty
  // path, and checkSources() then gives no common words.
  if ((arguments.size() == 3 || arguments.size() == 4) && command == "check" && arguments[1] == "--sources")
    return checkSources(arguments[2], arguments.size() == 4 ? arguments[3] : "", streams);
  streams.err << kUsage;
  return 2;
}

}  // namespace lormika::tools
