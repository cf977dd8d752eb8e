/*
 * Turns the brace notation in a text into the words said to one user, and checks that notation for
 * mistakes. Both public functions split the inside of a pair with formsOf and judge it with
 * isNameMark and isFormChoice, so they agree on what counts as a mark. They differ on faults:
 * resolvedMarkup copies what it can't read, while markupFault returns a description of the first
 * one it meets.
 */
#include "chat/answer_markup.h"

#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"

namespace lormika::chat {

namespace {

struct Braces {
  std::size_t open;
  std::size_t close;  // the index of "}"
};

// The inside of braces split at "|".
std::vector<std::string_view> formsOf(std::string_view inside) {
  // Never empty on return: an inside without a bar gives one form, and "|а" gives an empty form
  // and then "а". The forms are views into the caller's text and must not outlive it.
  std::vector<std::string_view> forms;
  for (;;) {
    const std::size_t bar = inside.find('|');
    forms.push_back(inside.substr(0, bar));
    if (bar == std::string_view::npos) return forms;
    inside.remove_prefix(bar + 1);
  }
}

// The whole inside has to match, so a space next to the word makes it an ordinary single form,
// which is left as written.
bool isNameMark(std::string_view inside) { return upper1251(inside) == "ИМЯ"_cp1251.view(); }

// formFor reads forms[1] without checking, so it may be called only after this has returned true.
bool isFormChoice(const std::vector<std::string_view>& forms) {
  return forms.size() == 2 || forms.size() == 3;
}

// The next pair of braces from `from` with no brace between them.
std::optional<Braces> nextBraces(std::string_view text, std::size_t from) {
  const std::size_t open = text.find('{', from);
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = text.find_first_of("{}", open + 1);
  if (close == std::string_view::npos || text[close] != '}') return std::nullopt;
  return Braces{open, close};
}

bool isSeparator(char c) { return c == ' ' || c == ','; }

// The form that fits the user: the first for a man, the second for a woman,
// and while the gender is unknown the third, or the first of two.
std::string_view formFor(Gender gender, const std::vector<std::string_view>& forms) {
  if (gender == Gender::Masculine) return forms[0];
  if (gender == Gender::Feminine) return forms[1];
  return forms.size() == 3 ? forms[2] : forms[0];
}

}  // namespace

std::string resolvedMarkup(std::string_view text, const UserMemory& memory) {
  if (text.find('{') == std::string_view::npos) return std::string(text);
  std::string said;
  // Everything before this index has been copied, replaced or dropped; each round moves it past
  // one closing brace.
  std::size_t from = 0;
  // Where the text goes on after a name dropped at its start.
  std::optional<std::size_t> capitaliseAt;
  while (const auto braces = nextBraces(text, from)) {
    said.append(text.substr(from, braces->open - from));
    const std::string_view inside = text.substr(braces->open + 1, braces->close - braces->open - 1);
    const std::vector<std::string_view> forms = formsOf(inside);
    from = braces->close + 1;
    if (isNameMark(inside)) {
      // With no name, the separators to drop depend on the side. At the start they are still
      // unread, so the index skips them; later on they have already been copied, so they are taken
      // back off the end of the result.
      if (!memory.name.empty()) {
        said += memory.name;
      } else if (said.find_first_not_of(' ') == std::string::npos) {
        while (from < text.size() && isSeparator(text[from])) ++from;
        // Only the position is noted, because the letter that will stand there has not been copied
        // yet and may come from a later pair of braces.
        capitaliseAt = said.size();
      } else {
        while (!said.empty() && isSeparator(said.back())) said.pop_back();
      }
    } else if (isFormChoice(forms)) {
      said += formFor(memory.gender, forms);
    } else {
      said.append(text.substr(braces->open, from - braces->open));
    }
  }
  said.append(text.substr(from));
  // The size check covers a text that ends with the dropped name: "{имя}" alone gives position 0
  // in an empty string, and nothing is written.
  if (capitaliseAt && *capitaliseAt < said.size()) said[*capitaliseAt] = upper1251(said[*capitaliseAt]);
  return said;
}

std::optional<std::string> markupFault(std::string_view text) {
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = text.find_first_of("{}", from);
    if (open == std::string_view::npos) return std::nullopt;
    if (text[open] == '}') return "\"}\" without \"{\"";
    const std::size_t close = text.find_first_of("{}", open + 1);
    if (close == std::string_view::npos) return "\"{\" without \"}\"";
    if (text[close] == '{') return "\"{\" inside braces";
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const std::vector<std::string_view> forms = formsOf(inside);
    if (!isNameMark(inside) && !isFormChoice(forms))
      return "braces hold neither \"{имя}\" nor two or three forms split by \"|\": \"{" +
             cp1251ToUtf8(inside) + "}\"";
    // Only a choice whose forms are all empty gets caught here, such as "{|}"; "{|а}" passes
    // because one form has text.
    if (inside.find_first_not_of('|') == std::string_view::npos)
      return "braces hold no text: \"{" + cp1251ToUtf8(inside) + "}\"";
    from = close + 1;
  }
}

}  // namespace lormika::chat
