#include <istream>
#include <optional>
#include <ostream>

#include "base/cp1251.h"
#include "base/failure.h"
#include "chat/chat_program.h"
#include "chat/main_window.h"
#include "tools/console_platform.h"
#include "tools/kb_commands.h"
#include "ui/timer.h"

namespace lormika::tools {

namespace {

// Time on the program's clock between two phrases: enough for a delayed
// remark to fall due, far too little for an idle phrase.
constexpr int kPauseBetweenPhrases = 3000;
// Time for the start-up timers: the knowledge-base load, the intro, the
// greeting chance and the statistics.
constexpr int kStartUpTime = 1000;

// Prints the lines the dialogue log gained since the last call.
class LogPrinter {
 public:
  LogPrinter(const LineBuffer& log, std::ostream& out) : log_(log), out_(out) {}

  void printNew() {
    if (log_.count() < printed_) printed_ = log_.count();
    for (; printed_ < log_.count(); ++printed_) out_ << cp1251ToUtf8(log_.line(printed_)) << '\n';
    out_.flush();
  }

 private:
  const LineBuffer& log_;
  std::ostream& out_;
  int printed_ = 0;
};

}  // namespace

int chat(const std::filesystem::path& folder, Streams streams) {
  ConsolePlatform platform(WorkingFolder(folder), streams.err);
  ui::Application application(platform, chat::applicationTitle());
  std::optional<chat::ChatProgram> program;
  try {
    program.emplace(chat::createChatProgram(application));
  } catch (const Failure& failure) {
    streams.err << cp1251ToUtf8(failure.message()) << '\n';
    return 1;
  } catch (const std::exception& failure) {
    streams.err << cp1251ToUtf8(failure.what()) << '\n';
    return 1;
  }
  chat::TForm1& form = program->Form1;
  LogPrinter printer(form.Log, streams.out);
  platform.clock().advance(kStartUpTime);
  printer.printNew();

  std::string line;
  int number = 0;
  while (std::getline(streams.in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Typed as in the window, by the input line's rules; a change handler
    // that fails leaves the text typed, as it does there.
    std::optional<ui::UserEdit> typed;
    application.handleEvent([&] { typed = form.Input.userEdit(line); });
    if (typed == ui::UserEdit::Refused) {
      streams.err << "line " << number << ": not valid UTF-8 or a character Windows-1251 cannot hold\n";
      continue;
    }
    if (typed == ui::UserEdit::Cut)
      streams.err << "line " << number << ": longer than the " << form.Input.maxLength()
                  << " characters the input line takes; the rest is left out\n";
    // Typing takes time: the controls' poll enables the default button for
    // the line before its Enter.
    platform.clock().advance(ui::kTimerResolution);
    form.keyPress({ui::kVkReturn});
    printer.printNew();
    platform.clock().advance(kPauseBetweenPhrases);
    printer.printNew();
    // A farewell's closing animation ended the program by its Exit, which
    // wrote the log block: nothing more is said or written.
    if (application.terminated()) return 0;
  }
  application.handleEvent([&] { form.N4Click(); });
  return 0;
}

}  // namespace lormika::tools
