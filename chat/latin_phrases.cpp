// Phrases typed in the Latin layout while Russian was meant: while
// «Понимать фразы в латинской раскладке» is checked, SpeakClick takes such
// a phrase as the Russian one meant, so that it is shown, answered and
// learned converted; one converted with a word the program does not know
// is shown and answered so, but not learned. Only the input line's phrases:
// one read from the external phrase file is taken as it comes. The choice,
// on at first, is kept in Service.ini.

#include "base/failure.h"
#include "chat/layout_guess.h"
#include "chat/main_window.h"
#include "chat/program_files.h"
#include "chat/service_choices.h"

namespace lormika::chat {

namespace {

// The words the program knows come from these files; one that cannot be
// read adds none, and the answer reports a knowledge base it cannot read.
LineBuffer vocabulary(const WorkingFolder& folder, std::string_view file) {
  LineBuffer lines;
  try {
    lines.load(folder, file);
  } catch (const Failure&) {
    return {};
  }
  return lines;
}

}  // namespace

void TForm1::restoreLatinLayout() { LatinLayout.setChecked(storedChoice(folder(), kLatinLayoutPhrases)); }

void TForm1::LatinLayoutClick() {
  const bool on = !LatinLayout.checked();
  LatinLayout.setChecked(on);
  storeChoice(folder(), kLatinLayoutPhrases, on);
}

std::string TForm1::phraseAsMeant(std::string typed) {
  if (!LatinLayout.checked() || !mayBeMeantInRussian(typed)) return typed;
  const LineBuffer dictionary = vocabulary(folder(), files::kDictionary);
  const LineBuffer knowledgeBase = vocabulary(folder(), files::kKnowledgeBase);
  std::optional<MeantPhrase> meant =
      phraseMeantInRussian(typed, dictionary, knowledgeBase, platform().englishWords());
  if (!meant) return typed;
  UnsureGuess = !meant->sure;
  return std::move(meant->text);
}

}  // namespace lormika::chat
