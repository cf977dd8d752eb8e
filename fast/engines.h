#pragma once
// The accelerator a platform owns and gives to the loads from its working
// folder and to the reply's scans: lines split and RTF text decoded with
// the widest vector instructions the processor has, and large jobs run in
// parts at once on a few threads, started on the first job that wants
// them and ended with the object. The settings force the plain code and a
// number of parts, so that the tests run every path on any machine.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "base/accelerator.h"
#include "fast/line_split.h"
#include "fast/writer_text.h"

namespace lormika::fast {

class Workers;

struct Settings {
  // False: the plain code of base/ in every part, as on a processor
  // without them.
  bool vectorInstructions = true;
  // How many parts a run takes at once; 0 for one per processor, up to
  // four, beyond which memory rather than processors sets the pace.
  std::size_t parts = 0;
};

class Engines final : public Accelerator {
 public:
  explicit Engines(Settings settings = {});
  ~Engines() override;

  // The parts of the settings, fewer when not all threads could be
  // started, and 1 in a child process forked from this one.
  std::size_t parts() const override;
  void runInParts(std::size_t parts, const std::function<void(std::size_t)>& part) const override;
  void splitLines(std::string_view text, std::vector<std::string_view>& lines) const override;
  void decodeWriterText(rtf::TextCursor& cursor, const char* end,
                        std::vector<std::string_view>& lines) const override;

 private:
  Workers& workers() const;

  const std::size_t parts_;
  const LineScans lineScans_;
  const WriterTextDecode vectorDecoder_;  // nullptr: the plain one
  mutable std::once_flag workersStarted_;
  mutable std::unique_ptr<Workers> workers_;
};

}  // namespace lormika::fast
