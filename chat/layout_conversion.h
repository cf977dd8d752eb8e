#pragma once
// The Latin-to-Russian keyboard layout: text typed with the Latin (QWERTY)
// layout active, rewritten as the same keys would have typed it in the
// Russian (ЙЦУКЕН) layout. One way only; Windows-1251 throughout.

#include <array>
#include <string>
#include <string_view>

namespace lormika::chat {

struct KeyPair {
  char latin;
  char russian;
};

// Every key of the Latin layout whose character differs in the Russian one,
// shifted keys included: the letters, "," "." (б ю) and "<" ">" (Б Ю), the
// apostrophe and the double quote (э Э), "?" (the comma) and the shifted
// digits. Every character not on the left maps to itself.
const std::array<KeyPair, 74>& LatinToRussianKeys();

// `text` with every character that stands on the left of LatinToRussianKeys
// replaced by its partner. Each character is looked up once, as it was
// typed: "|" gives "/", never the "." that "/" would give. The length never
// changes.
//
// A piece between spaces that holds a Russian letter was typed, at least in
// part, with the Russian layout on: there a mark that layout types itself
// (, . ? " ; : /) converts only when a Latin letter stands beside it, as
// ";" in «мо;yj» («можно»), and otherwise is the Russian layout's own and
// stays. So a converted text converted again keeps its commas and full
// stops, and so does Russian text that a Latin word was typed into.
std::string convertToRussianLayout(std::string_view text);

}  // namespace lormika::chat
