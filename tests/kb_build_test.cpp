// lormika-kb build: knowledge-base sources expanded into a Words.Dat, and
// each fault named by its source file and line with nothing written.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "base/cp1251.h"
#include "base/file_io.h"
#include "tests/support/temporary_folder.h"
#include "tools/kb_commands.h"

namespace lormika::test {
namespace {

using Files = std::map<std::string, std::string>;

// Runs the command inside the test process, with string streams for its input and output. Sources
// and result share one temporary folder per test, so nothing carries over between tests, though
// files do stay from one build to the next within a test.
class KbBuildTest : public ::testing::Test {
 protected:
  // Replaces the files it is given and leaves others in the folder alone. Binary mode keeps the
  // line ends exactly as the test spells them.
  void write(const Files& files) {
    for (const auto& [name, text] : files) std::ofstream(folder_.path() / name, std::ios::binary) << text;
  }

  struct Run {
    int status;
    std::string err;
  };

  Run build() {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = tools::runKb({"build", index().string(), output().string()}, {in, out, err});
    return {status, err.str()};
  }

  // The built file as UTF-8, or "(none)".
  std::string built() const {
    // The sources are UTF-8 but the built file is in code page 1251, so it is converted back to
    // compare with the literals here.
    const auto bytes = readWholeFile(output());
    return bytes ? cp1251ToUtf8(*bytes) : "(none)";
  }

  std::filesystem::path index() const { return folder_.path() / "index.txt"; }
  std::filesystem::path output() const { return folder_.path() / "Base" / "Words.Dat"; }

 private:
  TemporaryFolder folder_;
};

// A block's line lands at the depth of its use plus its own depth less one. Used at depth 3,
// как-дела puts ХОРОШО at 3 + 1 - 1 = 3 and its nested use of почему at 3 + 2 - 1 = 4, hence
// "____ПОЧЕМУ". Both blocks are used before the line that defines them, so definitions may come
// later, even in another file.
TEST_F(KbBuildTest, ExpandsBlocksAtTheirUsesDepthAndSharedKeysWithTheirFollowUps) {
  write({{"index.txt", "# order of matching\nheader База.\n\ngreetings.txt\nblocks.txt\n"},
         {"greetings.txt",
          "# greetings first\n"
          "ПРИВЕТ|ЗДРАВСТВУЙ^Привет! Как дела?;\n"
          "_+как-дела\n"
          "_ЧТО^Спрашиваю, как дела.;\n"
          "__ЗАЧЕМ^Интересно.;\n"
          "___+как-дела\n"
          "ПОКА^Пока!;@\n"},
         {"blocks.txt",
          "=как-дела\n"
          "_ХОРОШО|ОТЛИЧНО^Рада!;\n"
          "__+почему\n"
          "\n"
          "=почему\n"
          "_ПОЧЕМУ^Просто так.;\n"}});
  const Run run = build();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Keys joined by "|" become separate lines, each followed by a full copy of the follow-ups. This
  // text therefore stands under ПРИВЕТ and again under ЗДРАВСТВУЙ, and ХОРОШО and ОТЛИЧНО each
  // repeat ПОЧЕМУ inside it.
  const std::string greeting =
      "_ХОРОШО^Рада!;\r\n__ПОЧЕМУ^Просто так.;\r\n_ОТЛИЧНО^Рада!;\r\n__ПОЧЕМУ^Просто так.;\r\n"
      "_ЧТО^Спрашиваю, как дела.;\r\n__ЗАЧЕМ^Интересно.;\r\n"
      "___ХОРОШО^Рада!;\r\n____ПОЧЕМУ^Просто так.;\r\n___ОТЛИЧНО^Рада!;\r\n____ПОЧЕМУ^Просто так.;\r\n";
  EXPECT_EQ(built(), "База.\r\nПРИВЕТ^Привет! Как дела?;\r\n" + greeting +
                         "ЗДРАВСТВУЙ^Привет! Как дела?;\r\n" + greeting + "ПОКА^Пока!;@\r\n");
}

TEST_F(KbBuildTest, NamesEachFaultWithItsFileAndLineAndWritesNothing) {
  static const struct Case {
    const char* name;
    const char* topics;  // topics.txt
    const char* blocks;  // blocks.txt
    const char* fault;
  } cases[] = {
      {"unknown block", "А^а;\n_+нет\n", "", "topics.txt:2: unknown block нет"},
      {"block using itself", "А^а;\n_+б\n", "=б\n_Б^б;\n__+в\n=в\n_В^в;\n__+б\n",
       "blocks.txt:6: block б uses itself: б > в > б"},
      {"line too deep", "А^а;\n__Б^б;\n", "", "topics.txt:2: a line of depth 2 follows one of depth 0"},
      {"topic file starting deep", "_А^а;\n", "", "topics.txt:1: a line of depth 1 follows no line"},
      {"block line too deep", "А^а;\n_+б\n", "=б\n__Б^б;\n", "blocks.txt:2: a line of depth 2 follows one"},
      {"main line in a block", "А^а;\n_+б\n", "=б\nБ^б;\n", "blocks.txt:2: a block's lines are follow-ups"},
      {"use at the top", "+б\n", "=б\n_Б^б;\n", "topics.txt:1: a block is used under a line"},
      {"use with follow-ups", "А^а;\n_+б\n__В^в;\n", "=б\n_Б^б;\n", "topics.txt:3: a block's use takes no"},
      {"no caret", "А^а;\nБ б;\n", "", "topics.txt:2: no \"^\" after the key"},
      {"empty shared key", "А||Б^а;\n", "", "topics.txt:1: empty key"},
      {"block defined twice", "А^а;\n_+б\n", "=б\n_Б^б;\n=б\n_В^в;\n",
       "blocks.txt:3: block б is already defined at"},
      {"bad block name", "А^а;\n", "=два слова\n_Б^б;\n", "blocks.txt:1: a block's name is one word"},
      {"character outside the code page", "А^α-частица;\n", "",
       "topics.txt:1: not valid UTF-8 or a character"},
      {"invalid UTF-8", "А^\xFF;\n", "", "topics.txt:1: not valid UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three files are written for each row, even an empty blocks.txt, or the blocks of the row
    // before would still be defined.
    write({{"index.txt", "header База.\ntopics.txt\nblocks.txt\n"},
           {"topics.txt", c.topics},
           {"blocks.txt", c.blocks}});
    std::filesystem::remove(output());
    const Run run = build();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.fault), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("was not written"), std::string::npos) << run.err;
    EXPECT_EQ(built(), "(none)");
  }
}

TEST_F(KbBuildTest, AMissingSourceOrHeaderIsAFaultAndTheOldFileStays) {
  std::filesystem::create_directories(output().parent_path());
  std::ofstream(output()) << "старый";
  write({{"index.txt", "header База.\nnone.txt\n"}});
  Run run = build();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("index.txt:2: cannot read " + (index().parent_path() / "none.txt").string()),
            std::string::npos)
      << run.err;
  // Compared as raw bytes, since the old text was written as UTF-8 and built() would convert it as
  // if it were code page 1251.
  EXPECT_EQ(readWholeFile(output()), "старый");

