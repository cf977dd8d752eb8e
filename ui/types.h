#pragma once
// Plain values shared by the window toolkit: colours, fonts, rectangles,
// dates, mouse pointers, the outcome of a user's edit and the kinds of
// change a peer is told about.

#include <cstdint>
#include <string>

namespace lormika::ui {

// A colour value: red in the lowest byte, then green, then blue; top byte 0.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0;
inline constexpr Color kSilver = 12632256;
inline constexpr Color kWhite = 16777215;
inline constexpr Color kTeal = 8421376;

constexpr Color rgb(int red, int green, int blue) {
  return static_cast<Color>(red) | static_cast<Color>(green) << 8 | static_cast<Color>(blue) << 16;
}
constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

struct FontStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// A font: family name (Windows-1251), size in points, style.
struct Font {
  std::string name = "MS Sans Serif";
  int size = 8;
  FontStyle style;
  friend bool operator==(const Font&, const Font&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A date and time of the local clock.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Mouse pointer shapes the program asks for.
enum class Cursor { Default, Busy, NoDrop, NotAllowed, Help, HandPoint };

// What became of a user's edit.
enum class UserEdit {
  Taken,
  // Taken up to the limit; what went past it is left out.
  Cut,
  // The text stays as it was.
  Refused,
};

// Keyboard shortcuts of menu items.
enum class Shortcut { None, F5, CtrlZ, CtrlS };

// What changed in a component, for its peer.
enum class Change {
  Text,
  Caption,
  Enabled,
  Visible,
  Geometry,
  Checked,
  Color,
  TextColor,
  Font,
  ReadOnly,
  Hint,
  Cursor,
  Items,
  LineAppended,
  LineRemoved,
  LinesCleared,
  CurrentAttributes,
  Scrolled,
  Focus,
  WindowState,
  Picture,
  Range,
  Accessible,
};

}  // namespace lormika::ui
