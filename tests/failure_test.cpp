#include "base/failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "tests/support/text.h"

namespace lormika {
namespace {

using test::cp;

// A file's message names the file and, when the system said why in a way
// the user can act on, the reason after a colon.
TEST(FailureTest, FileMessagesSayWhyWhenTheReasonIsKnown) {
  static const struct Case {
    int error;
    const char* opening;
    const char* creating;
  } cases[] = {
      {EACCES, "Не удаётся открыть файл Base/Log.Tarvel: нет доступа",
       "Не удаётся создать файл Base/Log.Tarvel: нет доступа"},
      {ENOSPC, "Не удаётся открыть файл Base/Log.Tarvel: нет места на диске",
       "Не удаётся создать файл Base/Log.Tarvel: нет места на диске"},
      {ELOOP, "Не удаётся открыть файл Base/Log.Tarvel: символические ссылки идут по кругу",
       "Не удаётся создать файл Base/Log.Tarvel: символические ссылки идут по кругу"},
      // Nothing the user could act on: the fixed message alone.
      {EPROTO, "Не удаётся открыть файл Base/Log.Tarvel", "Не удаётся создать файл Base/Log.Tarvel"},
      {0, "Не удаётся открыть файл Base/Log.Tarvel", "Не удаётся создать файл Base/Log.Tarvel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const std::error_code reason =
        c.error == 0 ? std::error_code() : std::error_code(c.error, std::generic_category());
    EXPECT_EQ(test::Cp1251(cannotOpenFile("Base/Log.Tarvel", reason).message()), test::Cp1251(cp(c.opening)));
    EXPECT_EQ(test::Cp1251(cannotCreateFile("Base/Log.Tarvel", reason).message()),
              test::Cp1251(cp(c.creating)));
  }
}

TEST(FailureTest, MessageKeepsAQuotedNulAndWhatFollows) {
  const std::string value("1\0002", 3);
  EXPECT_EQ(test::Cp1251(notAValidInteger(value).message()),
            test::Cp1251(cp("Значение «") + value + cp("» не является целым числом")));
}

}  // namespace
}  // namespace lormika
