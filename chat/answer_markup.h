#pragma once
// The notation by which a text the program says can speak to the user,
// written in braces, which no other text of the program holds:
//   {имя}                 the user's name;
//   {устал|устала}        the masculine or the feminine form, by the user's
//                         gender, the first when it is not known;
//   {устал|устала|устал(а)}  the same with a neutral form for an unknown
//                         gender.
// A form may be empty: «устал{|а}» says «устал» or «устала».
// «имя» is read in any letter case. With no name known, "{имя}" goes
// together with the comma and spaces before it («Привет, {имя}!» says
// «Привет!»), or, at the start of the text, after it, the next letter then
// made upper case («{имя}, как дела?» says «Как дела?»).

#include <optional>
#include <string>
#include <string_view>

#include "chat/user_memory.h"

namespace lormika::chat {

// The text as said to the user. A brace without its pair, or braces that
// hold neither «имя» nor two or three forms, stay as written.
std::string resolvedMarkup(std::string_view text, const UserMemory& memory);

// What is wrong with the notation in a text, in English, or nothing.
std::optional<std::string> markupFault(std::string_view text);

}  // namespace lormika::chat
