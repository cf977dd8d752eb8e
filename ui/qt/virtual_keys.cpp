/*
 * Translates Qt key events into the program's own key codes and modifier flags, so that a key
 * gives the same code whether the keyboard layout is Russian or US. An event's key first has small
 * Russian letters turned into capitals, then goes through range tests for letters, digits and
 * function keys, and last through a switch for the rest. A key that none of these knows gives 0.
 */
#include "ui/qt/virtual_keys.h"

#include <Qt>

namespace lormika::ui::qt {

namespace {

// Qt's keys of Russian letters are their Unicode code points.
constexpr int kKeyCapitalA = 0x0410;   // А
constexpr int kKeyCapitalYa = 0x042F;  // Я
// Ё and ё lie outside the unbroken runs А..Я and а..я, so the range tests miss them and each needs
// a test of its own.
constexpr int kKeyCapitalYo = 0x0401;  // Ё
constexpr int kKeySmallA = 0x0430;     // а
constexpr int kKeySmallYa = 0x044F;    // я
constexpr int kKeySmallYo = 0x0451;    // ё

// The character on the same key of a US keyboard, for А..Я;
// some Russian letters sit on punctuation keys.
constexpr char kRussianKeys[32] = {'F', ',', 'D', 'U', 'L', 'T', ';', 'P',  'B', 'Q', 'R',
                                   'K', 'V', 'Y', 'J', 'G', 'H', 'C', 'N',  'E', 'A', '[',
                                   'W', 'X', 'I', 'O', ']', 'S', 'M', '\'', '.', 'Z'};

// Codes of the punctuation keys of a US keyboard.
int punctuationKey(char c) {
  switch (c) {
    case ';':
      return kVkSemicolon;
    case ',':
      return kVkComma;
    case '.':
      return kVkPeriod;
    case '[':
      return kVkBracketLeft;
    case ']':
      return kVkBracketRight;
    case '\'':
      return kVkApostrophe;
    // A Latin capital is its own code, the same value that virtualKeyOf returns for Qt::Key_A to
    // Qt::Key_Z.
    default:
      return c;
  }
}

}  // namespace

int virtualKeyOf(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
  // Both runs of function keys are consecutive, so the distance from F1 carries over: F5 gives
  // kVkF1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kVkF1 + (qtKey - Qt::Key_F1);
  // The offset from А picks the US key. Ф is 0x0424, offset 20, which holds 'A'; Ж is offset 6,
  // which holds ';' and so becomes kVkSemicolon. The table must keep the alphabet's order, without
  // Ё.
  if (qtKey >= kKeyCapitalA && qtKey <= kKeyCapitalYa)
    return punctuationKey(kRussianKeys[qtKey - kKeyCapitalA]);
  if (qtKey == kKeyCapitalYo) return kVkBackquote;  // on the key left of 1
  switch (qtKey) {
    case Qt::Key_Backspace:
      return kVkBackspace;
    case Qt::Key_Tab:
    // Qt reports Tab pressed with Shift as Backtab; it is the same key, and keyPressOf passes
    // Shift on separately.
    case Qt::Key_Backtab:
      return kVkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kVkReturn;
    case Qt::Key_Shift:
      return kVkShift;
    case Qt::Key_Control:
      return kVkControl;
    case Qt::Key_Alt:
      return kVkAlt;
    case Qt::Key_Pause:
      return kVkPause;
    case Qt::Key_CapsLock:
      return kVkCapsLock;
    case Qt::Key_Escape:
      return kVkEscape;
    case Qt::Key_Space:
      return kVkSpace;
    case Qt::Key_PageUp:
      return kVkPageUp;
    case Qt::Key_PageDown:
      return kVkPageDown;
    case Qt::Key_End:
      return kVkEnd;
    case Qt::Key_Home:
      return kVkHome;
    case Qt::Key_Left:
      return kVkLeft;
    case Qt::Key_Up:
      return kVkUp;
    case Qt::Key_Right:
      return kVkRight;
    case Qt::Key_Down:
      return kVkDown;
    case Qt::Key_Insert:
      return kVkInsert;
    case Qt::Key_Delete:
      return kVkDelete;
    case Qt::Key_Semicolon:
      return kVkSemicolon;
    case Qt::Key_Equal:
      return kVkEqual;
    case Qt::Key_Comma:
      return kVkComma;
    case Qt::Key_Minus:
      return kVkMinus;
    case Qt::Key_Period:
      return kVkPeriod;
    case Qt::Key_Slash:
      return kVkSlash;
    case Qt::Key_QuoteLeft:
      return kVkBackquote;
    case Qt::Key_BracketLeft:
      return kVkBracketLeft;
    case Qt::Key_Backslash:
      return kVkBackslash;
    case Qt::Key_BracketRight:
      return kVkBracketRight;
    case Qt::Key_Apostrophe:
      return kVkApostrophe;
    default:
      return 0;
  }
}

// Small Russian letters are handled only here; given straight to the overload for a plain key they
// would yield 0. For example ф, 0x0444, becomes 0x0424, the capital Ф, and ends as 'A'.
int virtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // A letter typed with Shift comes as its capital; the key is the same.
  if (key >= kKeySmallA && key <= kKeySmallYa) return virtualKeyOf(key - kKeySmallA + kKeyCapitalA);
  if (key == kKeySmallYo) return virtualKeyOf(kKeyCapitalYo);
  return virtualKeyOf(key);
}

KeyPress keyPressOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // The values fill KeyPress by position, so their order here must follow the order of its fields:
  // key, Shift, Control, Alt, Meta.
  return {virtualKeyOf(event), modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
          modifiers.testFlag(Qt::AltModifier), modifiers.testFlag(Qt::MetaModifier)};
}

}  // namespace lormika::ui::qt
