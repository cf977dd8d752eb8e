// Whole answers of the chat program, each beside its reference from the
// same run, on two knowledge bases saved as RTF: the shipped one and one of
// 100,000 records (about 15 MB). Each runs twice, with the platform's kept
// files and without them, so the two stand side by side.
//
// An answer is one click of Speak in a chat program on a platform without
// windows, sound or timers. The matched answer says a key close to the end
// of the file, framed by a word on each side; its reference is
// rivescript-js answering the same phrase from a brain of one trigger per
// record ("* key *"), run by bench/peer/rivescript_answer.js with the
// module that LORMIKA_RIVESCRIPT names (bench/answer_figures.sh installs
// it); without it the peer's figure is left out and the label says why
// (LORMIKA_PEER_MISSING). x_peer is the fastest answer over the peer's
// fastest.
//
// The unmatched statement goes through both passes, its answer file, and
// learning: the answer file and the knowledge base saved, the previous
// answer's line given one more answer. Its reference is the floor of that
// work, two atomic saves of the same bytes, timed beside each answer;
// x_floor is the median of the pairs' ratios. Saves are flushed to disk, so
// both carry two fsyncs.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/cp1251.h"
#include "base/file_io.h"
#include "base/kept_files.h"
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
// The known phrase's record in the large base: a main phrase close to the end.
constexpr int kKnownRecord = 99'990;

class BenchPlatform final : public lormika::ui::FolderPlatform {
 public:
  BenchPlatform(fs::path root, bool kept) : FolderPlatform(std::move(root), {}, kept) {}
  // Beside the working folder: the bench never reads the phrase file.
  fs::path userDataFolder() const override { return workingFolder().root().parent_path(); }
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

std::vector<std::string> largeKnowledgeBase() { return bench::madeUpKnowledgeBase(kRecords, kKnownRecord); }

std::vector<std::string> shippedKnowledgeBase() {
  LineBuffer buffer;
  buffer.loadFile(fs::path(LORMIKA_SHIPPED_DATA) / "Base" / "Words.Dat", "Base\\Words.Dat");
  return {buffer.lines().begin(), buffer.lines().end()};
}

enum class Base { kShipped, kLarge };

const char* nameOf(Base base) { return base == Base::kShipped ? "shipped" : "100k"; }

// The key of a record line, between its underscores and its first "^".
std::string keyOf(std::string_view line) {
  const std::size_t start = line.find_first_not_of('_');
  const std::size_t end = line.find('^');
  return start == std::string_view::npos || end == std::string_view::npos || end <= start
             ? std::string()
             : std::string(line.substr(start, end - start));
}

// A working folder with the knowledge base saved as RTF and the answer
// files, and a chat program started in it.
class Program {
 public:
  Program(Base base, bool kept)
      : root_(fs::temp_directory_path() / ("reply_bench_" + std::to_string(::getpid()) + "_" + nameOf(base) +
                                           (kept ? "_kept" : "_read"))),
        platform_(root_, kept),
        lines_(base == Base::kShipped ? shippedKnowledgeBase() : largeKnowledgeBase()),
        words_(lormika::writeRtf(lines_)) {
    fs::create_directories(root_ / "Base");
    // The program opens its sounds as it starts; the bench plays none.
    fs::copy(fs::path(LORMIKA_SHIPPED_DATA) / "Sound", root_ / "Sound", fs::copy_options::recursive);
    restoreFiles();
    write("Base/Povtor.Dat", w("Ты повторяешься.\r\n"));
    write("Base/X.Dat", w("Не ругайся.\r\n"));
    write("Base/BigString.Dat", w("Слишком длинно.\r\n"));
    write("Base/W1.Dat", w("Спроси что-нибудь полегче.\r\n"));
    write("Base/AI.dat", w("заголовок\r\nКстати, как погода?\r\n"));
    write("Base/Collection.Dat", "");
    application_.emplace(platform_, "bench");
    program_.emplace(lormika::chat::createChatProgram(*application_));
    // Start-up (no Config.ini here) may report; answers may not.
    platform_.errors.clear();
    knownLine_ = base == Base::kShipped ? lateMatchedLine() : kKnownRecord;
  }
  ~Program() {
    program_.reset();
    application_.reset();
    fs::remove_all(root_);
  }

  lormika::chat::TForm1& form() { return program_->Form1; }
  const std::vector<std::string>& lines() const { return lines_; }
  const fs::path& root() const { return root_; }
  fs::path file(const char* name) const { return root_ / "Base" / name; }
  bool failed() const { return !platform_.errors.empty(); }
  int knownLine() const { return knownLine_; }
  // The phrase that the known line answers, framed so that the peer's
  // "* key *" takes it too.
  std::string knownPhrase() const {
    return w("Ну ") + keyOf(lines_[static_cast<std::size_t>(knownLine_)]) + w(" же");
  }
  // A number for a statement never said before in this program.
  int nextStatement() { return statements_++; }

