/*
 * Settles the part count, line scans and decoder once in the constructor, so later calls only
 * dispatch. Threads start on the first call that needs more than one part, and call_once lets
 * concurrent callers share that single start. splitLines passes this object on as the runner, so a
 * large text comes back through parts and runInParts.
 */
#include "fast/engines.h"

#include <algorithm>
#include <thread>

#include "fast/workers.h"

namespace lormika::fast {
namespace {

constexpr std::size_t kMostProcessorParts = 4;

std::size_t partsOf(const Settings& settings) {
  if (settings.parts > 0) return settings.parts;
  // hardware_concurrency may return 0 when the count is unknown; the lower bound makes that 1, so
  // parts_ - 1 cannot wrap around.
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostProcessorParts);
}

}  // namespace

Engines::Engines(Settings settings)
    : parts_(partsOf(settings)),
      lineScans_(lineScans(settings.vectorInstructions)),
      vectorDecoder_(settings.vectorInstructions ? vectorWriterTextDecoder() : nullptr) {}

Engines::~Engines() = default;

Workers& Engines::workers() const {
  std::call_once(workersStarted_, [this] { workers_ = std::make_unique<Workers>(parts_ - 1); });
  return *workers_;
}

std::size_t Engines::parts() const { return parts_ == 1 ? 1 : workers().parts(); }

void Engines::runInParts(std::size_t parts, const std::function<void(std::size_t)>& part) const {
  if (parts == 1) {
    part(0);
  } else {
    workers().run(parts, part);
  }
}

void Engines::splitLines(std::string_view text, std::vector<std::string_view>& lines) const {
  fast::splitLines(text, lineScans_, *this, lines);
}

void Engines::decodeWriterText(rtf::TextCursor& cursor, const char* end,
                               std::vector<std::string_view>& lines) const {
  if (vectorDecoder_ != nullptr) {
    vectorDecoder_(cursor, end, lines);
  } else {
    Accelerator::decodeWriterText(cursor, end, lines);
  }
}

}  // namespace lormika::fast
