// The reply engine: SpeakClick takes one phrase, classifies it, chooses an
// answer from the file its class names, learns from an unmatched phrase and
// delivers the answer; T9Timer adds the delayed remark.
//
// Random draws of one answer, in order: the line of the repetition, insult
// or long-phrase file; otherwise the length draw, then the answer of the
// matched line or the line of the fall-back file; last, the remark draw of
// delivery. T9Timer draws the remark's line.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/accelerator.h"
#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "base/failure.h"
#include "chat/appended_file.h"
#include "chat/key_filter.h"
#include "chat/knowledge_line.h"
#include "chat/learning_save.h"
#include "chat/main_window.h"
#include "chat/phrase_guard.h"
#include "chat/phrase_matching.h"
#include "chat/program_files.h"
#include "chat/report_once.h"
#include "chat/texts.h"

namespace lormika::chat {

namespace {

// A phrase longer than this may get an answer about its length instead.
constexpr std::size_t kLongPhraseLength = 110;

// The user's phrase that the log holds last, without its prefix; empty when
// the dialogue has none. A repetition is judged against it, not against the
// display, where a remark or an idle phrase may stand between the two.
std::string_view previousUserPhrase(const LineBuffer& log) {
  for (int i = log.count() - 1; i >= 0; --i) {
    const std::string_view line = log.line(i);
    if (line.starts_with(texts::userPrefix())) return line.substr(texts::userPrefix().size());
  }
  return {};
}

void loadWorking(TForm1& form, std::string_view file) { form.RE2.load(form.folder(), file); }

std::string randomLine(TForm1& form, std::string_view file) {
  loadWorking(form, file);
  return std::string(form.RE2.line(form.platform().random().below(form.RE2.count())));
}

// The phrase as a follow-up to line BranchLine, which was answered at depth
// BranchDepth - 1: the following lines of its branch block with exactly
// BranchDepth underscores are tried in order. False, with BranchDepth 0 and
// RE2 holding Base\Words.Dat, once the block or the file ends.
bool answerFromBranch(TForm1& form, const UpperPhrase& phrase) {
  ++form.BranchLine;
  loadWorking(form, files::kKnowledgeBase);
  // The file is read once: nothing changes it while the scan goes on.
  const LineBuffer& words = form.RE2;
  for (;; ++form.BranchLine) {
    const std::string_view line = words.line(form.BranchLine);
    if (form.BranchLine >= words.count() || line.empty() || line.front() != '_') {
      form.BranchDepth = 0;
      return false;
    }
    const std::size_t depth = branchDepth(line);
    if (depth != static_cast<std::size_t>(form.BranchDepth)) continue;
    const auto key = branchKey(line, depth);
    if (!key || !key->hasAnswers || !occurs(phrase, key->text)) continue;
    form.ReplyText = std::string(chooseAnswer(line, *key, form.platform().random()));
    ++form.BranchDepth;
    return true;
  }
}

// The first line of [begin, end) whose whole key occurs, and the first
// before it whose key occurs word by word; 0 for none. A key without
// answers never counts. Most keys are ruled out by their first two
// characters, before even their "^" is looked for: sixty-four lines at a
// time, first the first test of each, then the rest for those that passed.
struct MainPassLines {
  std::size_t whole = 0;
  std::size_t byWords = 0;
};

MainPassLines mainPassLinesIn(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end,
                              const UpperPhrase& phrase, const KeyFilter& filter) {
  MainPassLines found;
  for (std::size_t block = begin; block < end; block += 64) {
    const std::size_t n = std::min<std::size_t>(64, end - block);
    std::uint64_t passed = 0;
    for (std::size_t j = 0; j < n; ++j)
      passed |= static_cast<std::uint64_t>(filter.mayBeginLine(lines[block + j])) << j;
    for (; passed != 0; passed &= passed - 1) {
      const std::size_t i = block + static_cast<std::size_t>(std::countr_zero(passed));
      const auto key = mainKey(lines[i]);
      if (!key || !key->hasAnswers || !filter.mayOccur(key->text)) continue;
      if (occurs(phrase, key->text)) {
        found.whole = i;
        return found;
      }
      if (found.byWords == 0 && wordsOccurInOrder(phrase, key->text)) found.byWords = i;
    }
  }
  return found;
}

// Below this many lines a scan costs less than handing parts of it to
// other threads.
constexpr std::size_t kLeastLinesPerPart = 20'000;

// The line that the main passes choose among lines 1 .. count-1, 0 for
// none: the first whose whole key occurs, or else the first whose key
// occurs word by word. Both passes are one scan, in parts on several
// processors for a large knowledge base: the earliest part that found a
// whole key has the line, or else the earliest that found one word by word.
int mainPassesLine(const LineBuffer& words, const UpperPhrase& phrase, const Accelerator& accelerator) {
  const KeyFilter filter(phrase);
  const std::vector<std::string_view>& lines = words.lines();
  const std::size_t scanned = lines.empty() ? 0 : lines.size() - 1;
  const std::size_t shares = scanned / kLeastLinesPerPart;
  const std::size_t parts = shares < 2 ? 1 : std::min(shares, accelerator.parts());
  std::vector<MainPassLines> found(parts);
  accelerator.runInParts(parts, [&](std::size_t k) {
    found[k] = mainPassLinesIn(lines, 1 + scanned * k / parts, 1 + scanned * (k + 1) / parts, phrase, filter);
  });
  for (const MainPassLines& part : found) {
    if (part.whole != 0) return static_cast<int>(part.whole);
  }
  for (const MainPassLines& part : found) {
    if (part.byWords != 0) return static_cast<int>(part.byWords);
  }
  return 0;
}

// The main passes over RE2, which holds Base\Words.Dat.
bool answerFromMainPasses(TForm1& form, const UpperPhrase& phrase) {
  const LineBuffer& words = form.RE2;
  const int index = mainPassesLine(words, phrase, form.platform().accelerator());
  if (index == 0) return false;
  const std::string_view line = words.line(index);
  form.ReplyText = std::string(chooseAnswer(line, *mainKey(line), form.platform().random()));
  ++form.BranchDepth;
  form.BranchLine = index;
  if (hasFarewellMark(line))
    form.startClosingAnimation();
  else
    form.stopClosingAnimation();
  return true;
}

// True when the key of the line, the text before its first "^" after the
// first character, is `key`: the line holds `key` and then a "^", and `key`
// holds no "^" that would end the line's key sooner.
bool hasKey(std::string_view line, std::string_view key) {
  return !key.empty() && line.size() > key.size() && line[key.size()] == '^' && line.starts_with(key) &&
         key.find('^', 1) == std::string_view::npos;
}

// Written as line 0 when learning finds a knowledge base without one: line
// 0 is never matched, so a learned key there would be lost.
const std::string& knowledgeBaseHeader() {
  static const std::string text = "Лормика: база знаний. Первая строка служебная и не звучит."_cp1251;
  return text;
}

// Learning from CurrentPhrase, which matched nothing. `words` holds
// Base\Words.Dat as this answer read it: the file has not changed since
// (learning writes only an answer file before it), so it is not read a
// second time, and what learning saves of it is never read back. RE2 holds
// the answer file that answered, and ends holding the last file learning
// loads.
//
// The previous answer's line gets the phrase as one more answer where it
// stands. Moved, it would leave its branch block behind under the line
// before it, and a branch line moved to the end would hang under whatever
// line ended the file; in place, every block keeps its lines, the line
// numbers the branch state holds stay true, and the line that gains the
// answer stays the first with its key, the one the main passes choose.
void learn(TForm1& form, LineBuffer& words) {
  const WorkingFolder& folder = form.folder();
  const std::string& phrase = form.CurrentPhrase;
  const std::string& previous = form.PreviousReply;

  const auto& answers = form.RE2.lines();
  const bool alreadyAnAnswer =
      answers.size() > 1 && std::find(answers.begin() + 1, answers.end(), phrase) != answers.end();
  if (!alreadyAnAnswer) {
    // Nothing was said before the first answer of a run, so there is nothing
    // this phrase could answer.
    if (previous.empty()) return;
    // The phrase answers what the program said last: a question or not.
    const std::string_view file =
        previous.find('?') != std::string::npos ? files::kQuestionAnswers : files::kStatementAnswers;
    loadWorking(form, file);
    form.RE2.append(phrase);
    form.RE2.save(folder, file);
  }

  form.RE2 = std::move(words);
  LineBuffer& buffer = form.RE2;
  // One scan finds both keys: the new line that may follow holds the phrase's
  // key, so the previous answer's key is either before it or that line.
  const std::string key = upper1251(phrase);
  const std::string previousKey = upper1251(previous);
  int answered = 0;
  // Such a key would soon take the replies meant for every other line.
  if (occursInNearlyEveryPhrase(key)) return;
  for (int i = 1; i < buffer.count(); ++i) {
    const std::string_view line = buffer.line(i);
    if (hasKey(line, key)) return;
    if (answered == 0 && hasKey(line, previousKey)) answered = i;
  }
  if (buffer.count() == 0) buffer.append(knowledgeBaseHeader());
  buffer.append(key + "^");
  if (answered == 0 && previousKey == key) answered = buffer.count() - 1;
  // With no previous answer, or none that is a key, only the key line is new.
  if (answered == 0) {
    buffer.save(folder, files::kKnowledgeBase);
    return;
  }
  saveKeyLineAndAnswer(buffer, folder, files::kKnowledgeBase, answered, phrase);
}

// Classifies CurrentPhrase and sets ReplyText from the file that its class
// names, learning on the way from an unmatched phrase.
void chooseReply(TForm1& form, std::string_view previousPhrase) {
  Random& random = form.platform().random();
  const UpperPhrase phrase(form.CurrentPhrase);

  if (phrase.text() == upper1251(previousPhrase)) {
    form.ReplyText = randomLine(form, files::kRepetitionAnswers);
    return;
  }
  if (anyWordBeginsAWord(phrase, form.Cenzura)) {
    form.ReplyText = randomLine(form, files::kInsultAnswers);
    loadForAppending(form.RE2, form.folder(), files::kInsultCollection);
    form.RE2.append(">>> " + form.CurrentPhrase);
    form.RE2.save(form.folder(), files::kInsultCollection);
    return;
  }
  form.FilterHit = anyWordOccurs(phrase, form.Filter_nr);
  // Two draws in three look at the length; the others match even a long
  // phrase normally.
  const int lengthDraw = 1 + random.below(6);
  if (lengthDraw != 2 && lengthDraw != 6 && form.CurrentPhrase.size() > kLongPhraseLength) {
    form.ReplyText = randomLine(form, files::kLongPhraseAnswers);
    return;
  }

  if (form.BranchDepth > 0) {
    if (answerFromBranch(form, phrase)) return;
  } else {
    loadWorking(form, files::kKnowledgeBase);
  }
  if (answerFromMainPasses(form, phrase)) return;

  // The answer file is read beside RE2 and swapped in: RE2 keeps the
  // knowledge base when the file cannot be read, and learning gets the
  // knowledge base as this answer read it.
  LineBuffer words;
  words.load(form.folder(),
             form.CurrentPhrase.back() == '?' ? files::kQuestionAnswers : files::kStatementAnswers);
  std::swap(form.RE2, words);
  form.ReplyText = std::string(form.RE2.line(random.below(form.RE2.count())));
  if (!form.FilterHit && !form.UnsureGuess) learn(form, words);
}

// Reads the remarks for T9. A file that cannot be read gives no remark; it
// is reported once, and the answer is delivered all the same.
bool loadRemarks(TForm1& form) {
  try {
    form.remarks.load(form.folder(), files::kRemarks);
  } catch (const Failure& failure) {
    reportOnce(form.application(), form.remarksFailureShown, failure);
    return false;
  }
  form.remarksFailureShown = false;
  return true;
}

void deliver(TForm1& form) {
  form.utter(form.ReplyText);
  form.application().setCursor(ui::Cursor::Default);

  const int remarkDraw = 1 + form.platform().random().below(3);
  // Otherwise a remark still pending from an earlier answer is dropped.
  form.T9.setEnabled(remarkDraw == 1 && loadRemarks(form));

  if (form.cpuCpuMode()) {
    // The answer replaces the external file's content in one atomic save, so
    // the other side never reads half an answer.
    form.LoadtxtCpuCpu.clear();
    form.LoadtxtCpuCpu.append(form.ReplyText);
    form.saveExternalFile();
  }
  form.PreviousReply = form.ReplyText;
  form.Input.setText("");
  form.IdleTicks = 0;
}

}  // namespace

void TForm1::SpeakClick() {
  // The guard comes last: a phrase typed in the Latin layout holds ";" and
  // "@" for letters until it is taken as meant.
  UnsureGuess = false;
  std::string phrase = tidiedPhrase(
      guardedPhrase(cpuCpuMode() ? std::string(LoadtxtCpuCpu.line(0)) : phraseAsMeant(Input.text())));
  // An empty external phrase file, or one of reserved characters, spaces and
  // control characters only, gives nothing to answer; the input line then
  // keeps what was typed.
  if (phrase.empty()) return;
  platform().random().reseed(platform().clockSeed());
  const std::string previousPhrase(previousUserPhrase(Log));
  application().setCursor(ui::Cursor::Busy);
  CurrentPhrase = normalisePhrase(std::move(phrase));
  MP2.play();
  showUserLine(CurrentPhrase);
  Log.append(texts::userPrefix() + CurrentPhrase);
  FilterHit = false;
  chooseReply(*this, previousPhrase);
  deliver(*this);
}

void TForm1::T9Timer() {
  RemarkDelay += 500;
  // Two ticks of 500 make the interval: the remark comes about two seconds
  // after the answer.
  if (RemarkDelay != T9.interval()) return;
  application().setCursor(ui::Cursor::Busy);
  const std::string remark(remarks.line(1 + platform().random().below(remarks.count() - 1)));
  utter(remark);
  application().setCursor(ui::Cursor::Default);
  RemarkDelay = 0;
  T9.setEnabled(false);
}

}  // namespace lormika::chat
