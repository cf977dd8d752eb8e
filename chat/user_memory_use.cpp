// What the window keeps of the user: read at start-up, changed by what the
// user says about themselves.

#include "base/failure.h"
#include "chat/main_window.h"
#include "chat/program_files.h"
#include "chat/user_statements.h"

namespace lormika::chat {

void TForm1::recallUser() {
  // Neither file is needed to talk: without them no name is known.
  try {
    user = storedUserMemory(folder());
  } catch (const Failure&) {
    user = {};
  }
  try {
    LineBuffer names;
    names.loadPlain(folder(), files::kPersonNames);
    personNames = PersonNames(names);
  } catch (const Failure&) {
    personNames = {};
  }
}

std::optional<std::string> TForm1::takeInUserStatement() {
  const UserStatement statement =
      readUserStatement(dialogue.CurrentPhrase, dialogue.PreviousReply, personNames);
  const UserMemory before = user;
  user = rememberedAfter(before, statement);
  if (user != before) storeUserMemory(folder(), user);
  return answerAboutTheName(statement, before);
}

}  // namespace lormika::chat
