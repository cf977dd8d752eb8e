/*
 * Builds a map from folded word to gender once, in the constructor, and answers lookups from it.
 * Stored forms and queried words both pass through foldedWord, so they meet under one key.
 */
#include "chat/person_names.h"

#include <algorithm>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"

namespace lormika::chat {

std::string foldedWord(std::string_view word) {
  std::string folded = upper1251(word);
  // Comes after the upper-casing, so replacing the capital letter covers ё too.
  std::replace(folded.begin(), folded.end(), "Ё"_cp1251.view().front(), "Е"_cp1251.view().front());
  return folded;
}

PersonNames::PersonNames(const LineBuffer& lines) {
  static const std::string masculineTag = "м"_cp1251;
  static const std::string feminineTag = "ж"_cp1251;
  for (int i = 1; i < lines.count(); ++i) {
    std::string_view line = lines.line(i);
    const std::size_t space = line.find(' ');
    const std::string_view tag = line.substr(0, space);
    // A tag with no space after it has no forms and is skipped too.
    if (space == std::string_view::npos || (tag != masculineTag && tag != feminineTag)) continue;
    const Gender gender = tag == masculineTag ? Gender::Masculine : Gender::Feminine;
    line.remove_prefix(space + 1);
    while (!line.empty()) {
      const std::size_t end = line.find(' ');
      const std::string_view form = line.substr(0, end);
      if (!form.empty()) {
        const auto [it, added] = genders_.emplace(foldedWord(form), gender);
        // Unknown sticks: for a form listed under м, ж and м again, the third listing differs from
        // Unknown and sets it once more.
        if (!added && it->second != gender) it->second = Gender::Unknown;
      }
      if (end == std::string_view::npos) break;
      line.remove_prefix(end + 1);
    }
  }
}

std::optional<Gender> PersonNames::genderOf(std::string_view word) const {
  const auto it = genders_.find(foldedWord(word));
  if (it == genders_.end()) return std::nullopt;
  return it->second;
}

}  // namespace lormika::chat
