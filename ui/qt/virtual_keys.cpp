#include "ui/qt/virtual_keys.h"

#include <Qt>

namespace lormika::ui::qt {

namespace {

// The character on the same key of a US keyboard, for А..Я (U+0410..U+042F);
// some Russian letters sit on punctuation keys.
constexpr char kRussianKeys[32] = {'F', ',', 'D', 'U', 'L', 'T', ';', 'P',  'B', 'Q', 'R',
                                   'K', 'V', 'Y', 'J', 'G', 'H', 'C', 'N',  'E', 'A', '[',
                                   'W', 'X', 'I', 'O', ']', 'S', 'M', '\'', '.', 'Z'};

// Codes of the punctuation keys of a US keyboard.
int punctuationKey(char c) {
  switch (c) {
    case ';':
      return 186;
    case ',':
      return 188;
    case '.':
      return 190;
    case '[':
      return 219;
    case ']':
      return 221;
    case '\'':
      return 222;
    default:
      return c;
  }
}

}  // namespace

int virtualKeyOf(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  if (qtKey >= 0x0410 && qtKey <= 0x042F) return punctuationKey(kRussianKeys[qtKey - 0x0410]);
  if (qtKey == 0x0401) return 192;  // Ё, on the key left of 1
  switch (qtKey) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Semicolon:
      return 186;
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_Minus:
      return 189;
    case Qt::Key_Period:
      return 190;
    case Qt::Key_Slash:
      return 191;
    case Qt::Key_QuoteLeft:
      return 192;
    case Qt::Key_BracketLeft:
      return 219;
    case Qt::Key_Backslash:
      return 220;
    case Qt::Key_BracketRight:
      return 221;
    case Qt::Key_Apostrophe:
      return 222;
    default:
      return 0;
  }
}

int virtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // A letter typed with Shift comes as its capital; the key is the same.
  if (key >= 0x0430 && key <= 0x044F) return virtualKeyOf(key - 0x20);
  if (key == 0x0451) return virtualKeyOf(0x0401);
  return virtualKeyOf(key);
}

KeyPress keyPressOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  return {virtualKeyOf(event), modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
          modifiers.testFlag(Qt::AltModifier), modifiers.testFlag(Qt::MetaModifier)};
}

}  // namespace lormika::ui::qt
