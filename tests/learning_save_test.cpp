#include "chat/learning_save.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/rtf.h"
#include "tests/support/test_platform.h"
#include "tests/support/text.h"

namespace lormika::chat {
namespace {

using Lines = std::vector<std::string>;
using test::cp;
using test::utf;

// Saves past `bytes` fail for the scope, as on a full disk. Only the soft
// limit is lowered, so it can be raised again.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    const rlimit limit{bytes, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  void (*signal_)(int);
  rlimit saved_{};
};

std::vector<std::string> cp1251(const Lines& utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) lines.push_back(cp(line));
  return lines;
}

// One write for the key line and the answer; a disk with room for the key
// line alone gets that, as if the two had been saved one after the other
// and the second had failed; a disk with room for neither keeps the file.
TEST(LearningSave, SavesBothChangesAtOnceOrTheKeyLineAloneWhenThatFails) {
  const Lines old{"заголовок", "КАК ТЕБЯ ЗОВУТ?^Лормика.;", "ДРУГОЕ^Другое.;"};
  Lines keyLineOnly = old;
  keyLineOnly.push_back("ПЕТЯ.^");
  const Lines both{"заголовок", "КАК ТЕБЯ ЗОВУТ?^Лормика.;Петя.;", "ДРУГОЕ^Другое.;", "ПЕТЯ.^"};
  const auto keyLineRoom = static_cast<rlim_t>(writeRtf(cp1251(keyLineOnly)).size());
  const std::string refused = cp("Не удаётся создать файл Base/Words.Dat: файл слишком велик");
  const struct Case {
    const char* name;
    std::optional<rlim_t> room;
    std::string failure;
    Lines file;
    Lines buffer;
  } cases[] = {
      {"room for both", std::nullopt, "", both, both},
      {"room for the key line alone", keyLineRoom, refused, keyLineOnly, both},
      {"room for neither", keyLineRoom - 1, refused, old, keyLineOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestPlatform platform;
    platform.writeLines("Base\\Words.Dat", old);
    LineBuffer words;
    words.assign(cp1251(keyLineOnly));
    std::string failure;
    {
      std::optional<FileSizeLimit> limit;
      if (c.room) limit.emplace(*c.room);
      try {
        saveKeyLineAndAnswer(words, platform.workingFolder(), "Base\\Words.Dat", 1, cp("Петя."));
      } catch (const Failure& f) {
        failure = f.message();
      }
    }
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(platform.readLines("Base\\Words.Dat"), c.file);
    EXPECT_EQ(utf(words.lines()), c.buffer);
  }
}

}  // namespace
}  // namespace lormika::chat
