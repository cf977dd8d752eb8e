/*
 * Checks that lines of code page 1251 text survive being written as RTF and read back, and that
 * documents from other writers, malformed ones included, give the expected lines. Documents to be
 * read go through readLines, which decodes twice, plainly and with vector instructions, so a case
 * that passes holds for both decoders; only the memory test calls the reader directly. linesAround
 * and blockText build the input that slides a piece of text across the reader's blocks. The writer
 * is held to one reference, the string that writeRtf returns, whether it reuses a buffer or splits
 * the work into parts.
 */
#include "base/rtf.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/cp1251.h"
#include "fast/engines.h"
#include "tests/support/acceleration.h"
#include "tests/support/text.h"

namespace lormika {
namespace {

using Lines = std::vector<std::string>;
using test::cp;
using test::utf;

// Gives 254 bytes in rising order, NUL first, so a line built from it also holds the backslash and
// both braces. CR and LF are left out because raw ones are not text to the reader. The counter is
// an int since an unsigned char would wrap to 0 before reaching 256.
std::string everyByteButLineBreaks() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
  }
  return bytes;
}

// Text that keeps the reader's 64-byte blocks busy for a while: Cyrillic
// escapes between runs of plain bytes.
std::string blockText() {
  // One copy is 24 bytes in code page 1251, so the loop stops at seven copies, 168 bytes. Written
  // out, its 13 Cyrillic letters take four bytes each and the other 11 bytes one, 63 in all: each
  // copy starts one place earlier in a 64-byte block than the copy before it.
  std::string text;
  while (text.size() < 150) text += cp("Привет, как дела? 12345 ");
  return text;
}

// blockText as the writer puts it in a document.
std::string writtenBlockText() {
  static constexpr char hex[] = "0123456789abcdef";
  std::string rtf;
  for (const char c : blockText()) {
    const auto b = static_cast<unsigned char>(c);
    // Backslashes and braces would pass through here unescaped, which is enough only because
    // blockText holds none. The byte is unsigned so that Cyrillic compares as 0x80 and up and the
    // shift below gives an index from 0 to 15.
    if (b < 0x20 || b >= 0x7F) {
      rtf += "\\'";
      // High digit first, in lower case as the writer has it: 0xCF gives 12 and 15, so \'cf.
      rtf += hex[b >> 4];
      rtf += hex[b & 15];
    } else {
      rtf += c;
    }
  }
  return rtf;
}

// Offsets from the start of the text that reach past the reader's first
// few 64-byte blocks.
constexpr std::size_t kOffsets = 320;

// Lines whose first has `offset` plain bytes before the piece, so that
// the piece falls at every place in and across the blocks; the text after
// it, if any, goes on the last line.
Lines linesAround(std::size_t offset, const Lines& piece, const std::string& after) {
  // The piece must hold at least one line, since front and back are taken from it. With one line
  // both changes land on it: offset 2, piece "{}" and after "z" give "xx{}z". With the piece {"",
  // ""} they part, giving "xx" and "z".
  Lines lines = piece;
  lines.front().insert(0, offset, 'x');
  lines.back() += after;
  return lines;
}

// The reader's lines with the plain decoder of the writer's text; the
// accelerator's vector decoder must read the same, wherever the text falls
// in its blocks.
Lines readLines(std::string_view rtf) {
  const fast::Engines vectors({.vectorInstructions = true, .parts = 1});
  Lines lines = readRtf(rtf);
  // A mismatch is reported but the plain decoder's lines are still returned, so the caller's own
  // comparison tells whether the plain decoder is right and this one whether the two agree.
  EXPECT_EQ(readRtf(rtf, vectors), lines) << "the vector decoder reads otherwise";
  return lines;
}

// The pairs of near-equal cases matter: no lines, one empty line and two empty lines must give
// three different documents. Lines such as "par", "1" and "-2" would be swallowed into the control
// word before them if nothing delimited it, as in \par1 or \par-2.
TEST(Rtf, WrittenLinesReadBackExactly) {
  static const struct Case {
    const char* name;
    Lines lines;
  } cases[] = {
      {"no lines", {}},
      {"one empty line", {""}},
      {"two empty lines", {"", ""}},
      {"one line", {"a"}},
      {"empty last line", {"a", ""}},
      {"empty first line", {"", "a"}},
      {"empty middle line", {"a", "", "b"}},
      {"RTF specials", {"\\", "{", "}", "\\par{\\b x}\\'e0"}},
      {"spaces at the ends and in runs", {" ", "  a  b  ", "c   "}},
      {"tabs", {"\t", "a\tb\t"}},
      {"letters and digits after a line break", {"par", "1", "-2"}},
      {"every byte but line breaks", {everyByteButLineBreaks()}},
      {"lines longer than the reader's chunks",
       {everyByteButLineBreaks() + everyByteButLineBreaks() + everyByteButLineBreaks(),
        std::string(1000, '\xE0'), std::string(1000, 'a')}},
      {"many lines of text", Lines(100, blockText())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readLines(writeRtf(c.lines)), c.lines);
  }
}

