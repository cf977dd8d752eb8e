/*
 * Goes through a knowledge base line by line and collects its problems. For a line, the depth is
 * compared with the line before, then the key is parsed and checked, then the answers, and last
 * whether a question among them can get a reply. The checks that concern keys across the whole
 * base run afterwards in checkKeys(), and a sort merges both sets by line.
 */
#include "tools/kb_check.h"

#include <algorithm>
#include <optional>

#include "base/cp1251.h"
#include "chat/answer_markup.h"
#include "chat/knowledge_line.h"
#include "chat/phrase_matching.h"
#include "tools/kb_key_check.h"
#include "tools/kb_question_check.h"

namespace lormika::tools {

namespace {

// A character that upper-casing changes is a lower-case one; digits and signs stay as they are and
// do not count.
bool hasLowerCase(std::string_view key) {
  return std::any_of(key.begin(), key.end(), [](char c) { return upper1251(c) != c; });
}

// The problems of one line's answers; the first answer that asks the user,
// if any.
std::optional<std::string_view> checkAnswers(int index, std::string_view line, const chat::LineKey& key,
                                             bool mainLine, std::vector<KbProblem>& problems) {
  // Views a part of `line`, as the answers do, so the result is valid as long as the line's text
  // is.
  std::optional<std::string_view> question;
  if (!key.hasAnswers) return question;  // a key without answers yet: skipped by matching, not a fault
  const std::vector<std::string_view> answers = chat::answersOf(line, key);
  // One ";" anywhere after the caret is enough. Text behind the last one is handled below, as the
  // rest of the line.
  const bool endsWithSemicolon = line.find(';', key.caret) != std::string_view::npos;
  // An answer gets at most one problem, the first that applies, and counts as a question just when
  // it has none.
  for (const std::string_view answer : answers) {
    if (answer.empty())
      problems.push_back({index, "empty answer"});
    else if (!endsWithSemicolon)
      // With no ";" at all the program says the rest of the line, less a
      // final "@"; an answer learned for the key is appended right after it.
      problems.push_back({index, "answer " + quotedText(answer) +
                                     " has no closing \";\": it is said, but an answer learned for the key "
                                     "would be joined to it"});
    else if (chat::hasReservedCharacter(answer))
      problems.push_back({index, "reserved character in the answer " + quotedText(answer)});
    else if (const auto fault = chat::markupFault(answer))
      problems.push_back({index, "answer " + quotedText(answer) + ": " + *fault});
    else if (!question && chat::asksTheUser(answer))
      question = answer;
  }
  // A lone "@" here is the farewell mark and belongs on a main line; other text is reported on
  // lines of any depth.
  const std::string_view rest = chat::textAfterTheAnswers(line, key);
  if (rest == "@") {
    if (!mainLine) problems.push_back({index, "farewell mark \"@\" on a branch line has no effect"});
  } else if (!rest.empty()) {
    problems.push_back({index, "text after the last \";\" is never said: " + quotedText(rest)});
  }
  return question;
}

// One warning a line is enough: its other answers are usually written alike.
void warnOfAnAnswerAskingBack(int index, std::string_view line, const chat::LineKey& key,
                              std::vector<KbProblem>& problems) {
  // Looks at all the answers of the line, not just the question that led here, and stops at the
  // first that repeats a word of the key.
  for (const std::string_view answer : chat::answersOf(line, key)) {
    const auto word = wordAskedBack(key.text, answer);
    if (!word) continue;
    problems.push_back({index,
                        "answer " + quotedText(answer) + " asks back " + quotedText(*word) +
                            ", which a phrase with the key has just said: take up what was said instead",
                        Severity::Warning});
    return;
  }
}

}  // namespace

std::string quotedText(std::string_view cp1251) {
  std::string text = cp1251ToUtf8(cp1251);
  text.insert(text.begin(), '"');
  text.push_back('"');
  return text;
}

std::vector<KbProblem> checkKnowledgeBase(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& commonWords) {
  std::vector<KbProblem> problems;
  // Worked out once for the whole base, indexed like `lines`.
  const std::vector<bool> followUps = chat::linesWithFollowUps({lines.begin(), lines.end()});
  int previousDepth = -1;  // the header allows no branch line after it
  for (int index = 1; index < static_cast<int>(lines.size()); ++index) {
    const std::string_view line = lines[static_cast<size_t>(index)];
    if (line.empty()) {
      problems.push_back({index, "empty line"});
      // Back to the state after the header: the next line may have depth 0, since -1 + 1 = 0,
      // while a branch line is reported.
      previousDepth = -1;
      continue;
    }
    const int depth = static_cast<int>(chat::branchDepth(line));
    if (depth > previousDepth + 1)
      problems.push_back(
          {index, "branch line of depth " + std::to_string(depth) + " follows a line of depth " +
                      (previousDepth < 0 ? std::string("none") : std::to_string(previousDepth))});
    // Kept even after a jump, so that one gap is reported once: depths 0, 2, 2 give a problem for
    // the first 2 alone.
    previousDepth = depth;

    const auto key = depth == 0 ? chat::mainKey(line) : chat::branchKey(line, static_cast<size_t>(depth));
    if (!key) {
      problems.push_back({index, "no \"^\" after a key: the line never matches"});
      // Without a key there is nothing more to check, but the line's depth already counts for the
      // next one.
      continue;
    }
    if (key->text.empty()) problems.push_back({index, "empty key"});
    if (hasLowerCase(key->text))
      problems.push_back({index, "key with lower-case letters can never match: " + quotedText(key->text)});
    if (chat::hasReservedCharacter(key->text))
      problems.push_back({index, "reserved character in the key " + quotedText(key->text)});
    const bool universal = key->hasAnswers && chat::occursInNearlyEveryPhrase(key->text);
    if (universal)
      problems.push_back(
          {index, "key " + quotedText(key->text) +
                      " occurs in nearly every phrase: it takes the replies meant for other lines"});
    const auto question = checkAnswers(index, line, *key, depth == 0, problems);
    if (question) warnOfAnAnswerAskingBack(index, line, *key, problems);
    // A goodbye rules out a reply whatever lines follow, so this warning takes the place of the
    // one about a missing branch line.
    if (question && depth == 0 && chat::hasFarewellMark(line))
      problems.push_back({index,
                          "answer " + quotedText(*question) +
                              " asks the user, but the line says goodbye: no reply can follow",
                          Severity::Warning});
    else if (question && !followUps[static_cast<size_t>(index)])
      problems.push_back({index,
                          "answer " + quotedText(*question) + " asks the user, but no line of depth " +
                              std::to_string(depth + 1) + " follows in its branch block for the reply",
                          Severity::Warning});
  }
  for (KbProblem& problem : checkKeys(lines, commonWords)) problems.push_back(std::move(problem));
  // The sort must be stable: problems of one line stay in the order found, with those from
  // checkKeys() last.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const KbProblem& a, const KbProblem& b) { return a.line < b.line; });
  return problems;
}

}  // namespace lormika::tools
