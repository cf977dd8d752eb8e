/*
 * Turns a font style into its bracketed text by looking it up in a fixed table.
 */
#include "config_editor/style_text.h"

namespace lormika::config_editor {

std::optional<std::string_view> styleText(const ui::FontStyle& style) {
  static const struct Entry {
    ui::FontStyle style;
    std::string_view text;
  } entries[] = {
      {{}, "[]"},
      {{.bold = true}, "[fsBold]"},
      {{.italic = true}, "[fsItalic]"},
      {{.underline = true}, "[fsUnderLine]"},
      {{.bold = true, .italic = true}, "[fsBold,fsItalic]"},
  };
  // Only an exact set matches, so bold with underline gives nothing.
  for (const Entry& entry : entries)
    if (entry.style == style) return entry.text;
  return std::nullopt;
}

}  // namespace lormika::config_editor
