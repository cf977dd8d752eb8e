/*
 * Builds the messages of failures in Windows-1251. Each maker hands its fixed text to withName,
 * the file ones by way of fileFailure, which adds the words reasonText finds for the system's
 * error code. The makers return the Failure and leave throwing or showing it to the caller.
 */
#include "base/failure.h"

#include <cerrno>

#include "base/cp1251_literal.h"

namespace lormika {
namespace {

// Appending rather than operator+ on a literal: GCC 12 warns falsely
// (-Wrestrict) on the latter.
Failure withName(std::string_view before, std::string_view name, std::string_view after = {}) {
  std::string message(before);
  message += name;
  message += after;
  return Failure(message);
}

// Without words for the reason the colon is dropped too, and the message ends at the path.
Failure fileFailure(std::string_view before, std::string_view path, std::error_code reason) {
  const std::string why = reasonText(reason);
  return withName(before, path, why.empty() ? std::string() : ": " + why);
}

}  // namespace

std::string reasonText(std::error_code reason) {
  // The cases below are errno values; in another category the same number can mean something else,
  // so it gets no words.
  if (reason.category() != std::generic_category() && reason.category() != std::system_category()) return {};
  switch (reason.value()) {
    case EACCES:
    case EPERM:
      return "нет доступа"_cp1251;
    case ENOENT:
      return "нет такого файла или папки"_cp1251;
    case ENOSPC:
    case EDQUOT:
      return "нет места на диске"_cp1251;
    case EFBIG:
      return "файл слишком велик"_cp1251;
    case EROFS:
      return "диск только для чтения"_cp1251;
    case ELOOP:
      return "символические ссылки идут по кругу"_cp1251;
    case EISDIR:
      return "это папка"_cp1251;
    case ENOTDIR:
      return "часть пути — не папка"_cp1251;
    case ENAMETOOLONG:
      return "слишком длинное имя"_cp1251;
    case ENOMEM:
      return "недостаточно памяти"_cp1251;
    case EIO:
      return "ошибка чтения или записи диска"_cp1251;
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов"_cp1251;
    case EBUSY:
    case ETXTBSY:
      return "файл занят"_cp1251;
    default:
      return {};
  }
}

Failure cannotOpenFile(std::string_view path, std::error_code reason) {
  return fileFailure("Не удаётся открыть файл "_cp1251, path, reason);
}

Failure cannotCreateFile(std::string_view path, std::error_code reason) {
  return fileFailure("Не удаётся создать файл "_cp1251, path, reason);
}

Failure cannotOpenWorkingFolder(std::error_code reason) {
  // No path is shown here: ENOENT gives "Не удаётся открыть рабочую папку: нет такого файла или
  // папки".
  return fileFailure("Не удаётся открыть рабочую папку"_cp1251, "", reason);
}

Failure listIndexOutOfBounds(long long index) {
  // An index of -1 ends the message in "(-1)".
  return withName("Индекс списка вне границ ("_cp1251, std::to_string(index), ")");
}

Failure notAValidInteger(std::string_view value) {
  return withName("Значение «"_cp1251, value, "» не является целым числом"_cp1251);
}

}  // namespace lormika
