#pragma once
// A key press as the toolkit sees it: the Windows virtual-key code the
// program's message hook expects, and the modifier keys held with it; and
// the menu shortcut a press stands for; the access-key mark of captions.

#include <string>
#include <string_view>

#include "ui/types.h"

namespace lormika::ui {

// Virtual-key codes the toolkit and the program look at. A letter or digit
// key has the code of its character, capital ('A', '7'); the punctuation
// keys are named by their character on a US keyboard.
inline constexpr int kVkBackspace = 8;
inline constexpr int kVkTab = 9;
inline constexpr int kVkReturn = 13;
inline constexpr int kVkShift = 16;
inline constexpr int kVkControl = 17;
inline constexpr int kVkAlt = 18;
inline constexpr int kVkPause = 19;
inline constexpr int kVkCapsLock = 20;
inline constexpr int kVkEscape = 27;
inline constexpr int kVkSpace = 32;
inline constexpr int kVkPageUp = 33;
inline constexpr int kVkPageDown = 34;
inline constexpr int kVkEnd = 35;
inline constexpr int kVkHome = 36;
inline constexpr int kVkLeft = 37;
inline constexpr int kVkUp = 38;
inline constexpr int kVkRight = 39;
inline constexpr int kVkDown = 40;
inline constexpr int kVkInsert = 45;
inline constexpr int kVkDelete = 46;
inline constexpr int kVkF1 = 112;  // F1 to F24 follow on
inline constexpr int kVkF5 = 116;
inline constexpr int kVkSemicolon = 186;
inline constexpr int kVkEqual = 187;
inline constexpr int kVkComma = 188;
inline constexpr int kVkMinus = 189;
inline constexpr int kVkPeriod = 190;
inline constexpr int kVkSlash = 191;
inline constexpr int kVkBackquote = 192;
inline constexpr int kVkBracketLeft = 219;
inline constexpr int kVkBackslash = 220;
inline constexpr int kVkBracketRight = 221;
inline constexpr int kVkApostrophe = 222;

struct KeyPress {
  int virtualKey = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool meta = false;
};

// The shortcut the press stands for: exactly its modifiers, no others held.
Shortcut shortcutOf(const KeyPress& key);

// A caption as it reads: a single "&" marks the access key (Alt and the
// letter after it) and is not shown, "&&" shows one "&".
std::string withoutAccessKey(std::string_view caption);

}  // namespace lormika::ui
