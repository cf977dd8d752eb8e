#pragma once
// How the knowledge base's reserved characters are kept out of it without
// losing what the user types.
//
// "^", ";", "_" and "@" give Base\Words.Dat its structure (knowledge_line.h),
// so no phrase may carry one into a file. Yet with the Latin layout on, ";"
// is the key of "ж", "@" (Shift+2) that of the double quote and "^" that of
// ":", so the same characters are half of a Russian phrase typed in the
// wrong layout. Hence the guard stands where a phrase is taken, not where it
// is typed:
// - The input line keeps every character as typed; nothing clears it. The
//   layout conversion (E/R, Ctrl+S) turns ";", "@" and "^" into their
//   Russian-layout partners by its table, as any other key.
// - A phrase is guarded once, as the reply engine takes it (SpeakClick),
//   whichever source it comes from, the input line or the external phrase
//   file: each reserved character still in it is dropped. Everything after
//   that sees only the guarded phrase: the display, the dialogue log and
//   Base\Log.Tarvel, the matching, learning and the insult collection.
// - A step that rewrites a typed phrase before it is answered works on the
//   text as typed, reserved characters included, and hands its result to the
//   guard.

#include <string>
#include <string_view>

namespace lormika::chat {

// `phrase` without its reserved characters, every other character kept in
// order. Empty when the phrase held nothing else.
std::string guardedPhrase(std::string_view phrase);

}  // namespace lormika::chat
