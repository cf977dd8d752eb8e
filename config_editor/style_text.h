#pragma once
// The texts by which Config.ini stores a set of font styles. Each text stands
// for one exact set; a set without a text (bold with underline, any set with
// strike-out) is not stored.

#include <optional>
#include <string_view>

#include "ui/types.h"

namespace lormika::config_editor {

// "[]", "[fsBold]", "[fsItalic]", "[fsUnderLine]" or "[fsBold,fsItalic]";
// nothing for any other set.
std::optional<std::string_view> styleText(const ui::FontStyle& style);

}  // namespace lormika::config_editor
