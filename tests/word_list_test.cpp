/*
 * Checks that a word list read from a file finds whole words, folding the case of Latin letters
 * alone, and that an unreadable path gives an empty list.
 */
#include "base/word_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temporary_folder.h"

namespace lormika {
namespace {

TEST(WordList, FindsWholeWordsWhateverTheCaseOfTheirLatinLetters) {
  test::TemporaryFolder folder;
  const auto file = folder.path() / "words";
  // Mixes both line endings, an empty line and a last word without a newline. The temporary stream
  // closes with this statement, so the text is on disk before the read.
  std::ofstream(file, std::ios::binary) << "Windows\nI'm\r\nfine\n\ncafé\nzoo";
  const WordList words = WordList::read(file);

  for (const char* word : {"windows", "WINDOWS", "Windows", "i'm", "FINE", "café", "zoo"}) {
    SCOPED_TRACE(word);
    EXPECT_TRUE(words.contains(word));
  }
  // Parts and extensions of words, the empty line and the carriage return are none.
  for (const char* word : {"window", "fines", "", "fine\r", "im", "CAFÉ"}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(words.contains(word));
  }
}

TEST(WordList, AFileThatCannotBeReadHoldsNoWords) {
  test::TemporaryFolder folder;
  EXPECT_TRUE(WordList::read(folder.path() / "missing").empty());
  EXPECT_TRUE(WordList::read(folder.path()).empty());
}

}  // namespace
}  // namespace lormika
