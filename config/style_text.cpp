/*
 * Translates font styles to their Config.ini texts and back by scanning one table, so both
 * directions share the same spelling.
 */
#include "config/style_text.h"

#include "base/cp1251.h"

namespace lormika::config {

namespace {

struct StyleForm {
  ui::FontStyle style;
  std::string_view text;
  // "[fsUnderLine]" is written, but the chat program has never read it.
  bool read;
};

constexpr StyleForm kForms[] = {
    {{}, "[]", true},
    {{.bold = true}, "[fsBold]", true},
    {{.italic = true}, "[fsItalic]", true},
    {{.underline = true}, "[fsUnderLine]", false},
    {{.bold = true, .italic = true}, "[fsBold,fsItalic]", true},
};

}  // namespace

// The whole set has to be equal: bold with underline matches neither the bold nor the underline
// entry.
std::optional<std::string_view> styleText(const ui::FontStyle& style) {
  for (const StyleForm& form : kForms)
    if (form.style == style) return form.text;
  return std::nullopt;
}

std::optional<ui::FontStyle> styleFromText(std::string_view text) {
  // "[FSBOLD]" is found; "[fsBold, fsItalic]" with a blank is not.
  const std::string upper = upper1251(text);
  for (const StyleForm& form : kForms)
    if (form.read && upper == upper1251(form.text)) return form.style;
  return std::nullopt;
}

}  // namespace lormika::config
