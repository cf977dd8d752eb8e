#pragma once
// A failure of a handler step: an exception carrying the message the user sees
// in the error box (Windows-1251). One that ends a handler is shown by the
// handler dispatch of ui/Application; a handler that goes on after a failure
// shows it itself, or goes without a file it can do without; the
// command-line tool prints it.

#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace lormika {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message: what() ends at a NUL that a quoted value may hold.
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// The program's messages, with the file's path as the system writes it
// (WorkingFolder::shownPath) or the value as the program read it. A file's
// message ends in the reason when the system gave one the user can act on
// ("Не удаётся открыть файл Base/Log.Tarvel: нет доступа").
Failure cannotOpenFile(std::string_view path, std::error_code reason = {});
Failure cannotCreateFile(std::string_view path, std::error_code reason = {});
// The current folder, where the programs work, is gone or cannot be read.
Failure cannotOpenWorkingFolder(std::error_code reason);
Failure listIndexOutOfBounds(long long index);
Failure notAValidInteger(std::string_view value);

// The reason of a failed file operation in the user's words, lower case;
// empty for none or one that says nothing to the user.
std::string reasonText(std::error_code reason);

}  // namespace lormika
