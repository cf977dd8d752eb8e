/*
 * Runs the chat as a child process on three pipes and gathers what it prints. readSome() does all
 * the reading: waitForLines(), wait() and kill() loop over it while it appends to out_ and err_. A
 * descriptor of -1 marks a stream that has ended. Call closeInput() before wait(), or a chat still
 * waiting for a phrase is taken as hung and killed.
 */
#include "tests/support/chat_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace lormika::test {

namespace {

void closeIfOpen(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

ChatProcess::ChatProcess(const std::filesystem::path& folder, const std::function<bool()>& prepare) {
  // A child that dies before reading its input must not kill the test.
  std::signal(SIGPIPE, SIG_IGN);
  int toChild[2], fromChild[2], errorsFromChild[2];
  // The child's spare copies of the pipe ends close at exec, while the dup2 copies on 0, 1 and 2
  // stay open. Otherwise the child would hold the write end of its own input and never see it end.
  if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0 ||
      ::pipe2(errorsFromChild, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    ::dup2(toChild[0], 0);
    ::dup2(fromChild[1], 1);
    ::dup2(errorsFromChild[1], 2);
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    // Runs after chdir, so relative paths in it start from the folder.
    if (prepare && !prepare()) ::_exit(kPrepareFailed);
    ::execl(LORMIKA_KB, LORMIKA_KB, "chat", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  ::close(errorsFromChild[1]);
  in_ = toChild[1];
  outFd_ = fromChild[0];
  errFd_ = errorsFromChild[0];
}

ChatProcess::~ChatProcess() {
  closeIfOpen(in_);
  kill();
  closeIfOpen(outFd_);
  closeIfOpen(errFd_);
}

void ChatProcess::say(std::string_view utf8) {
  std::string line(utf8);
  line += '\n';
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t written = ::write(in_, rest.data(), rest.size());
    if (written <= 0) return;  // the child is gone; its output tells the rest
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

void ChatProcess::closeInput() { closeIfOpen(in_); }

bool ChatProcess::readSome() {
  // poll skips a descriptor of -1 and leaves its revents 0, so one ended stream does not disturb
  // the other.
  pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
  if (outFd_ < 0 && errFd_ < 0) return false;
  if (::poll(fds, 2, kSilenceLimitMs) <= 0) return false;
  int* descriptors[2] = {&outFd_, &errFd_};
  std::string* texts[2] = {&out_, &err_};
  for (int i = 0; i < 2; ++i) {
    // Any event counts, not just POLLIN: a hang-up with no data left must reach read, which then
    // returns 0 and closes the stream.
    if (fds[i].revents == 0) continue;
    char buffer[65536];
    const ssize_t n = ::read(*descriptors[i], buffer, sizeof buffer);
    if (n <= 0) {
      closeIfOpen(*descriptors[i]);
    } else {
      texts[i]->append(buffer, static_cast<std::size_t>(n));
    }
  }
  return true;
}

// True may also come with fewer lines, when the output ended, so the caller still has to look at
// lines().
bool ChatProcess::waitForLines(std::size_t count) {
  while (lines().size() < count) {
    if (outFd_ < 0) return true;  // the output ended first
    if (!readSome()) return false;
  }
  return true;
}

// Reads both streams to their end before waitpid, since a child blocked on a full pipe would never
// exit. Later calls return the stored status.
int ChatProcess::wait() {
  while (outFd_ >= 0 || errFd_ >= 0) {
    if (readSome()) continue;
    // Silent for that long: it hangs, and the status shows the kill.
    kill();
    return status_;
  }
  if (pid_ > 0) {
    ::waitpid(pid_, &status_, 0);
    pid_ = -1;
  }
  return status_;
}

void ChatProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status_, 0);
  pid_ = -1;
  // What the child wrote before it died is still in the pipes.
  while (outFd_ >= 0 || errFd_ >= 0) {
    if (!readSome()) break;
  }
}

// An unfinished last line is left out until its newline arrives: "a\nb" gives only "a".
std::vector<std::string> ChatProcess::completeLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

}  // namespace lormika::test