// The document's header comes before the text, so offset 0 is not taken to be the start of a
// block. 320 offsets in a row still put the piece at every one of the 64 places, five times over.
TEST(Rtf, PiecesAtEveryOffsetAcrossBlocksReadBack) {
  static const struct Case {
    const char* name;
    Lines piece;  // more than one line: paragraph ends in the piece
  } cases[] = {
      {"escape", {"\xE0"}},
      {"escaped control character", {"\x1F"}},
      {"escaped backslash", {"\\"}},
      {"escaped braces", {"{}"}},
      {"tab", {"\t"}},
      {"paragraph end", {"", ""}},
      {"escape before a paragraph end", {"\xE0", ""}},
      {"paragraph end before an escape", {"", "\xFF"}},
      {"two paragraph ends", {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With text after it the piece is met in the middle of a run; with none, the document's
    // closing comes right behind it, where few bytes are left to read.
    for (const std::string& after : {blockText(), std::string()}) {
      SCOPED_TRACE(after.empty() ? "document ends after the piece" : "text after the piece");
      for (std::size_t offset = 0; offset < kOffsets; ++offset) {
        SCOPED_TRACE(offset);
        const Lines lines = linesAround(offset, c.piece, after);
        ASSERT_EQ(readLines(writeRtf(lines)), lines);
      }
    }
  }
}

// What other writers may put where the reader's blocks run: escapes in
// capitals or malformed, raw bytes, paragraph ends of their own.
TEST(Rtf, ForeignTextAtEveryOffsetAcrossBlocks) {
  // endsDocument marks the escapes that are cut off by the end of input. They get no closing
  // brace, because a "}" after \' would be a byte that is not a hex digit, which is a different
  // case.
  static const struct Case {
    const char* name;
    const char* rtf;
    Lines text;
    bool endsDocument;
  } cases[] = {
      {"escapes in capitals", "\\'C0\\'Df", {"\xC0\xDF"}, false},
      {"first digit not hex", "\\'g1", {"g1"}, false},
      {"second digit not hex", "\\'1g", {"1g"}, false},
      {"raw upper-half and control bytes", "\xE0\x01", {"\xE0\x01"}, false},
      {"raw line break", "\r\n", {""}, false},
      {"raw carriage return", "\r", {""}, false},
      {"raw line feed", "\n", {""}, false},
      {"raw braces", "{}", {""}, false},
      {"paragraph end without a line break", "\\par ", {"", ""}, false},
      {"quote at the end", "\\'", {""}, true},
      {"one digit at the end", "\\'a", {""}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t offset = 0; offset < kOffsets; ++offset) {
      SCOPED_TRACE(offset);
      std::string rtf = "{\\rtf1\\ansi\\ansicpg1251 " + std::string(offset, 'x') + c.rtf;
      if (!c.endsDocument) rtf += writtenBlockText() + "}";
      // The document holds the block text in escapes, while the expected line holds it decoded.
      // Text after a paragraph end belongs to the last line of the piece, which is where
      // linesAround puts it.
      Lines expected = linesAround(offset, c.text, c.endsDocument ? "" : blockText());
      // Matters only at offset 0 in the cases that end the document: there the expected line would
      // be empty, and a document without text or paragraph ends reads as no lines, not as one
      // empty line.
      if (expected.back().empty()) expected.pop_back();
      ASSERT_EQ(readLines(rtf), expected);
    }
  }
}

// Puts each of the 254 bytes first on a line, directly after a paragraph end, and last on it too,
// where a delimiter that is missing or read as text would show.
TEST(Rtf, EveryByteAsItsOwnLineReadsBack) {
  Lines lines;
  for (char c : everyByteButLineBreaks()) lines.emplace_back(1, c);
  EXPECT_EQ(readLines(writeRtf(lines)), lines);
}

TEST(Rtf, WriterOutputIsSevenBitCodePage1251Rtf) {
  const std::string rtf = writeRtf({cp("Привет"), everyByteButLineBreaks()});
  EXPECT_TRUE(looksLikeRtf(rtf));
  EXPECT_NE(rtf.find("\\ansicpg1251"), std::string::npos);
  EXPECT_NE(rtf.find("\\fcharset204"), std::string::npos);
  EXPECT_NE(rtf.find("{\\*\\generator "), std::string::npos);
  EXPECT_NE(rtf.find("\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par"), std::string::npos);
  // Raw bytes above 0x7F would be read in the reader's own code page.
  for (char c : rtf) {
    // Without the cast, a byte such as 0xCF is negative where char is signed and would pass as
    // less than 0x80.
    ASSERT_LT(static_cast<unsigned char>(c), 0x80);
  }
  EXPECT_EQ(rtf.back(), '}');
}

// The writer reuses the string it is given, whatever it held.
TEST(Rtf, WritingIntoAUsedStringGivesTheSameDocument) {
  // The long lines hold 76,200 bytes before escaping, and bytes above 0x7F need more than one
  // character each, so their document outgrows the 100,000 bytes both strings start with. The
  // short one is far smaller.
  const std::vector<std::string> longLines(300, everyByteButLineBreaks());
  const std::vector<std::string> shortLines{cp("Привет"), ""};
  std::string rtf(100000, 'x');
  std::string room(100000, 'x');
  // The order makes each string go from long content to short and from short to long, so leftovers
  // of the previous document and a failure to grow would both show.
  for (const auto* lines : {&shortLines, &longLines, &shortLines, &longLines}) {
    const std::vector<std::string_view> views(lines->begin(), lines->end());
    writeRtf(views, rtf);
    // Equality covers the length as well: rtf must be cut down to the document, unlike room below.
    EXPECT_EQ(rtf, writeRtf(*lines));
    // The room keeps its size: the document is the view.
    const std::size_t roomBefore = room.size();
    EXPECT_EQ(writeRtfInto(views, room), writeRtf(*lines));
    EXPECT_GE(room.size(), roomBefore);
  }
}

// A long document is written in parts at once, each part's lines ending
// where the next part's begin: any byte written past a part's end, or a
// share measured wrong, shows as a difference from the one-pass document.
TEST(Rtf, DocumentWrittenInPartsIsTheOnePassDocument) {
  const fast::Engines parts({.vectorInstructions = true, .parts = 4});
  // Lines ending in a byte of each escape length, empty lines among them.
  const Lines kinds = {"", "a", cp("ё"), "{", "\t", "x\t", everyByteButLineBreaks(), cp("Привет, как дела?")};
  // 40000 lines divide evenly among four parts; 40003 leave three over and 65537 leave one, so
  // shares of unequal size are tried too.
  for (const std::size_t count : {std::size_t{40000}, std::size_t{40003}, std::size_t{65537}}) {
    SCOPED_TRACE(count);
    Lines lines;
    // The eight kinds come in the order 0, 7, 6, 6, 5, 4, 4 and so on. The i / 3 term breaks the
    // plain countdown, so kinds also follow themselves.
    for (std::size_t i = 0; i < count; ++i) lines.push_back(kinds[(i * 7 + i / 3) % kinds.size()]);
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    std::string room(100, 'x');
    // The room starts at 100 bytes and has to grow before the parts can be written into it.
    EXPECT_EQ(writeRtfInto(views, room, parts), writeRtf(lines));
    // Again over the room as that write left it.
    EXPECT_EQ(writeRtfInto(views, room, parts), writeRtf(lines));
  }
}

// The five characters {\rtf are enough, with no version digit needed. One character fewer fails,
// and so does a space in front, since leading blanks are not skipped.
TEST(Rtf, LooksLikeRtfOnlyByItsStart) {
  EXPECT_TRUE(looksLikeRtf("{\\rtf1\\ansi}"));
  EXPECT_TRUE(looksLikeRtf("{\\rtf"));
  EXPECT_FALSE(looksLikeRtf(" {\\rtf1"));
  EXPECT_FALSE(looksLikeRtf("{\\rt"));
  EXPECT_FALSE(looksLikeRtf(""));
}

TEST(Rtf, ReadsWhatRichEditWrites) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\nouicompat\\deflang1049"
      "{\\fonttbl{\\f0\\fswiss\\fcharset204{\\*\\fname Arial;}Arial CYR;}"
      "{\\f1\\fmodern\\fcharset0 Courier New;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
      "\\pard\\lang1049\\f0\\fs17 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par\r\n"
      "\\cf1\\b\\'ca\\'e0\\'ea \\'e4\\'e5\\'eb\\'e0?\\cf0\\b0\\par\r\n"
      "\\u1025?\\'eb\\'ea\\'e0\\tab x\\line y\\par\r\n"
      "\\f1\\lang1033 Hello, {\\i world} \\'e4\\'e0\\f0\\par\r\n"
      "\\par\r\n"
      " two  spaces\\par\r\n"
      "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang9 \\par\r\n"
      "}\r\n";
  // The added NUL stands after the closing brace and must leave no trace. \line splits "x" and "y"
  // into two lines, the second of two spaces after a control word is text, and the last \par
  // closes an empty paragraph, which gives the final empty line.
  EXPECT_EQ(utf(readLines(rtf + '\0')),
            (Lines{"Привет", "Как дела?", "Ёлка\tx", "y", "Hello, world да", "", " two  spaces", ""}));
}

TEST(Rtf, ReadsWhatLibreOfficeAndWordWrite) {
  const std::string rtf =
      "{\\rtf1\\ansi\\deff3\\adeflang1025\n"
      "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\froman\\fprq2\\fcharset2 "
      "Symbol;}{\\f3\\fswiss\\fprq2\\fcharset204 Liberation Sans{\\*\\falt Arial};}}\n"
      "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\n"
      "{\\stylesheet{\\s0\\snext0\\dbch\\af5\\loch\\f3\\fs24\\lang1049 Normal;}\n"
      "{\\*\\cs15\\snext15 Internet Link;}\n"
      "}{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}"
      "{\\info{\\creatim\\yr2024\\mo1\\dy2\\hr10\\min0}{\\author \\'c8\\'e2\\'e0\\'ed}"
      "{\\revtim\\yr2024\\mo1\\dy2\\hr10\\min5}}{\\*\\userprops{\\propname Title}\\proptype30"
      "{\\staticval x}}\\deftab709\n"
      "\\hyphauto1\\viewscale100\n"
      "{\\*\\pgdsctbl\n"
      "{\\pgdsc0\\pgdscuse451\\pgwsxn11906\\pghsxn16838\\pgdscnxt0 Default Page Style;}}\n"
      "\\formshade{\\*\\pgdsno0}\\paperh16838\\paperw11906\\sectd\\sbknone\\sectunlocked1"
      "{\\*\\ftnsep\\chftnsep}\\pgndec\\pard\\plain \\s0\\rtlch\\af5\\afs24\\alang1081 "
      "\\ltrch\\lang1049\\hich\\af3\\loch\\f3\\fs24\\lang1049{\\rtlch \\ltrch\\loch\n"
      "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}\n"
      "\\par \\pard\\plain \\s0\\loch\\f3 {\\field{\\*\\fldinst HYPERLINK \"http://example.org/\" }"
      "{\\fldrslt {\\rtlch \\ltrch\\loch \\'f1\\'f1\\'fb\\'eb\\'ea\\'e0}}}{\\rtlch \\ltrch\\loch  "
      "end}\n"
      "\\par \\pard\\plain {\\*\\shppict{\\pict\\picw10\\pich10\\pngblip 89504e470d0a1a0a}}"
      "{\\nonshppict{\\pict\\wmetafile8\\picw10\\pich10 0100090000}}"
      "{\\pict\\picw2\\pich2\\bin6 ab{}\\}x}after"
      "{\\object\\objemb{\\*\\objclass Paint.Picture}{\\*\\objdata 0105}{\\result {\\pict 00}}}\n"
      "\\par \\pard\\plain {\\header \\pard\\plain Header text\\par}{\\footnote \\pard Note\\par}"
      "\\'ca\\'ee\\'ed\\'e5\\'f6\n"
      "\\par }";
  // Of the field only the result is text, not its instruction. In the picture, \bin6 takes the six
  // bytes ab{}\} as data; were they parsed, their braces would upset the nesting and "after" would
  // be misread. The header and footnote also hold \par, which must not split a line.
  EXPECT_EQ(utf(readLines(rtf)), (Lines{"Привет", "ссылка end", "after", "Конец"}));
}

TEST(Rtf, CharacterEscapes) {
  static const struct Case {
    const char* name;
    const char* body;
    const char* utf8;
  } cases[] = {
      {"hex escape in either case", "\\'e0\\'C0", "аА"},
      {"malformed hex escape", "a\\'g0b", "ag0b"},
      {"Unicode with one fallback character", "\\u1025?x", "Ёx"},
      {"negative Unicode value", "\\u-1?", "?"},
      {"Unicode outside the code page", "\\u26085?", "?"},
      {"two fallback characters", "\\uc2\\u8470??x", "№x"},
      {"no fallback", "\\uc0\\u1025x", "Ёx"},
      {"hex escape as fallback", "\\u1025\\'a8x", "Ёx"},
      {"fallback cut by a group end", "{\\uc3\\u1025?}x", "Ёx"},
      {"fallback count is per group", "{\\uc2 a}\\u1025?x", "aЁx"},
      {"surrogate pair", "\\u-10179?\\u-8704?x", "?x"},
      {"fallback of a character outside the code page", "\\uc1 \\u8209-x", "-x"},
      {"fallback of two characters", "\\uc2\\u8209\\'96-x", "–-x"},
      {"fallback of a surrogate pair", "\\uc1\\u-10179*\\u-8704?x", "*x"},
      {"no fallback for a character outside the code page", "\\uc0\\u8209x", "?x"},
      {"control symbols", "\\\\\\{\\}\\~\\-\\_", "\\{}\u00A0-"},
      {"named characters", "\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote", "—–•‘’“”"},
      {"delimiting space is not text", "\\b  x\\b0\\tab y", " x\ty"},
      {"literal line breaks are not text", "a\r\nb\rc\nd", "abcd"},
      {"unknown destination", "a{\\*\\unknowndest b}c", "ac"},
      {"unknown control word", "a\\foo12 b", "ab"},
      {"parameter too long to hold", "\\uc99999999999999999999 a", "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rtf = std::string("{\\rtf1\\ansi\\ansicpg1251 ") + c.body + "}";
    EXPECT_EQ(utf(readLines(rtf)), Lines{c.utf8});
  }
}

// A paragraph end closes a line rather than opening one: "a\par" is one line, and only a second
// \par adds an empty one. Inside a skipped group it does nothing, so the text on both sides joins.
TEST(Rtf, ParagraphsAndLineBreaks) {
  static const struct Case {
    const char* name;
    const char* body;
    Lines lines;
  } cases[] = {
      {"no text", "", {}},
      {"text without a paragraph end", "a", {"a"}},
      {"final paragraph end adds no line", "a\\par", {"a"}},
      {"empty last paragraph is a line", "a\\par\\par", {"a", ""}},
      {"line break", "a\\line b", {"a", "b"}},
      {"backslash before a line break", "a\\\r\nb", {"a", "b"}},
      {"section and cell ends", "a\\sect b\\cell c", {"a", "b", "c"}},
      {"paragraph end in a skipped group", "a{\\header x\\par}b", {"ab"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readLines(std::string("{\\rtf1 ") + c.body + "}"), c.lines);
  }
}

TEST(Rtf, HexEscapesFollowTheFontCodePage) {
  // Code page 1252 text in a charset 0 font; Cyrillic in a charset 204 one.
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\fswiss\\fcharset204 Arial;}}"
      "\\f0 caf\\'e9 \\'80 \\'a9\\f1 \\'e0\\'e1\\plain \\'e0\\par "
      "{\\f1 \\'e2}\\'96}";
  // In the charset 0 font \'e9 is "é", which code page 1251 lacks, so it reads as "?", while \'80
  // is the euro sign. \plain drops font 1, so the same \'e0 that was "а" becomes "?". The closing
  // brace after "в" drops the font as well.
  EXPECT_EQ(utf(readLines(rtf)), (Lines{"caf? € ©аб?", "в–"}));

  const std::string cyrillicInCharset0 =
      "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\\f0 \\'e0\\'e1}";
  // A charset 0 font does not force code page 1252: here the document's own page, 1251, decides,
  // and \'e0 is Cyrillic.
  EXPECT_EQ(utf(readLines(cyrillicInCharset0)), Lines{"аб"});
}

// Broken input keeps the text read so far. A binary size larger than what is left swallows the
// rest, a negative one skips nothing, and text outside the outermost group is dropped: with 100001
// closing braces the last one ends the document, so "after" is not read.
TEST(Rtf, MalformedInputEndsQuietly) {
  static const struct Case {
    const char* name;
    std::string rtf;
    Lines lines;
  } cases[] = {
      {"deep nesting", "{\\rtf1 " + std::string(100000, '{') + "deep", {"deep"}},
      {"deep nesting closed",
       "{\\rtf1 " + std::string(100000, '{') + "x" + std::string(100001, '}') + "after",
       {"x"}},
      {"deeply nested destinations",
       "{\\rtf1 a" + std::string(50000, '{') + "\\*" + std::string(50000, '}') + "b}",
       {"ab"}},
      {"deep nesting between paragraphs",
       "{\\rtf1 a\\par " + std::string(1'000'000, '{') + "b\\par c" + std::string(1'000'000, '}') +
           "d\\par e}",
       {"a", "b", "cd", "e"}},
      {"huge binary size", "{\\rtf1 a\\bin99999999999999 xyz}", {"a"}},
      {"negative binary size", "{\\rtf1 a\\bin-5 xyz}", {"axyz"}},
      {"text after the document", "{\\rtf1 a}b}", {"a"}},
      {"text before the document", "x{\\rtf1 a}", {"a"}},
      {"no group at all", "plain text", {}},
      {"backslash at the end", "{\\rtf1 a\\", {"a"}},
      {"hex escape cut short", "{\\rtf1 a\\'e", {"a"}},
      {"control word at the end", "{\\rtf1 a\\par", {"a"}},
      {"sign without digits is text", "{\\rtf1 a\\li-", {"a-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readLines(c.rtf), c.lines);
  }
}

// Formatting ends with its group at every depth the reader keeps a state
// for, far deeper than editors nest.
TEST(Rtf, GroupStateEndsWithItsGroupAtEveryRealDepth) {
  for (const int depth : {0, 1, 40, 999}) {
    SCOPED_TRACE(depth);
    const std::string rtf = "{\\rtf1 " + std::string(depth, '{') + "a{\\*\\x b}{\\uc0 c}\\u1025?" +
                            std::string(depth, '}') + "d}";
    EXPECT_EQ(utf(readLines(rtf)), Lines{"acЁd"});
  }
}

// The figure is the highest the process has reached so far, in kilobytes on Linux, and does not
// fall when memory is freed. Only the difference between two readings is of use.
long peakResidentKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A state per group would take 12 bytes for each "{": 120 MB here.
TEST(Rtf, DeepNestingTakesNoMemoryBeyondTheDocument) {
  std::string rtf = "{\\rtf1 a" + std::string(10'000'000, '{') + "b";
  std::vector<std::string_view> lines;
  lines.reserve(1);
  // Read after the document of ten million braces is built, so that its own bytes are not counted
  // against the reader.
  const long before = peakResidentKilobytes();
  readRtfInPlace(rtf, lines, fast::Engines(test::runAcceleration()));
  // The limit is 16 MB, well above small allocations and far below what a state per group would
  // take.
  EXPECT_LT(peakResidentKilobytes() - before, 16 * 1024);
  EXPECT_EQ(Lines(lines.begin(), lines.end()), Lines{"ab"});
}

TEST(Rtf, EveryPrefixOfADocumentReads) {
  std::string rtf = writeRtf({cp("Привет"), "{x}", "", "\\"});
  rtf.pop_back();
  // The writer's closing brace was removed above so that this stays inside the document. \bin4
  // takes four of the five braces as data and the fifth closes the picture. The lone surrogate
  // half keeps its two fallback characters, "?*", which gives the fifth line "Ё?*а".
  rtf += "{\\pict\\bin4 }}}}}{\\u1025?\\uc2\\u-10179?*\\'e0}}";
  EXPECT_EQ(utf(readLines(rtf)), (Lines{"Привет", "{x}", "", "\\", "Ё?*а"}));
  // Cuts the document after each byte in turn, so the end falls inside escapes, control words and
  // binary data. Both decoders must agree at each cut, and no prefix may give more lines than the
  // five of the whole.
  for (std::size_t length = 0; length <= rtf.size(); ++length) {
    const Lines lines = readLines(std::string_view(rtf).substr(0, length));
    ASSERT_LE(lines.size(), 5u) << length;
  }
}

}  // namespace
}  // namespace lormika
