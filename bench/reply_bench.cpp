// Whole answers of the chat program on a knowledge base of 100,000 records
// (about 5 MB plain, 15 MB RTF), each beside its baseline, one read of
// Base\Words.Dat's bytes into memory measured in the same run; the lines as
// the program loads them are shown too.
//
// An answer is one click of Speak in a chat program on a platform without
// windows, sound or timers: the known phrase matches a key near the end of
// the file; the unmatched statement goes through both passes, its answer
// file, and learning (the answer file and the knowledge base saved, the
// previous answer's line given one more answer). Saves are atomic and flushed to
// disk, so the learned answer also carries two fsyncs: its ratio x_read
// takes the answer's processor time, which leaves out the time spent
// waiting for the disk, and flush_ms shows that time beside it.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/file_io.h"
#include "base/kept_files_lock.h"
#include "base/line_buffer.h"
#include "base/rtf.h"
#include "bench/knowledge_base.h"
#include "bench/stopwatch.h"
#include "chat/chat_program.h"
#include "chat/main_window.h"
#include "ui/application.h"
#include "ui/folder_platform.h"

namespace {

namespace fs = std::filesystem;
using lormika::LineBuffer;
namespace bench = lormika::bench;

constexpr int kRecords = 100'000;
// The known phrase's record: a main phrase close to the end.
constexpr int kKnownRecord = 99'990;

class BenchPlatform final : public lormika::ui::FolderPlatform {
 public:
  explicit BenchPlatform(fs::path root) : FolderPlatform(std::move(root), {}) {}
  lormika::Random& random() override { return random_; }
  std::uint64_t clockSeed() override { return ++seed_; }
  lormika::ui::DateTime localTime() override { return {2026, 12, 18, 9, 44, 17}; }
  void timerChanged(lormika::ui::Timer&) override {}
  void timerRemoved(lormika::ui::Timer&) override {}
  void playSound(const lormika::ui::SoundPlayer&) override {}
  std::optional<lormika::ui::Color> chooseColor(lormika::ui::Color) override { return std::nullopt; }
  std::optional<lormika::ui::Font> chooseFont(const lormika::ui::Font&,
                                              const lormika::ui::FontLimits&) override {
    return std::nullopt;
  }
  void showError(const std::string&, const std::string& message) override { errors.push_back(message); }
  void setCursor(lormika::ui::Cursor) override {}
  lormika::ui::Rect workArea() override { return {0, 0, 1024, 768}; }
  void flushDisplay() override {}
  void formCreated(lormika::ui::Form&) override {}
  void quit() override {}

  std::vector<std::string> errors;

 private:
  lormika::StdRandom random_;
  std::uint64_t seed_ = 0;
};

std::string w(std::string_view utf8) { return lormika::utf8ToCp1251(utf8); }

std::vector<std::string> knowledgeBase() { return bench::madeUpKnowledgeBase(kRecords, kKnownRecord); }

std::string plainText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A working folder with the knowledge base in one form and the answer
// files, and a chat program started in it.
class Program {
 public:
  explicit Program(bool rtf)
      : root_(fs::temp_directory_path() /
              ("reply_bench_" + std::to_string(::getpid()) + (rtf ? "_rtf" : "_plain"))),
        platform_(root_),
        lines_(knowledgeBase()),
        words_(rtf ? lormika::writeRtf(lines_) : plainText(lines_)) {
    fs::create_directories(root_ / "Base");
    // The window opens its sounds as it is made.
    fs::copy(fs::path(LORMIKA_SHIPPED_DATA) / "Sound", root_ / "Sound");
    restoreFiles();
    write("Base/Povtor.Dat", w("Ты повторяешься.\r\n"));
    write("Base/X.Dat", w("Не ругайся.\r\n"));
    write("Base/BigString.Dat", w("Слишком длинно.\r\n"));
    write("Base/W1.Dat", w("Спроси что-нибудь полегче.\r\n"));
    write("Base/AI.dat", w("заголовок\r\nКстати, как погода?\r\n"));
    write("Base/Collection.Dat", "");
    application_.emplace(platform_, "bench");
    program_.emplace(lormika::chat::createChatProgram(*application_));
    // Start-up (no Config.ini, no sounds here) may report; answers may not.
    platform_.errors.clear();
  }
  ~Program() {
    program_.reset();
    application_.reset();
    fs::remove_all(root_);
  }

  lormika::chat::TForm1& form() { return program_->Form1; }
  const std::vector<std::string>& lines() const { return lines_; }
  fs::path wordsFile() const { return root_ / "Base" / "Words.Dat"; }
  const lormika::Accelerator& accelerator() const { return platform_.accelerator(); }
  std::size_t wordsSize() const { return words_.size(); }
  bool failed() const { return !platform_.errors.empty(); }

  // The files that learning changes, as they were before the first answer.
  void restoreFiles() {
    write("Base/Words.Dat", words_);
    write("Base/W2.Dat", w("Понятно.\r\n"));
  }

  // One answer, as Enter in the input line gives it. The display and the
  // log are emptied first, so that no phrase counts as a repetition.
  void answer(const std::string& phrase) {
    lormika::chat::TForm1& main = form();
    main.RE1.clear();
    main.Log.clear();
    main.dialogue.BranchDepth = 0;
    main.Input.setText(phrase);
    application_->handleEvent([&main] { main.Speak.click(); });
  }

