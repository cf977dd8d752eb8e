#include "chat/layout_conversion.h"

#include "base/cp1251_literal.h"

namespace lormika::chat {

namespace {

// Pairs side by side: the Latin key characters and, at the same place, the
// Russian ones.
constexpr std::string_view kLatin = "`~qQwWeErRtTyYuUiIoOpP[{]}aAsSdDfFgGhHjJkKlL;:\"zZxXcCvVbBnNmM<>/@#$^&|";
constexpr std::string_view kRussian =
    "ёЁйЙцЦуУкКеЕнНгГшШщЩзЗхХъЪфФыЫвВаАпПрРоОлЛдДжЖЭяЯчЧсСмМиИтТьЬбю.\"№;:?/"_cp1251;

std::array<KeyPair, 70> buildPairs() {
  static_assert(kLatin.size() == 70 && kRussian.size() == 70);
  std::array<KeyPair, 70> pairs{};
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = {kLatin[i], kRussian[i]};
  return pairs;
}

std::array<char, 256> buildTranslation() {
  std::array<char, 256> translation{};
  for (int c = 0; c < 256; ++c) translation[static_cast<size_t>(c)] = static_cast<char>(c);
  for (const KeyPair& pair : LatinToRussianKeys())
    translation[static_cast<unsigned char>(pair.latin)] = pair.russian;
  return translation;
}

}  // namespace

const std::array<KeyPair, 70>& LatinToRussianKeys() {
  static const std::array<KeyPair, 70> pairs = buildPairs();
  return pairs;
}

std::string convertToRussianLayout(std::string_view text) {
  static const std::array<char, 256> translation = buildTranslation();
  std::string converted(text);
  for (char& c : converted) c = translation[static_cast<unsigned char>(c)];
  return converted;
}

}  // namespace lormika::chat
