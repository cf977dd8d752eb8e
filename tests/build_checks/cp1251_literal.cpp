// Built by the tests, not linked: with OUTSIDE_CODE_PAGE or NOT_UTF8 the
// literal below must stop the build, with neither it must build.

#include "base/cp1251_literal.h"

#include <string_view>

using lormika::operator""_cp1251;

#if defined(OUTSIDE_CODE_PAGE)
constexpr std::string_view kText = "Ωmega"_cp1251;
#elif defined(NOT_UTF8)
constexpr std::string_view kText = "a\xFF"_cp1251;
#else
constexpr std::string_view kText = "Сказать"_cp1251;
#endif
