/*
 * Maps key presses to menu shortcuts and strips access-key marks from captions.
 */
#include "ui/keys.h"

namespace lormika::ui {

Shortcut shortcutOf(const KeyPress& key) {
  const bool plain = !key.shift && !key.control && !key.alt && !key.meta;
  const bool controlOnly = key.control && !key.shift && !key.alt && !key.meta;
  if (plain && key.virtualKey == kVkF5) return Shortcut::F5;
  if (controlOnly && key.virtualKey == 'Z') return Shortcut::CtrlZ;
  if (controlOnly && key.virtualKey == 'S') return Shortcut::CtrlS;
  return Shortcut::None;
}

std::string withoutAccessKey(std::string_view caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Skips the mark and copies the character after it: "&Cut && paste" gives "Cut & paste", while
    // an "&" at the very end stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

}  // namespace lormika::ui
