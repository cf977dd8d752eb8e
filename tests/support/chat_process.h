#pragma once
// `lormika-kb chat` as a child process in a working folder, driven through
// pipes: phrases go to its standard input, and the dialogue-log lines it
// prints and the error boxes it reports (its standard error) are read back.
// For tests of what the real engine does to its files when its process is
// killed, runs out of room or meets bad files.
//
// Nothing here measures time. A read gives up only when the child has
// printed nothing for a long while (kSilenceLimitMs), which means it hangs.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lormika::test {

class ChatProcess {
 public:
  // The exit status of a child whose `prepare` step failed.
  static constexpr int kPrepareFailed = 77;
  static constexpr int kSilenceLimitMs = 60'000;

  // Starts the chat in `folder`. `prepare`, when given, runs in the child
  // before the program does (resource limits, mounts); when it returns false
  // the child exits with kPrepareFailed.
  explicit ChatProcess(const std::filesystem::path& folder, const std::function<bool()>& prepare = {});
  ChatProcess(const ChatProcess&) = delete;
  ChatProcess& operator=(const ChatProcess&) = delete;
  // Kills the child if it still runs.
  ~ChatProcess();

  // Sends one phrase, a line of UTF-8.
  void say(std::string_view utf8);
  // Ends the input: the chat then writes its log block and exits.
  void closeInput();

  // Reads until at least `count` complete lines are printed or the output
  // ends. False when the child fell silent for kSilenceLimitMs before that.
  bool waitForLines(std::size_t count);
  // Reads everything until the child ends and returns its wait status; a
  // child silent for kSilenceLimitMs is killed.
  int wait();
  void kill();

  // The complete lines printed so far, and the error lines, as UTF-8.
  std::vector<std::string> lines() const { return completeLines(out_); }
  std::vector<std::string> errors() const { return completeLines(err_); }

 private:
  static std::vector<std::string> completeLines(const std::string& text);
  // One poll of both outputs; false on silence or when both have ended.
  bool readSome();

  pid_t pid_ = -1;
  int status_ = 0;
  int in_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
  std::string out_;
  std::string err_;
};

}  // namespace lormika::test
