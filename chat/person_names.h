#pragma once
// The first names the program recognises as a user's name, read from
// Base\Names.dat: after a header line, one line per name, its gender ("м"
// or "ж") and then its forms separated by spaces, the full name first
// («ж Екатерина Катя Катюша»). A form listed under both genders («Саша»,
// «Женя») is a name that tells no gender.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/line_buffer.h"
#include "chat/user_memory.h"

namespace lormika::chat {

// Upper case with Ё made Е: how the program compares the words a user
// writes either way («моё», «мое»).
std::string foldedWord(std::string_view word);

class PersonNames {
 public:
  PersonNames() = default;
  // Lines that start with neither tag are skipped.
  explicit PersonNames(const LineBuffer& lines);

  // The gender a word tells when it is a listed form, compared without
  // regard to letter case or to Ё written as Е; Unknown for a form of both genders, nothing for
  // a word that is no name.
  std::optional<Gender> genderOf(std::string_view word) const;
  bool empty() const { return genders_.empty(); }

 private:
  std::unordered_map<std::string, Gender> genders_;  // by folded form
};

}  // namespace lormika::chat
