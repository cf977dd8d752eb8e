// Load and save of a knowledge base of 100,000 records (about 5 MB of
// Windows-1251 text), each beside its baseline: reading the file's bytes
// into memory (for RTF, the RTF file's bytes), and writing the same bytes
// without the RTF step. The fsync of an atomic save is measured on its own,
// since it is the disk's cost.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/accelerator.h"
#include "base/cp1251.h"
#include "base/file_io.h"
#include "base/line_buffer.h"
#include "base/rtf.h"
#include "bench/knowledge_base.h"
#include "bench/stopwatch.h"
#include "fast/engines.h"

namespace {

namespace fs = std::filesystem;
using lormika::LineBuffer;
namespace bench = lormika::bench;

struct Files {
  // 100,000 lines with the header.
  Files() : lines(bench::madeUpKnowledgeBase(99'999, 0)) {
    folder = fs::temp_directory_path() / ("line_buffer_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const std::string& line : lines) plainBytes += line + "\r\n";
    rtfBytes = lormika::writeRtf(lines);
    writeBytes(plain(), plainBytes);
    writeBytes(rtf(), rtfBytes);
  }
  ~Files() { fs::remove_all(folder); }

  fs::path plain() const { return folder / "Plain.Dat"; }
  fs::path rtf() const { return folder / "Rtf.Dat"; }
  fs::path output() const { return folder / "Out.Dat"; }

  // Truncates and writes without fsync: what a save costs apart from the disk.
  static void writeBytes(const fs::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) std::abort();
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd, bytes.data(), bytes.size());
      if (written <= 0) std::abort();
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(fd);
  }

  std::vector<std::string> lines;
  std::string plainBytes;
  std::string rtfBytes;
  fs::path folder;
};

const Files& files() {
  static const Files instance;
  return instance;
}

// Reading the file's bytes into memory: the baseline of a load.
double fastestReadMs(const fs::path& file) {
  return bench::fastestOf(20, [&] { benchmark::DoNotOptimize(lormika::readWholeFile(file)); }).wallMs;
}

void readBytes(benchmark::State& state, const fs::path& file, std::size_t size) {
  for (auto _ : state) benchmark::DoNotOptimize(lormika::readWholeFile(file));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// reuse:1 loads again into one buffer, as the program's working buffer
// is; reuse:0 loads into a new buffer each time. fast:1 takes the lines
// apart with the accelerator the program's platform owns, fast:0 the plain
// way. x_read is the fastest load over the fastest read of the same file,
// both in this run.
void load(benchmark::State& state, const fs::path& file, std::size_t size) {
  const double readMs = fastestReadMs(file);
  const bool reuse = state.range(0) == 1;
  const lormika::fast::Engines engines;
  const lormika::Accelerator plain;
  const lormika::Accelerator& accelerator = state.range(1) == 1 ? engines : plain;
  LineBuffer kept;
  bench::Runs runs;
  int count = 0;
  for (auto _ : state) {
    LineBuffer fresh;
    LineBuffer& buffer = reuse ? kept : fresh;
    runs.time([&] { buffer.loadFile(file, "Base\\Words.Dat", &accelerator); });
    count = buffer.count();
  }
  if (count != 100'000) state.SkipWithError("wrong line count");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["read_ms"] = readMs;
  state.counters["fastest_ms"] = runs.fastest().wallMs;
  state.counters["x_read"] = runs.fastest().wallMs / readMs;
}

void BM_ReadPlainBytes(benchmark::State& state) {
  readBytes(state, files().plain(), files().plainBytes.size());
}
void BM_LoadPlain(benchmark::State& state) { load(state, files().plain(), files().plainBytes.size()); }
void BM_ReadRtfBytes(benchmark::State& state) { readBytes(state, files().rtf(), files().rtfBytes.size()); }
void BM_LoadRtf(benchmark::State& state) { load(state, files().rtf(), files().rtfBytes.size()); }

void BM_WriteRtfBytes(benchmark::State& state) {
  for (auto _ : state) Files::writeBytes(files().output(), files().rtfBytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files().rtfBytes.size()));
}

// A save as LineBuffer makes it, into the room of the buffer's previous
// text, but written without fsync. x_write is the fastest such save over
// the fastest plain write of the same bytes, both in this run.
void BM_SaveRtfWithoutFsync(benchmark::State& state) {
  const double writeMs =
      bench::fastestOf(20, [] { Files::writeBytes(files().output(), files().rtfBytes); }).wallMs;
  const std::vector<std::string_view> lines(files().lines.begin(), files().lines.end());
  std::string room = files().plainBytes;
  bench::Runs runs;
  for (auto _ : state) {
    runs.time([&] {
      lormika::writeRtf(lines, room);
      Files::writeBytes(files().output(), room);
    });
  }
  if (room != files().rtfBytes) state.SkipWithError("a different document");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files().rtfBytes.size()));
  state.counters["write_ms"] = writeMs;
  state.counters["fastest_ms"] = runs.fastest().wallMs;
  state.counters["x_write"] = runs.fastest().wallMs / writeMs;
}

// The real save: atomic, flushed to disk. flush_ms is its mean time spent
// waiting, which is the disk's.
void BM_SaveAtomicWithFsync(benchmark::State& state) {
  LineBuffer buffer;
  buffer.assign(files().lines);
  bench::Runs runs;
  for (auto _ : state) runs.time([&] { buffer.saveFile(files().output(), "Base\\Words.Dat"); });
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files().rtfBytes.size()));
  state.counters["flush_ms"] = runs.meanWaitMs();
}

BENCHMARK(BM_ReadPlainBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPlain)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"reuse", "fast"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRtfBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRtf)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"reuse", "fast"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRtfBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRtfWithoutFsync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAtomicWithFsync)->Unit(benchmark::kMillisecond);

}  // namespace