  write({{"index.txt", "topics.txt\n"}, {"topics.txt", "А^а;\n"}});
  run = build();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("index.txt:0: no \"header TEXT\" line"), std::string::npos) << run.err;
}

TEST_F(KbBuildTest, AnUnusedBlockIsAWarningAndCrLfSourcesBuildAlike) {
  write({{"index.txt", "header База.\r\ntopics.txt\r\n"}, {"topics.txt", "А^а;\r\n\r\n=б\r\n_Б^б;\r\n"}});
  const Run run = build();
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("topics.txt:3: warning: block б is never used"), std::string::npos) << run.err;
  EXPECT_EQ(built(), "База.\r\nА^а;\r\n");
}

TEST_F(KbBuildTest, CheckOfTheSourcesNamesTheSourceLineOfEachProblem) {
  write({{"index.txt", "header База.\ntopics.txt\nblocks.txt\n"},
         {"topics.txt", "АЯ^а;\n_+нет\nБЯ^Как дела?;\n"},
         {"blocks.txt", "# replies\n=нет\n_НЕТ^Жаль.;\n_НЕТ ЛЮБИМ^Бывает.;\n"},
         {"words.txt", "нет\n"}});
  std::istringstream in;
  std::ostringstream out, err;
  const int status =
      tools::runKb({"check", "--sources", index().string(), (index().parent_path() / "words.txt").string()},
                   {in, out, err});
  EXPECT_EQ(status, 0) << err.str();
  const std::string blocks = (index().parent_path() / "blocks.txt").string();
  const std::string topics = (index().parent_path() / "topics.txt").string();
  // Each warning gives the source line first and the built line in brackets. Built lines count
  // from 0 at the header: АЯ is 1, НЕТ 2, НЕТ ЛЮБИМ 3 and БЯ 4. Warnings follow that order, so
  // blocks.txt comes before topics.txt although the index lists it later. They go to the standard
  // output, unlike those of a build, and leave the status at 0.
  EXPECT_EQ(out.str(), blocks +
                           ":4 (line 3): warning: no phrase reaches the key \"НЕТ ЛЮБИМ\": line 2 (\"НЕТ\") "
                           "takes every phrase that holds it\n" +
                           topics +
                           ":3 (line 4): warning: answer \"Как дела?\" asks the user, but no line of depth 1 "
                           "follows in its branch block for the reply\n"
                           "errors: 0, warnings: 2\n");
}

}  // namespace
}  // namespace lormika::test
