// The chat engine as a process whose saves cannot succeed: a file-size limit
// (a disk that fills during the write), with its signal ignored or not, or a
// read-only Base folder. Each save
// reports that it cannot create the file and why, leaves the old file whole and leaves no
// temporary file behind, and the program goes on answering.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/chat_process.h"
#include "tests/support/test_platform.h"

namespace lormika::test {
namespace {

// Far below the size of any file the program saves: the write starts, then
// fails part-way, as on a disk that fills up.
bool limitFileSize() {
  const rlimit limit{100, 100};
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// The limit's signal ignored before the program starts, as a shell may.
bool limitFileSizeSignalIgnored() {
  std::signal(SIGXFSZ, SIG_IGN);
  return limitFileSize();
}

// The signal as a login shell leaves it, so that the program must see to
// it itself (ulimit -f).
bool limitFileSizeSignalDefault() {
  std::signal(SIGXFSZ, SIG_DFL);
  return limitFileSize();
}

bool writeProcFile(const char* name, const std::string& text) {
  const int fd = ::open(name, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// A mount namespace of its own, entered through a user namespace when this
// user may not make one directly.
bool enterMountNamespace() {
  if (::unshare(CLONE_NEWNS) == 0) return true;
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  return writeProcFile("/proc/self/setgroups", "deny") &&
         writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// Base mounted read-only over itself, seen by this process alone. Permission
// bits would not stop root; a read-only mount stops everyone.
bool mountBaseReadOnly() {
  if (!enterMountNamespace()) return false;
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (::mount("Base", "Base", nullptr, MS_BIND, nullptr) != 0) return false;
  // A remount in a user namespace must keep the flags it cannot drop.
  struct statvfs info {};
  if (::statvfs("Base", &info) != 0) return false;
  unsigned long flags = MS_REMOUNT | MS_BIND | MS_RDONLY;
  if (info.f_flag & ST_NOSUID) flags |= MS_NOSUID;
  if (info.f_flag & ST_NODEV) flags |= MS_NODEV;
  if (info.f_flag & ST_NOEXEC) flags |= MS_NOEXEC;
  if (info.f_flag & ST_NOATIME) flags |= MS_NOATIME;
  if (info.f_flag & ST_NODIRATIME) flags |= MS_NODIRATIME;
  if (info.f_flag & ST_RELATIME) flags |= MS_RELATIME;
  return ::mount(nullptr, "Base", nullptr, flags, nullptr) == 0;
}

struct SavesFail {
  const char* name;
  bool (*prepare)();
  // What a failed save says why.
  const char* reason;
};
void PrintTo(const SavesFail& saves, std::ostream* out) { *out << saves.name; }

class FullDiskTest : public ChatFixture, public ::testing::WithParamInterface<SavesFail> {
 protected:
  std::map<std::filesystem::path, std::string> baseFiles() {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(platform.root() / "Base"))
      files[entry.path()] = readWholeFile(entry.path()).value_or("<cannot be read>");
    return files;
  }
};

TEST_P(FullDiskTest, EverySaveReportsItKeepsTheOldFileAndTheProgramAnswersOn) {
  platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Привет!;"});
  for (const char* file : {"Povtor.Dat", "X.Dat", "BigString.Dat", "AI.dat", "Collection.Dat"})
    platform.writeLines(std::string("Base\\") + file, {"Ответ."});
  platform.writeLines("Base\\W1.Dat", {"Вопрос?", "Что это?"});
  platform.writeLines("Base\\W2.Dat", {"Понятно."});
  platform.writeLines("Base\\Log.Tarvel", {"log"});
  const auto before = baseFiles();

  ChatProcess chat(platform.root(), GetParam().prepare);
  // Not learned (the run's first answer); learned (the answer file's save
  // fails); already an answer, so only its key is learned (the knowledge
  // base's save fails); an insult, whose collection save fails; a known key,
  // which saves nothing.
  for (const char* phrase : {"Слово один", "Слово два", "Что это?", "Ты дура", "Привет"}) chat.say(phrase);
  // At the end of its input the chat exits, saving the dialogue log.
  chat.closeInput();
  const int status = chat.wait();
  if (WIFEXITED(status) && WEXITSTATUS(status) == ChatProcess::kPrepareFailed)
    GTEST_SKIP() << GetParam().name << " cannot be set up here";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

  const std::string reason = std::string(GetParam().reason) + ".";
  EXPECT_EQ(chat.errors(), (std::vector<std::string>{"Не удаётся создать файл Base/W2.Dat: " + reason,
                                                     "Не удаётся создать файл Base/Words.Dat: " + reason,
                                                     "Не удаётся создать файл Base/Collection.Dat: " + reason,
                                                     "Не удаётся создать файл Base/Log.Tarvel: " + reason}));
  const auto lines = chat.lines();
  auto printed = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  for (const char* phrase : {"Слово один.", "Слово два.", "Что это?", "Ты дура.", "Привет."})
    EXPECT_TRUE(printed(std::string("USER:     ") + phrase)) << phrase;
  EXPECT_TRUE(printed("CPU:     Понятно.")) << "the first phrase is answered";
  EXPECT_TRUE(printed("CPU:     Привет!")) << "the last phrase is answered after the failed saves";
  EXPECT_EQ(baseFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FullDiskTest,
    ::testing::Values(SavesFail{"FileSizeLimit", limitFileSizeSignalIgnored, "файл слишком велик"},
                      SavesFail{"FileSizeLimitWithItsSignal", limitFileSizeSignalDefault,
                                "файл слишком велик"},
                      SavesFail{"ReadOnlyBase", mountBaseReadOnly, "диск только для чтения"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lormika::test