 private:
  void write(const std::string& name, const std::string& bytes) {
    if (!lormika::replaceFile(root_ / name, bytes)) std::abort();
  }

  fs::path root_;
  BenchPlatform platform_;
  std::vector<std::string> lines_;
  std::string words_;
  std::optional<lormika::ui::Application> application_;
  std::optional<lormika::chat::ChatProgram> program_;
};

Program& program(bool rtf) {
  static Program plain(false);
  static Program rich(true);
  return rtf ? rich : plain;
}

const char* formName(bool rtf) { return rtf ? "rtf" : "plain"; }

// The key of the known record, said as it is stored.
std::string knownPhrase(const Program& p) {
  const std::string& line = p.lines()[kKnownRecord];
  return line.substr(0, line.find('^'));
}

// A statement of common words that no key holds whole or word by word (no
// key lacks its number), made new by a tail of consonants, which no word of
// the filter list can come from.
std::string statement(int n) {
  static const std::string consonants = w("бвгд");
  std::string tail;
  for (int i = 0; i < 12; ++i, n /= 4) tail += consonants[static_cast<std::size_t>(n % 4)];
  return w("Сегодня погода как дождь и ветер ") + tail + ".";
}

double fastestReadMs(const Program& p) {
  return bench::fastestOf(20, [&] { benchmark::DoNotOptimize(lormika::readWholeFile(p.wordsFile())); })
      .wallMs;
}

void BM_ReadWordsBytes(benchmark::State& state) {
  Program& p = program(state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(lormika::readWholeFile(p.wordsFile()));
  state.counters["file_MB"] = static_cast<double>(p.wordsSize()) / 1e6;
  state.SetLabel(formName(state.range(0) == 1));
}

void BM_LoadWords(benchmark::State& state) {
  Program& p = program(state.range(0) == 1);
  LineBuffer buffer;
  for (auto _ : state) buffer.loadFile(p.wordsFile(), "Base\\Words.Dat", &p.accelerator());
  if (buffer.count() != kRecords + 1) state.SkipWithError("wrong line count");
  state.SetLabel(formName(state.range(0) == 1));
}

void BM_SaveWords(benchmark::State& state) {
  Program& p = program(state.range(0) == 1);
  LineBuffer buffer;
  buffer.assign(p.lines());
  for (auto _ : state) buffer.saveFile(p.wordsFile(), "Base\\Words.Dat");
  p.restoreFiles();
  state.SetLabel(formName(state.range(0) == 1));
}

// x_read: the fastest answer over the fastest read.
void BM_AnswerKnownKey(benchmark::State& state) {
  Program& p = program(state.range(0) == 1);
  p.restoreFiles();
  const double readMs = fastestReadMs(p);
  const std::string phrase = knownPhrase(p);
  bench::Runs runs;
  for (auto _ : state) runs.time([&] { p.answer(phrase); });
  if (p.failed() || p.form().dialogue.BranchLine != kKnownRecord)
    state.SkipWithError("the known key did not answer");
  state.SetLabel(formName(state.range(0) == 1));
  state.counters["read_ms"] = readMs;
  state.counters["fastest_ms"] = runs.fastest().wallMs;
  state.counters["x_read"] = runs.fastest().wallMs / readMs;
}

// x_read: the answer's fastest processor time over the fastest read;
// flush_ms: the mean time it waited, for the disk.
void BM_AnswerAndLearnStatement(benchmark::State& state) {
  Program& p = program(state.range(0) == 1);
  p.restoreFiles();
  const double readMs = fastestReadMs(p);
  const std::string previous = knownPhrase(p);
  bench::Runs runs;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    p.restoreFiles();
    // The previous answer is a key of the file: learning adds to its line.
    p.form().dialogue.PreviousReply = previous;
    const std::string phrase = statement(n++);
    state.ResumeTiming();
    runs.time([&] { p.answer(phrase); });
  }
  // Learned: one key line more, and the last phrase an answer of the
  // previous answer's line, where that line stands.
  LineBuffer words;
  words.loadFile(p.wordsFile(), "Base\\Words.Dat");
  const std::string_view answered = words.line(kKnownRecord);
  if (p.failed() || words.count() != kRecords + 2 || !answered.starts_with(previous + "^") ||
      !answered.ends_with(statement(n - 1) + ";")) {
    state.SkipWithError("the statement was not learned");
  }
  p.restoreFiles();
  state.SetLabel(formName(state.range(0) == 1));
  state.counters["read_ms"] = readMs;
  state.counters["cpu_ms"] = runs.fastest().cpuMs;
  state.counters["flush_ms"] = runs.meanWaitMs();
  state.counters["x_read"] = runs.fastest().cpuMs / readMs;
}

// What a program alone pays for taking turns at its files with others in
// its folder: the lock each answer takes and gives back, beside the answers
// above.
void BM_KeptFilesLock(benchmark::State& state) {
  const lormika::WorkingFolder folder(program(false).wordsFile().parent_path().parent_path());
  for (auto _ : state) {
    const lormika::KeptFilesLock kept(folder);
    if (!kept.held()) state.SkipWithError("the lock was not taken");
  }
}

BENCHMARK(BM_ReadWordsBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerKnownKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerAndLearnStatement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeptFilesLock)->Unit(benchmark::kMicrosecond);

}  // namespace
