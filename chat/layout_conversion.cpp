/*
 * Converts text byte by byte through a 256-entry table, built on first use from the key pairs. The
 * text is taken in pieces between spaces, because whether a mark converts depends on the letters
 * of its own piece. Spaces and the length stay as they were.
 */
#include "chat/layout_conversion.h"

#include <algorithm>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "chat/phrase_matching.h"

namespace lormika::chat {

namespace {

// Pairs side by side: the Latin key characters and, at the same place, the
// Russian ones.
constexpr std::string_view kLatin =
    "`~qQwWeErRtTyYuUiIoOpP[{]}aAsSdDfFgGhHjJkKlL;:'\"zZxXcCvVbBnNmM,<.>/?@#$^&|";
constexpr std::string_view kRussian =
    "ёЁйЙцЦуУкКеЕнНгГшШщЩзЗхХъЪфФыЫвВаАпПрРоОлЛдДжЖэЭяЯчЧсСмМиИтТьЬбБюЮ.,\"№;:?/"_cp1251;

// The characters that both layouts type: in Russian text they are the
// Russian layout's own marks.
constexpr std::string_view kMarksOfBothLayouts = ",.?\";:/";

std::array<KeyPair, 74> buildPairs() {
  // Pairing is by position, so both strings must change together; _cp1251 makes each Russian
  // character one byte.
  static_assert(kLatin.size() == 74 && kRussian.size() == 74);
  std::array<KeyPair, 74> pairs{};
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = {kLatin[i], kRussian[i]};
  return pairs;
}

std::array<char, 256> buildTranslation() {
  std::array<char, 256> translation{};
  // Identity comes first, so that characters without a pair pass through unchanged.
  for (int c = 0; c < 256; ++c) translation[static_cast<size_t>(c)] = static_cast<char>(c);
  for (const KeyPair& pair : LatinToRussianKeys())
    translation[static_cast<unsigned char>(pair.latin)] = pair.russian;
  return translation;
}

bool isLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

const std::array<KeyPair, 74>& LatinToRussianKeys() {
  static const std::array<KeyPair, 74> pairs = buildPairs();
  return pairs;
}

std::string convertToRussianLayout(std::string_view text) {
  static const std::array<char, 256> translation = buildTranslation();
  std::string converted(text);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    const bool typedInRussian = std::any_of(piece.begin(), piece.end(), isRussianLetter);
    for (std::size_t i = 0; i < piece.size(); ++i) {
      // Neighbours are read from the typed text, not from what is already converted. In "да," the
      // comma stays; "lf," holds no Russian letter, so its comma converts too and the piece
      // becomes "даб".
      const bool byLatinLetter =
          (i > 0 && isLatinLetter(piece[i - 1])) || (i + 1 < piece.size() && isLatinLetter(piece[i + 1]));
      if (typedInRussian && !byLatinLetter && kMarksOfBothLayouts.find(piece[i]) != std::string_view::npos)
        continue;
      converted[start + i] = translation[static_cast<unsigned char>(piece[i])];
    }
    start = end + 1;
  }
  return converted;
}

}  // namespace lormika::chat