  // The files that learning changes, as they were before the first answer,
  // left long enough for a load to keep their lines.
  void restoreFiles() {
    write("Base/Words.Dat", words_);
    write("Base/W2.Dat", w("Понятно.\r\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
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

  // The last main phrase line whose key, said framed, the main passes take
  // from the last tenth of the file: an answer that scans nearly all of it.
  int lateMatchedLine() {
    const int count = static_cast<int>(lines_.size());
    for (int i = count - 1, tries = 0; i > count * 9 / 10 && tries < 500; --i) {
      const std::string& line = lines_[static_cast<std::size_t>(i)];
      if (line.empty() || line.front() == '_' || line.back() == '@' || line.find(';') == std::string::npos)
        continue;
      ++tries;
      knownLine_ = i;
      answer(knownPhrase());
      if (form().dialogue.BranchDepth == 1 && form().dialogue.BranchLine == i) return i;
    }
    std::abort();
  }

  fs::path root_;
  BenchPlatform platform_;
  std::vector<std::string> lines_;
  std::string words_;
  std::optional<lormika::ui::Application> application_;
  std::optional<lormika::chat::ChatProgram> program_;
  int knownLine_ = 0;
  int statements_ = 0;
};

Program& program(Base base, bool kept) {
  static std::unique_ptr<Program> programs[2][2];
  auto& p = programs[base == Base::kShipped ? 0 : 1][kept ? 1 : 0];
  if (!p) p = std::make_unique<Program>(base, kept);
  return *p;
}

Base baseOf(const benchmark::State& state) { return state.range(0) == 0 ? Base::kShipped : Base::kLarge; }
bool keptOf(const benchmark::State& state) { return state.range(1) == 1; }
std::string labelOf(const benchmark::State& state) {
  return std::string(nameOf(baseOf(state))) + " rtf, " + (keptOf(state) ? "kept files" : "read each time");
}

// The words of a text as the peer compares them: lower case, everything
// but letters and digits a space.
std::string peerWords(std::string_view text) {
  std::string words;
  for (char c : lormika::lower1251(text)) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0xC0 || u == 0xB8 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      words += c;
    } else if (!words.empty() && words.back() != ' ') {
      words += ' ';
    }
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return lormika::cp1251ToUtf8(words);
}

// The peer's brain: one trigger a record, "* key *", answering "Ответ N."
// for line N; a branch line's trigger takes the answer of the line it
// follows up as its %previous, as the peer writes a follow-up. A trigger
// that comes out empty or twice is left out, as the peer would keep only
// one of them.
std::string peerBrain(const std::vector<std::string>& lines) {
  std::string brain = "! version = 2.0\n\n";
  std::set<std::string> triggers;
  std::vector<std::size_t> lastAtDepth;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t depth = std::min(lines[i].find_first_not_of('_'), lines[i].size());
    lastAtDepth.resize(depth + 1);
    lastAtDepth[depth] = i;
    const std::string words = peerWords(keyOf(lines[i]));
    if (words.empty()) continue;
    std::string trigger = "+ * " + words + " *\n";
    if (depth > 0 && lastAtDepth[depth - 1] != 0)
      trigger += "% ответ " + std::to_string(lastAtDepth[depth - 1]) + "\n";
    if (!triggers.insert(trigger).second) continue;
    brain += trigger + "- Ответ " + std::to_string(i) + ".\n\n";
  }
  return brain;
}

struct PeerAnswer {
  double fastestMs = 0;
  int triggers = 0;
  std::string reply;
};

// The peer answering the phrase from the base's brain, or why it cannot.
std::optional<PeerAnswer> peerAnswer(const Program& p, const std::string& phrase, std::string& why) {
  const char* module = std::getenv("LORMIKA_RIVESCRIPT");
  if (module == nullptr || *module == '\0') {
    const char* missing = std::getenv("LORMIKA_PEER_MISSING");
    why = missing != nullptr ? missing : "LORMIKA_RIVESCRIPT names no rivescript module";
    return std::nullopt;
  }
  const fs::path brain = p.root() / "peer.rive";
  const fs::path said = p.root() / "peer.phrase";
  if (!lormika::replaceFile(brain, peerBrain(p.lines())) ||
      !lormika::replaceFile(said, lormika::cp1251ToUtf8(phrase)))
    std::abort();
  const std::string command = "node '" LORMIKA_BENCH_SOURCE "/peer/rivescript_answer.js' '" +
                              std::string(module) + "' '" + brain.string() + "' '" + said.string() + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> out(::popen(command.c_str(), "r"), ::pclose);
  char line[4096] = {};
  PeerAnswer answer;
  if (!out || std::fgets(line, sizeof line, out.get()) == nullptr ||
      std::sscanf(line, "triggers=%d fastest_ms=%lf", &answer.triggers, &answer.fastestMs) != 2) {
    why = "the peer did not answer";
    return std::nullopt;
  }
  answer.reply = line;
  if (answer.reply.find("ERR:") != std::string::npos) {
    why = "the peer matched nothing";
    return std::nullopt;
  }
  return answer;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// x_peer: the fastest answer over the peer's fastest answer to the phrase.
void BM_AnswerKnownKey(benchmark::State& state) {
  Program& p = program(baseOf(state), keptOf(state));
  p.restoreFiles();
  const std::string phrase = p.knownPhrase();
  bench::Runs runs;
  for (auto _ : state) runs.time([&] { p.answer(phrase); });
  if (p.failed() || p.form().dialogue.BranchLine != p.knownLine())
    state.SkipWithError("the known key did not answer");
  std::string label = labelOf(state);
  state.counters["fastest_ms"] = runs.fastest().wallMs;
  state.counters["line"] = p.knownLine();
  // Once a base: the brain and the phrase are the same with kept files.
  static std::optional<PeerAnswer> peers[2];
  static std::string whyNot[2];
  const std::size_t base = baseOf(state) == Base::kShipped ? 0 : 1;
  if (!peers[base] && whyNot[base].empty()) peers[base] = peerAnswer(p, phrase, whyNot[base]);
  if (peers[base]) {
    state.counters["peer_ms"] = peers[base]->fastestMs;
    state.counters["peer_triggers"] = peers[base]->triggers;
    state.counters["x_peer"] = runs.fastest().wallMs / peers[base]->fastestMs;
  } else {
    label += ", peer left out: " + whyNot[base];
  }
  state.SetLabel(label);
}

// The floor: two atomic saves of the bytes the last answer saved.
double floorMs(const Program& p) {
  const std::string statementAnswers = lormika::readWholeFile(p.file("W2.Dat")).value();
  const std::string words = lormika::readWholeFile(p.file("Words.Dat")).value();
  return bench::timeOf([&] {
           if (!lormika::replaceFile(p.file("W2.Floor"), statementAnswers) ||
               !lormika::replaceFile(p.file("Words.Floor"), words))
             std::abort();
         })
      .wallMs;
}

// x_floor: the median, over pairs, of an answer over the floor timed beside
// it. The disk's flushes vary by tens of milliseconds from one moment to
// the next, so each pair's two halves run back to back, in turn answer
// first and floor first, and the median ratio stands for them all. The
// first answer, which loads what later answers keep, is left out.
void BM_AnswerAndLearnStatement(benchmark::State& state) {
  Program& p = program(baseOf(state), keptOf(state));
  p.restoreFiles();
  const int before = static_cast<int>(p.lines().size());
  const std::string previous = keyOf(p.lines()[static_cast<std::size_t>(p.knownLine())]);
  auto learnOne = [&] {
    // The previous answer is a key of the file: learning adds to its line.
    p.form().dialogue.PreviousReply = previous;
    const std::string phrase = w("Бвгд жзкл ") + std::to_string(p.nextStatement()) + ".";
    return bench::timeOf([&] { p.answer(phrase); }).wallMs;
  };
  learnOne();
  int learned = 1;
  std::vector<double> answers;
  std::vector<double> floors;
  std::vector<double> ratios;
  for (auto _ : state) {
    state.PauseTiming();
    const bool floorFirst = learned % 2 == 0;
    const double floorBefore = floorFirst ? floorMs(p) : 0;
    state.ResumeTiming();
    const double answer = learnOne();
    ++learned;
    state.PauseTiming();
    const double floor = floorFirst ? floorBefore : floorMs(p);
    answers.push_back(answer);
    floors.push_back(floor);
    ratios.push_back(answer / floor);
    state.ResumeTiming();
  }
  LineBuffer words;
  words.loadFile(p.file("Words.Dat"), "Base\\Words.Dat");
  if (p.failed() || words.count() != before + learned ||
      !words.line(p.knownLine()).starts_with(previous + "^"))
    state.SkipWithError("the statement was not learned");
  p.restoreFiles();
  state.SetLabel(labelOf(state));
  state.counters["median_ms"] = median(answers);
  state.counters["floor_ms"] = median(floors);
  state.counters["x_floor"] = median(ratios);
}

// What a program alone pays for taking turns at its files with others in
// its folder: the lock each answer takes and gives back, beside the answers
// above.
void BM_KeptFilesLock(benchmark::State& state) {
  const lormika::WorkingFolder folder(program(Base::kShipped, true).root());
  for (auto _ : state) {
    const lormika::KeptFilesLock kept(folder);
    if (!kept.held()) state.SkipWithError("the lock was not taken");
  }
}

void bases(benchmark::internal::Benchmark* b) {
  for (int base : {0, 1}) {
    for (int kept : {0, 1}) b->Args({base, kept});
  }
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_AnswerKnownKey)->Apply(bases);
// Enough pairs that the median ratio holds still from run to run.
BENCHMARK(BM_AnswerAndLearnStatement)->Apply(bases)->MinTime(3);
BENCHMARK(BM_KeptFilesLock)->Unit(benchmark::kMicrosecond);

}  // namespace
