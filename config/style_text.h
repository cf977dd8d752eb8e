#pragma once
// The texts by which Config.ini stores a font's style, both ways. The editor
// writes a text for each set it can store: "[]", "[fsBold]", "[fsItalic]",
// "[fsUnderLine]" and "[fsBold,fsItalic]". The chat program reads back all
// of them but "[fsUnderLine]", letter case aside; any other text, that one
// included, names no style, and the program keeps the style it had.

#include <optional>
#include <string_view>

#include "ui/types.h"

namespace lormika::config {

// The text of the set; nothing for a set without one (bold with underline,
// any set with strike-out), which is then not stored.
std::optional<std::string_view> styleText(const ui::FontStyle& style);

// The set a text read from Config.ini stands for; nothing for a text the
// chat program does not know.
std::optional<ui::FontStyle> styleFromText(std::string_view text);

}  // namespace lormika::config
