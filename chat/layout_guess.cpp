#include "chat/layout_guess.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/cp1251.h"
#include "chat/knowledge_line.h"
#include "chat/layout_conversion.h"
#include "chat/phrase_matching.h"

namespace lormika::chat {

namespace {

// Words looked up by view, without a string made for each.
struct WordHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
};

bool isPrintableAscii(char c) { return c >= ' ' && c <= '~'; }

bool isLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isLatinLetterOrDigit(char c) { return isLatinLetter(c) || (c >= '0' && c <= '9'); }

// The pieces of the text between spaces, empty ones included, so that
// joining them with spaces gives the text back.
std::vector<std::string_view> piecesOf(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t space = text.find(' ', start);
    if (space == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, space - start));
    start = space + 1;
  }
}

bool isLatinPiece(std::string_view piece) {
  if (piece.empty() || !std::all_of(piece.begin(), piece.end(), isPrintableAscii)) return false;
  const std::string converted = convertToRussianLayout(piece);
  return std::any_of(converted.begin(), converted.end(), isRussianLetter);
}

// Calls `each` with every word of the text: each run of Russian letters,
// a hyphen between two letters kept inside it.
template <class Each>
void forEachWord(std::string_view text, Each each) {
  const auto continuesWord = [&](std::size_t at) {
    return isRussianLetter(text[at]) ||
           (text[at] == '-' && at + 1 < text.size() && isRussianLetter(text[at + 1]));
  };
  for (std::size_t start = 0; start < text.size();) {
    if (!isRussianLetter(text[start])) {
      ++start;
      continue;
    }
    std::size_t end = start + 1;
    while (end < text.size() && continuesWord(end)) ++end;
    each(text.substr(start, end - start));
    start = end;
  }
}

// A word counts when it holds two letters or more.
bool isCountedWord(std::string_view word) {
  return std::count_if(word.begin(), word.end(), isRussianLetter) >= 2;
}

// True when the conversion of a Latin piece holds a counted word: a phrase
// without one has nothing to judge, and stays as typed.
bool hasCountedWord(std::string_view piece) {
  if (!isLatinPiece(piece)) return false;
  bool found = false;
  forEachWord(convertToRussianLayout(piece),
              [&](std::string_view word) { found = found || isCountedWord(word); });
  return found;
}

// The parts of a word that hyphens join, «кто-то» for one.
std::vector<std::string_view> hyphenParts(std::string_view word) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t hyphen = word.find('-', start);
    parts.push_back(
        word.substr(start, hyphen == std::string_view::npos ? std::string_view::npos : hyphen - start));
    if (hyphen == std::string_view::npos) return parts;
    start = hyphen + 1;
  }
}

// True when the piece's runs of Latin letters, an apostrophe between two
// letters kept inside a run, are all English words, and there is one. Single
// letters are not judged: the word list holds every letter of the alphabet.
bool isEnglish(std::string_view piece, const WordList& english) {
  bool found = false;
  for (std::size_t start = 0; start < piece.size();) {
    if (!isLatinLetter(piece[start])) {
      ++start;
      continue;
    }
    std::size_t end = start + 1;
    while (end < piece.size() &&
           (isLatinLetter(piece[end]) ||
            (piece[end] == '\'' && end + 1 < piece.size() && isLatinLetter(piece[end + 1]))))
      ++end;
    if (end - start > 1) {
      if (!english.contains(piece.substr(start, end - start))) return false;
      found = true;
    }
    start = end;
  }
  return found;
}

// Calls `each` with the start and end of every place where `key` stands in
// the phrase with no Latin letter or digit joined to it on either side.
template <class Each>
void forEachWholeWordPlace(std::string_view phrase, std::string_view key, Each each) {
  for (std::size_t at = phrase.find(key); at != std::string_view::npos; at = phrase.find(key, at + 1)) {
    const std::size_t end = at + key.size();
    if ((at == 0 || !isLatinLetterOrDigit(phrase[at - 1])) &&
        (end == phrase.size() || !isLatinLetterOrDigit(phrase[end])))
      each(at, end);
  }
}

// A Latin piece with the counted words of its conversion, upper case.
struct LatinPiece {
  std::size_t index;  // among the phrase's pieces
  std::size_t start;  // in the phrase
  std::string_view typed;
  std::string converted;
  std::vector<std::string> words;
  int knownWords = 0;
  bool english = false;
  bool answeredAsTyped = false;  // a key of the knowledge base with answers stands in it

  bool known() const { return !words.empty() && knownWords == static_cast<int>(words.size()); }
  // An English piece that is no Russian word either stays as typed, and so
  // does one that the knowledge base answers as typed.
  bool staysAsTyped() const { return (english && !known()) || answeredAsTyped; }
  // Beside Russian letters only a known piece converts.
  bool convertsInMixedText() const { return known() && !english && !answeredAsTyped; }
};

// Each counted word, and each part of one that hyphens join, by whether the
// program knows it.
using KnownWords = std::unordered_map<std::string, bool, WordHash, std::equal_to<>>;

