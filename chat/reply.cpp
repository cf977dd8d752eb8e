// The reply engine in the window: SpeakClick takes one phrase, reads the
// files that the engine's decisions (reply_engine.h) name, learns from an
// unmatched phrase and delivers the answer; T9Timer adds the delayed remark.
//
// Random draws of one answer, in order: the line of the repetition, insult
// or long-phrase file; otherwise the length draw, then the answer of the
// matched line or the line of the fall-back file, each among those not said
// lately; last, the remark draw of delivery, made even where no remark may
// follow. T9Timer draws the remark's line among those not said yet.

#include <algorithm>
#include <utility>

#include "base/failure.h"
#include "base/kept_files_lock.h"
#include "chat/answer_markup.h"
#include "chat/appended_file.h"
#include "chat/learning_save.h"
#include "chat/main_window.h"
#include "chat/phrase_guard.h"
#include "chat/phrase_matching.h"
#include "chat/program_files.h"
#include "chat/reply_engine.h"
#include "chat/report_once.h"
#include "chat/texts.h"

namespace lormika::chat {

namespace {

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
  const DialogueState& state = form.dialogue;

  const auto& answers = form.RE2.lines();
  const bool alreadyAnAnswer = answers.size() > 1 && std::find(answers.begin() + 1, answers.end(),
                                                               state.CurrentPhrase) != answers.end();
  if (!alreadyAnAnswer) {
    const std::string_view file = learnedAnswerFile(state.PreviousReply);
    // Nothing was said before the first answer of a run, so there is nothing
    // this phrase could answer.
    if (file.empty()) return;
    loadWorking(form, file);
    // Said again in a later run, the phrase would stand there twice and be
    // drawn twice as often.
    if (!holdsAnswer(form.RE2, state.CurrentPhrase)) {
      form.RE2.append(state.CurrentPhrase);
      form.RE2.save(folder, file);
    }
  }

  form.RE2 = std::move(words);
  LineBuffer& buffer = form.RE2;
  const std::optional<int> answered = addLearnedKeyLine(buffer, state.CurrentPhrase, state.PreviousReply);
  if (!answered) return;
  // With no previous answer, or none that is a key, only the key line is new.
  if (*answered == 0) {
    buffer.save(folder, files::kKnowledgeBase);
    return;
  }
  saveKeyLineAndAnswer(buffer, folder, files::kKnowledgeBase, *answered, state.CurrentPhrase);
}

// Classifies CurrentPhrase and sets ReplyText from the file that its class
// names, learning on the way from an unmatched phrase.
void chooseReply(TForm1& form, std::string_view previousPhrase) {
  Random& random = form.platform().random();
  DialogueState& state = form.dialogue;
  const UpperPhrase phrase(state.CurrentPhrase);

  if (isRepetition(phrase, previousPhrase)) {
    state.ReplyText = randomLine(form, files::kRepetitionAnswers);
    return;
  }
  if (isInsult(phrase, form.Cenzura)) {
    state.ReplyText = randomLine(form, files::kInsultAnswers);
    loadForAppending(form.RE2, form.folder(), files::kInsultCollection);
    form.RE2.append(">>> " + state.CurrentPhrase);
    form.RE2.save(form.folder(), files::kInsultCollection);
    return;
  }
  // Only the user speaks of the user: the other program's phrases in
  // Cpu\Cpu mode change nothing of what is kept.
  if (!form.cpuCpuMode()) {
    if (auto answer = form.takeInUserStatement()) {
      state.ReplyText = std::move(*answer);
      return;
    }
  }
  state.FilterHit = isFiltered(phrase, form.Filter_nr);
  if (getsLengthAnswer(state.CurrentPhrase, 1 + random.below(6))) {
    state.ReplyText = randomLine(form, files::kLongPhraseAnswers);
    return;
  }

  loadWorking(form, files::kKnowledgeBase);
  const SpellingAid spelling{form.keyWords, &SpellingDictionary::russian(), &form.personNames};
  if (const auto answer =
          answerFromKnowledge(form.RE2, phrase, state, random, form.platform().accelerator(), &spelling)) {
    state.ReplyText = answer->text;
    // A main line's answer starts the closing or stops one that an earlier
    // farewell began; a follow-up in a branch leaves it as it is.
    if (answer->mainPasses) {
      if (answer->farewell)
        form.startClosingAnimation();
      else
        form.stopClosingAnimation();
    }
    return;
  }

  // The answer file is read beside RE2 and swapped in: RE2 keeps the
  // knowledge base when the file cannot be read, and learning gets the
  // knowledge base as this answer read it.
  LineBuffer words;
  const std::string_view file = fallBackFile(state.CurrentPhrase);
  words.load(form.folder(), file);
  std::swap(form.RE2, words);
  state.ReplyText = drawFallBackAnswer(form.RE2, file, state, random);
  if (!state.FilterHit && !form.UnsureGuess) learn(form, words);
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

void deliver(TForm1& form, bool firstAnswerOfDialogue) {
  // The answer as said, so that the other program in Cpu\Cpu mode and
  // learning see what the user saw.
  form.dialogue.ReplyText = resolvedMarkup(form.dialogue.ReplyText, form.user);
  form.utter(form.dialogue.ReplyText);
  form.application().setCursor(ui::Cursor::Default);

  // The draw is made even where no remark may follow, so that the draws
  // after it stay where they are.
  const int remarkDraw = 1 + form.platform().random().below(3);
  // Otherwise a remark still pending from an earlier answer is dropped.
  form.T9.setEnabled(remarkDraw == 1 && remarkMayFollow(form.dialogue.ReplyText, firstAnswerOfDialogue) &&
                     loadRemarks(form));

  if (form.cpuCpuMode()) {
    // The answer replaces the external file's content in one atomic save, so
    // the other side never reads half an answer.
    form.LoadtxtCpuCpu.clear();
    form.LoadtxtCpuCpu.append(form.dialogue.ReplyText);
    form.saveExternalFile();
  }
  form.dialogue.PreviousReply = form.dialogue.ReplyText;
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
  dialogue.CurrentPhrase = normalisePhrase(std::move(phrase));
  MP2.play();
  showUserLine(dialogue.CurrentPhrase);
  logShownLine(texts::userPrefix() + dialogue.CurrentPhrase);
  dialogue.FilterHit = false;
  {
    // From the knowledge base's load to learning's last save.
    const KeptFilesLock kept(folder());
    chooseReply(*this, previousPhrase);
  }
  deliver(*this, previousPhrase.empty());
}

void TForm1::T9Timer() {
  RemarkDelay += 500;
  // Two ticks of 500 make the interval: the remark comes about two seconds
  // after the answer.
  if (RemarkDelay != T9.interval()) return;
  application().setCursor(ui::Cursor::Busy);
  const std::string remark = drawRemark(remarks, dialogue, platform().random());
  utter(remark);
  application().setCursor(ui::Cursor::Default);
  RemarkDelay = 0;
  T9.setEnabled(false);
}

}  // namespace lormika::chat
