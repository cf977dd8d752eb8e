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

}  // namespace lormika::ui
