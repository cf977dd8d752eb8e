#pragma once
// The warning about an answer that asks back what its key says: a phrase
// that holds «МОСКВ» has just told where the user lives or went, and
// «Доводилось бывать в Москве?» asks it again.
//
// Such an answer ends with a yes-or-no question to the user (a verb in the
// second person, «ты», «тебя»...; no question word, no «или», no «правда?»
// tag, no «давай», not a question back that begins «А ты» or «А у тебя»),
// and that question holds a word of the key where a word begins: the key's
// word as written, less one final vowel, «Ь» or «Й» (and a «Ь» left
// before it in a longer word), so that «ТАНЦЫ» is found in «танцевать» and
// «ДРУЗЬЯ» in «друзей». Words of the key that ask the program («ЛЮБИШЬ»)
// or are pronouns and particles say nothing the user could be asked.

#include <optional>
#include <string_view>

namespace lormika::tools {

// The word of `key` that `answer` asks back, as it stands in the key;
// none when the answer takes up what was said. Both Windows-1251.
std::optional<std::string_view> wordAskedBack(std::string_view key, std::string_view answer);

}  // namespace lormika::tools
