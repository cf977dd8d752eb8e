#pragma once
// The reply engine's decisions, apart from the window that shows them: what
// kind of phrase was said, which line of the knowledge base answers it and
// where that leaves the dialogue's branch, and what learning adds to the
// knowledge base for a phrase nothing answered. Each function works on the
// lines it is given and the dialogue state; none reads or writes a file,
// so that the window (reply.cpp), the command-line chat and the tests reach
// the same choice by the same path.
//
// One phrase, in the window's order (SpeakClick):
//   isRepetition        answered from Base\Povtor.Dat
//   isInsult            answered from Base\X.Dat, and collected
//   isFiltered          sets FilterHit: never learned
//   getsLengthAnswer    answered from Base\BigString.Dat
//   answerFromKnowledge a line of Base\Words.Dat, or nothing when no key
//                       matched; then drawFallBackAnswer from fallBackFile,
//                       and learning (learnedAnswerFile, holdsAnswer,
//                       addLearnedKeyLine) unless FilterHit
// and after the answer, remarkMayFollow and drawRemark for T9.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/accelerator.h"
#include "base/line_buffer.h"
#include "base/random.h"
#include "chat/phrase_matching.h"
#include "chat/typo_mend.h"

namespace lormika::chat {

// What the engine keeps between phrases, under the names the behaviour is
// told in. It lives as long as the window; a new dialogue keeps it.
struct DialogueState {
  std::string CurrentPhrase;  // the phrase being answered, normalised
  std::string ReplyText;      // what the program says next
  std::string PreviousReply;  // its last answer, which learning may extend
  int BranchDepth = 0;        // the branch level the next phrase is tried at; 0: none
  int BranchLine = 0;         // the knowledge-base line answered last
  bool FilterHit = false;     // the phrase holds a word of Filter_nr: it is not learned

  // What was said lately, so that it is not said again while something else
  // can be: the answer each key gave last (its line's text before the "^",
  // underscores included), the last answers of each fall-back file, and the
  // remarks of this run's round, in the order said.
  std::map<std::string, std::string, std::less<>> lastAnswerOfKey;
  std::deque<std::string> lastQuestionAnswers;
  std::deque<std::string> lastStatementAnswers;
  std::vector<std::string> remarksSaid;
};

// The phrase said again: the user's previous phrase, case aside.
bool isRepetition(const UpperPhrase& phrase, std::string_view previousPhrase);

// Some insult word of `cenzura` (its lines 1 .. count-1) is in the phrase.
bool isInsult(const UpperPhrase& phrase, const LineBuffer& cenzura);

// Some word of `filter` (its lines 1 .. count-1) is in the phrase.
bool isFiltered(const UpperPhrase& phrase, const LineBuffer& filter);

// A phrase longer than 110 characters gets an answer about its length when
// the length draw (1 .. 6) is 1, 3, 4 or 5: two times in three.
bool getsLengthAnswer(std::string_view phrase, int lengthDraw);

// The knowledge-base line that answered and the answer it gave.
struct KnowledgeAnswer {
  int line = 0;
  std::string text;
  // Answered in the main passes, not as a follow-up in a branch: only then
  // does the farewell mark count.
  bool mainPasses = false;
  // A main line that ends with the farewell mark "@": the closing
  // animation follows the answer.
  bool farewell = false;
  // Matched only once misspelt words of the phrase were corrected.
  bool mended = false;
};

// What the second chance for misspelt words needs (typo_mend.h): the key
// words of the knowledge base, brought up to date where they are used, a
// spelling dictionary and the names a user may go by, either of which may
// be null.
struct SpellingAid {
  KeyWords& keyWords;
  const SpellingDictionary* dictionary;
  const PersonNames* names = nullptr;
};

// The answer of the knowledge base `words` (Base\Words.Dat, line 0 its
// header) to the phrase, and the branch state it leaves. While BranchDepth
// is above 0 the lines after BranchLine with exactly BranchDepth
// underscores are tried first, up to the end of the branch block, which
// sets BranchDepth to 0; then the main passes over every line: the first
// whose whole key occurs, or else the first whose key occurs word by word
// (keyOccurs and wordsOccurInOrder, phrase_matching.h, read keys as words).
// A match sets BranchDepth one deeper and BranchLine to the line; the
// answer is one of the line's, drawn by `random`, other than the one its
// key gave last while it has another.
//
// When no key matched and `spelling` is given, the main passes try once
// more with each misspelt word corrected. Nothing when no key matched even
// then: this is the one place where a phrase is found to fall through to
// the fall-back answers, so whatever else may still answer it before that
// belongs here.
std::optional<KnowledgeAnswer> answerFromKnowledge(const LineBuffer& words, const UpperPhrase& phrase,
                                                   DialogueState& state, Random& random,
                                                   const Accelerator& accelerator,
                                                   const SpellingAid* spelling = nullptr);

// The file of fall-back answers for a phrase that matched no key:
// Base\W1.Dat for a question, Base\W2.Dat otherwise.
std::string_view fallBackFile(std::string_view phrase);

// How many of its last answers a fall-back file does not give again while
// it has others.
inline constexpr std::size_t kFallBackAnswersKept = 10;

// A line of the fall-back file `file`, read into `answers`, drawn by
// `random` among its lines other than its last kFallBackAnswersKept
// answers, while there are others; empty for an empty file.
std::string drawFallBackAnswer(const LineBuffer& answers, std::string_view file, DialogueState& state,
                               Random& random);

// Whether the delayed remark that the remark draw chose may follow the
// answer: not after an answer that asks something, whose reply it would
// stand in front of, nor after the first answer of a dialogue, which the
// user has hardly read.
bool remarkMayFollow(std::string_view answer, bool firstAnswerOfDialogue);

// A remark of `remarks` (Base\AI.dat: lines 1 .. count-1), drawn by `random`
// among those not yet said in this run while there are any, and never the
// one said last while there is another; empty when the file has no line
// after line 0.
std::string drawRemark(const LineBuffer& remarks, DialogueState& state, Random& random);

// The answer file a learned phrase joins: Base\W1.Dat when the program's
// previous answer asked something, Base\W2.Dat otherwise; empty when there
// was no previous answer, which the phrase could not answer.
std::string_view learnedAnswerFile(std::string_view previousReply);

// True when some line of the answer file holds the phrase exactly: it is
// not added again.
bool holdsAnswer(const LineBuffer& answers, std::string_view phrase);

// Learning's change to the knowledge base `words` for the unmatched
// phrase: the key line Upper(phrase) "^" appended, after a header line
// when the file has none. Nothing changes, and nothing is returned, when a
// line has that key already or the key would occur in nearly every phrase.
// Returns the line whose key is Upper(previousReply), which is to get the
// phrase as one more answer where it stands, the new line among them; 0
// for none.
std::optional<int> addLearnedKeyLine(LineBuffer& words, std::string_view phrase,
                                     std::string_view previousReply);

}  // namespace lormika::chat
