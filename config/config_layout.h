#pragma once
// The rows and keys of Config.ini. Both programs read a setting by its row
// and the editor writes it by key, so a key only works at its row.

#include <string_view>

namespace lormika::config {

struct Setting {
  int row;
  std::string_view key;
};

inline constexpr Setting kVisualEffect{2, "Visual effect"};
inline constexpr Setting kSoundEffect{3, "Sound effect"};
inline constexpr Setting kMainBackground{6, "Colour main background"};
inline constexpr Setting kOutputBackground{7, "Colour background fields output Strings"};
inline constexpr Setting kInputBackground{8, "Colour background fields input Strings"};
inline constexpr Setting kSpeakCaptionColour{11, "Colour fonts push buttons on panels \"To speak\""};
inline constexpr Setting kCancelCaptionColour{12, "Colour fonts push buttons on panels \"Cansel\""};
inline constexpr Setting kEnRusCaptionColour{13, "Colour fonts push buttons on panels \"En/Rus\""};
inline constexpr Setting kUserColour{14, "Colour Strings \"User\""};
inline constexpr Setting kCpuColour{15, "Colour Strings \"Cpu\""};
inline constexpr Setting kMyStringColour{16, "Colour Strings \"My String\""};
inline constexpr Setting kFont1{18, "Font 1"};
inline constexpr Setting kStyle1{19, "Style 1"};
inline constexpr Setting kSize1{20, "Size 1"};
inline constexpr Setting kFont2{22, "Font 2"};
inline constexpr Setting kStyle2{23, "Style 2"};
inline constexpr Setting kSize2{24, "Size 2"};
inline constexpr Setting kFont3{26, "Font 3"};
inline constexpr Setting kStyle3{27, "Style 3"};
// Written by the editor after row 27; no program reads it by row.
inline constexpr std::string_view kSize3Key = "Size 3";

// The file name both programs open, relative to the working folder.
inline constexpr std::string_view kFileName = "Config.ini";

}  // namespace lormika::config
