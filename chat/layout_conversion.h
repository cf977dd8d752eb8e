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

// The 70 pairs of the layout. Every character not on the left maps to
// itself: the apostrophe, ",", "." and "?" stay punctuation while their
// shifted partners carry letters, and "<", ">" give the small letters б, ю.
const std::array<KeyPair, 70>& LatinToRussianKeys();

// `text` with every character that stands on the left of LatinToRussianKeys
// replaced by its partner. Each character is looked up once, as it was
// typed: "|" gives "/", never the "." that "/" would give. The length never
// changes.
std::string convertToRussianLayout(std::string_view text);

}  // namespace lormika::chat
