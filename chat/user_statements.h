#pragma once
// What a user's phrase says about the user: a name given in one of the
// common ways («меня зовут Лена», «зови меня Лена», «моё имя Лена», «я Лена»,
// «а меня Лена», or the name alone right after the program asked for it), a wish that the
// name be forgotten, a question about it, and the user's gender where the
// name or the user's own forms tell it («я устала», «я пришёл», «я рада»).
// A word counts as a name only when the list of names holds it, so «меня
// зовут никак» and «я устала» give none.

#include <optional>
#include <string>
#include <string_view>

#include "chat/person_names.h"
#include "chat/user_memory.h"

namespace lormika::chat {

struct UserStatement {
  std::optional<std::string> name;  // as written, first letter upper case
  Gender gender = Gender::Unknown;  // Unknown when the phrase tells none
  bool forgetsName = false;         // «забудь моё имя»
  bool asksName = false;            // «как меня зовут?»
};

// `previousReply` is what the program said last; a bare name answers it
// only when it asked for the name.
UserStatement readUserStatement(std::string_view phrase, std::string_view previousReply,
                                const PersonNames& names);

// True when the text asks the user's name («А тебя как зовут?»).
bool asksForTheName(std::string_view text);

// The memory after the statement: a name given replaces the name, and its
// gender, when it tells one, the gender; forgetting drops the name alone.
UserMemory rememberedAfter(UserMemory memory, const UserStatement& statement);

// The program's answer to a statement about the name, in the notation of
// answer_markup.h; nothing when the statement is about no name.
std::optional<std::string> answerAboutTheName(const UserStatement& statement, const UserMemory& before);

}  // namespace lormika::chat