// The Latin pieces of the phrase, their counted words entered in `known`.
std::vector<LatinPiece> latinPiecesOf(std::string_view typed, const std::vector<std::string_view>& pieces,
                                      KnownWords& known) {
  std::vector<LatinPiece> latin;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!isLatinPiece(pieces[i])) continue;
    LatinPiece& judged =
        latin.emplace_back(LatinPiece{.index = i,
                                      .start = static_cast<std::size_t>(pieces[i].data() - typed.data()),
                                      .typed = pieces[i],
                                      .converted = convertToRussianLayout(pieces[i]),
                                      .words = {}});
    forEachWord(judged.converted, [&](std::string_view word) {
      if (!isCountedWord(word)) return;
      judged.words.push_back(upper1251(word));
      known.emplace(judged.words.back(), false);
      for (const std::string_view part : hyphenParts(judged.words.back())) known.emplace(part, false);
    });
  }
  return latin;
}

// Marks the words of `known` that the keys of the knowledge base or the
// dictionary hold, and the pieces in which a key with answers stands.
void markKnownWords(std::string_view typed, const LineBuffer& dictionary, const LineBuffer& knowledgeBase,
                    std::vector<LatinPiece>& latin, KnownWords& known) {
  // Most words of the knowledge base differ in length from every word
  // sought, and need no lookup.
  std::vector<bool> soughtLength;
  for (const auto& [word, found] : known) {
    if (word.size() >= soughtLength.size()) soughtLength.resize(word.size() + 1);
    soughtLength[word.size()] = true;
  }
  const auto markKnown = [&](std::string_view upperWord) {
    if (upperWord.size() >= soughtLength.size() || !soughtLength[upperWord.size()]) return;
    const auto found = known.find(upperWord);
    if (found != known.end()) found->second = true;
  };
  const std::string upperTyped = upper1251(typed);
  const auto& lines = knowledgeBase.lines();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t depth = branchDepth(line);
    const std::optional<LineKey> key = depth > 0 ? branchKey(line, depth) : mainKey(line);
    if (!key) continue;
    if (depth == 0 && key->hasAnswers && !key->text.empty()) {
      forEachWholeWordPlace(upperTyped, key->text, [&](std::size_t at, std::size_t end) {
        for (LatinPiece& piece : latin)
          if (piece.start < end && at < piece.start + piece.typed.size()) piece.answeredAsTyped = true;
      });
    }
    forEachWord(key->text, markKnown);
  }
  for (const std::string_view entry : dictionary.lines()) forEachWord(upper1251(entry), markKnown);
}

// The phrase with each piece that converts converted.
std::string meantText(const std::vector<std::string_view>& pieces, const std::vector<LatinPiece>& latin,
                      bool asciiOnly) {
  std::string text;
  auto nextLatin = latin.begin();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += ' ';
    const bool isLatin = nextLatin != latin.end() && nextLatin->index == i;
    const bool converts =
        isLatin ? (asciiOnly ? !nextLatin->staysAsTyped() : nextLatin->convertsInMixedText()) : asciiOnly;
    if (isLatin) ++nextLatin;
    text += converts ? convertToRussianLayout(pieces[i]) : std::string(pieces[i]);
  }
  return text;
}

}  // namespace

bool mayBeMeantInRussian(std::string_view typed) {
  const std::vector<std::string_view> pieces = piecesOf(typed);
  return std::any_of(pieces.begin(), pieces.end(), hasCountedWord);
}

std::optional<MeantPhrase> phraseMeantInRussian(std::string_view typed, const LineBuffer& dictionary,
                                                const LineBuffer& knowledgeBase, const WordList& english) {
  const std::vector<std::string_view> pieces = piecesOf(typed);
  KnownWords known;
  std::vector<LatinPiece> latin = latinPiecesOf(typed, pieces, known);
  // Without a counted word no piece is known, and neither rule converts.
  if (known.empty()) return std::nullopt;
  markKnownWords(typed, dictionary, knowledgeBase, latin, known);

  const auto isKnown = [&](const std::string& word) {
    if (known[word]) return true;
    const std::vector<std::string_view> parts = hyphenParts(word);
    return parts.size() > 1 && std::all_of(parts.begin(), parts.end(),
                                           [&](std::string_view part) { return known[std::string(part)]; });
  };
  for (LatinPiece& piece : latin) {
    piece.knownWords = static_cast<int>(std::count_if(piece.words.begin(), piece.words.end(), isKnown));
    piece.english = isEnglish(piece.typed, english);
  }

  const bool asciiOnly = std::all_of(typed.begin(), typed.end(), isPrintableAscii);
  std::size_t counted = 0;
  std::size_t knownWords = 0;
  if (asciiOnly) {
    for (const LatinPiece& piece : latin) {
      if (piece.staysAsTyped()) continue;
      counted += piece.words.size();
      knownWords += static_cast<std::size_t>(piece.knownWords);
    }
    if (2 * knownWords <= counted) return std::nullopt;
  } else if (std::none_of(latin.begin(), latin.end(),
                          [](const LatinPiece& piece) { return piece.convertsInMixedText(); })) {
    return std::nullopt;
  }
  return MeantPhrase{.text = meantText(pieces, latin, asciiOnly), .sure = knownWords == counted};
}

}  // namespace lormika::chat
