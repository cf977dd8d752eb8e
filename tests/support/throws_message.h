#pragma once
// EXPECT_THROW_MESSAGE(statement, Exception, message): the statement throws
// an Exception whose what() is the message, byte for byte.
//
//   EXPECT_THROW_MESSAGE(list.load(folder, "Config.ini"), Failure, "Cannot open file Config.ini");
//
// A failure says what was thrown instead; messages show as Windows-1251
// text, the code page of the program's own.

#include <gtest/gtest.h>

#include <exception>
#include <string_view>

#include "tests/support/text.h"

namespace lormika::test {

// The predicate behind EXPECT_THROW_MESSAGE.
template <typename Exception, typename Statement>
::testing::AssertionResult throwsMessage(const char* statementText, const char*, const Statement& statement,
                                         std::string_view message) {
  const auto shown = [](std::string_view text) { return ::testing::PrintToString(Cp1251(text)); };
  try {
    statement();
  } catch (const Exception& thrown) {
    if (thrown.what() == message) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << statementText << "\nthrows the message " << shown(thrown.what())
                                         << "\n       rather than " << shown(message);
  } catch (const std::exception& other) {
    return ::testing::AssertionFailure()
           << statementText << "\nthrows another exception, " << shown(other.what());
  } catch (...) {
    return ::testing::AssertionFailure() << statementText << "\nthrows something that is not an exception";
  }
  return ::testing::AssertionFailure() << statementText << "\nthrows nothing";
}

}  // namespace lormika::test

#define EXPECT_THROW_MESSAGE(statement, Exception, message) \
  EXPECT_PRED_FORMAT2(                                      \
      ::lormika::test::throwsMessage<Exception>, [&] { statement; }, message)
