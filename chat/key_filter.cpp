/*
 * Records in one pass which characters and neighbouring pairs the phrase holds, so that testing a
 * key takes a few table lookups and no search of the phrase.
 */
#include "chat/key_filter.h"

namespace lormika::chat {

KeyFilter::KeyFilter(const UpperPhrase& phrase) {
  const std::string_view text = phrase.text();
  for (std::size_t i = 0; i < text.size(); ++i) {
    characters_[static_cast<unsigned char>(text[i])] = true;
    if (i + 1 < text.size()) {
      const std::size_t pair =
          static_cast<unsigned char>(text[i]) << 8 | static_cast<unsigned char>(text[i + 1]);
      pairs_[pair] = true;
      // For "ДА НЕТ", the pair "НЕ" enters both tables, but "ЕТ" only pairs_.
      if (!isLetter(text[i]) || i == 0 || !isLetter(text[i - 1])) linePairs_[pair] = true;
    }
  }
}

bool KeyFilter::mayOccur(std::string_view key) const {
  const std::size_t k = key.size();
  if (k == 0) return false;
  if (k == 1) return characters_[static_cast<unsigned char>(key[0])];
  return mayNeighbour(key[0], key[1]) && mayNeighbour(key[k - 2], key[k - 1]);
}

}  // namespace lormika::chat
