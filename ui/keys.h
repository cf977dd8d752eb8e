#pragma once
// A key press as the toolkit sees it: the Windows virtual-key code the
// program's message hook expects, and the modifier keys held with it; and
// the menu shortcut a press stands for; the access-key mark of captions.

#include <string>
#include <string_view>

#include "ui/types.h"

namespace lormika::ui {

// Virtual-key codes the toolkit and the program look at.
inline constexpr int kVkReturn = 13;
inline constexpr int kVkEscape = 27;
inline constexpr int kVkPageUp = 33;
inline constexpr int kVkPageDown = 34;
inline constexpr int kVkEnd = 35;
inline constexpr int kVkHome = 36;
inline constexpr int kVkUp = 38;
inline constexpr int kVkDown = 40;
inline constexpr int kVkF5 = 116;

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
