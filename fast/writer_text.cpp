#include "fast/writer_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/rtf_text.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LORMIKA_HAVE_AVX2_PATH 1
#endif

namespace lormika::fast {

#ifdef LORMIKA_HAVE_AVX2_PATH

namespace {

using Lines = std::vector<std::string_view>;
using rtf::kParagraphEnd;
using rtf::kTokenRoom;
using rtf::TextCursor;
using rtf::WriterTextDecoder;

// The vector decoder's step.
constexpr std::ptrdiff_t kBlock = 64;

// 64 bytes a step: a block's bytes are classified with 32-byte vectors,
// its escapes decoded in place of their backslashes, and the bytes that
// stay packed to the output with one table lookup per 16 bytes. Escapes
// are taken in the writer's own lowercase; one in capitals leaves its
// block to the plain decoder.

#define LORMIKA_AVX2 gnu::target("avx2,bmi,bmi2,popcnt")
#define LORMIKA_AVX2_INLINE gnu::target("avx2,bmi,bmi2,popcnt"), gnu::always_inline

[[LORMIKA_AVX2_INLINE]] inline __m256i loadAt(const char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

[[LORMIKA_AVX2_INLINE]] inline __m256i both(__m128i lane) { return _mm256_setr_m128i(lane, lane); }

[[LORMIKA_AVX2_INLINE]] inline __m256i bytes(char c) { return _mm256_set1_epi8(c); }

// The vectors every block uses, made once a call.
struct Constants {
  __m256i lowNibble;
  __m256i backslash;
  __m256i quote;
  __m256i carriageReturn;
  __m256i nine;
  __m256i hexDigits;
  __m256i specialByLowNibble;

  [[LORMIKA_AVX2_INLINE]] Constants()
      : lowNibble(bytes(0x0F)),
        backslash(bytes('\\')),
        quote(bytes('\'')),
        carriageReturn(bytes('\r')),
        nine(bytes('9')),
        hexDigits(both(
            _mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'))),
        // Each special byte below the upper half by its low nibble, but for
        // '\r', which shares one with '}'. Bytes of the upper half look up 0.
        specialByLowNibble(
            both(_mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, '\n', '{', '\\', '}', -1, -1))) {}
};

struct HalfBlock {
  __m256i text;
  std::uint32_t backslashes;
  std::uint32_t escapes;
  std::uint32_t specials;
};

// The byte plus 9 past '9': for a hex digit, its value in the low nibble.
[[LORMIKA_AVX2_INLINE]] inline __m256i digitValue(__m256i c, const Constants& k) {
  return _mm256_add_epi8(c, _mm256_and_si256(_mm256_cmpgt_epi8(c, k.nine), bytes(9)));
}

// Where c is the lowercase hex digit that digitValue(c) gave as value:
// any other byte fails, a capital digit too.
[[LORMIKA_AVX2_INLINE]] inline __m256i writesAs(__m256i value, __m256i c, const Constants& k) {
  return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(k.hexDigits, value), c);
}

// 32 bytes from p. REQUIRES: 32 + 3 bytes from p, for the digits of an
// escape at its last byte.
[[LORMIKA_AVX2_INLINE]] inline HalfBlock readHalf(const char* p, const Constants& k) {
  const __m256i text = loadAt(p);
  const __m256i next = loadAt(p + 1);
  const __m256i first = loadAt(p + 2);   // an escape's first digit
  const __m256i second = loadAt(p + 3);  // and its second
  const __m256i firstValue = digitValue(first, k);
  const __m256i secondValue = digitValue(second, k);
  const __m256i backslash = _mm256_cmpeq_epi8(text, k.backslash);
  const __m256i escape =
      _mm256_and_si256(_mm256_and_si256(backslash, _mm256_cmpeq_epi8(next, k.quote)),
                       _mm256_and_si256(writesAs(firstValue, first, k), writesAs(secondValue, second, k)));
  // Sixteen times the first digit plus the second; the shift is 16-bit,
  // so what it moves into the next byte's low nibble is masked off.
  const __m256i decoded = _mm256_add_epi8(_mm256_andnot_si256(k.lowNibble, _mm256_slli_epi16(firstValue, 4)),
                                          _mm256_and_si256(secondValue, k.lowNibble));

  const __m256i special =
      _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(k.specialByLowNibble, text), text),
                      _mm256_cmpeq_epi8(text, k.carriageReturn));

  // Every backslash gets the value its digits would have; the only ones
  // kept are those of escapes.
  return {_mm256_blendv_epi8(text, decoded, backslash),
          static_cast<std::uint32_t>(_mm256_movemask_epi8(backslash)),
          static_cast<std::uint32_t>(_mm256_movemask_epi8(escape)),
          static_cast<std::uint32_t>(_mm256_movemask_epi8(special))};
}

// A block read: its bytes, with each escape decoded in place of its
// backslash, and a bit per byte for what starts or stops the fast path.
struct Block {
  __m256i low;
  __m256i high;
  std::uint64_t backslashes;
  std::uint64_t escapes;   // \'xx, even those running into the next block
  std::uint64_t specials;  // \ { } CR LF
};

// REQUIRES: kBlock + 3 bytes from p.
[[LORMIKA_AVX2_INLINE]] inline Block readBlock(const char* p, const Constants& k) {
  const HalfBlock low = readHalf(p, k);
  const HalfBlock high = readHalf(p + kBlock / 2, k);
  return {low.text, high.text, low.backslashes | std::uint64_t{high.backslashes} << 32,
          low.escapes | std::uint64_t{high.escapes} << 32, low.specials | std::uint64_t{high.specials} << 32};
}

// For each 16-bit mask, the positions of its set bits in order, then 0x80:
// the byte shuffle that packs what the mask keeps. 1 MiB, made on first
// use: against two 8-bit lookups per 16 bytes it saves a fifth of the time
// of a block.
struct alignas(16) PackShuffle {
  unsigned char index[16];
};

const PackShuffle* packShuffles() {
  static const PackShuffle* const table = [] {
    static PackShuffle shuffles[1 << 16];
    for (unsigned mask = 0; mask < (1 << 16); ++mask) {
      unsigned kept = 0;
      for (unsigned bit = 0; bit < 16; ++bit) {
        if ((mask >> bit & 1) != 0) shuffles[mask].index[kept++] = static_cast<unsigned char>(bit);
      }
      while (kept < 16) shuffles[mask].index[kept++] = 0x80;
    }
    return shuffles;
  }();
  return table;
}

[[LORMIKA_AVX2_INLINE]] inline void packLane(__m128i lane, std::uint64_t keep, const PackShuffle* shuffles,
                                             char* out) {
  const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i*>(&shuffles[keep & 0xFFFF]));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(lane, shuffle));
}

// The bytes of the block whose bits are set in keep, in order, from out;
// the 16 bytes after them become meaningless. REQUIRES: out + 64 bytes
// writable.
[[LORMIKA_AVX2_INLINE]] inline void pack(const Block& block, std::uint64_t keep, const PackShuffle* shuffles,
                                         char* out) {
  packLane(_mm256_castsi256_si128(block.low), keep, shuffles, out);
  packLane(_mm256_extracti128_si256(block.low, 1), keep >> 16, shuffles, out + _mm_popcnt_u64(keep & 0xFFFF));
  packLane(_mm256_castsi256_si128(block.high), keep >> 32, shuffles,
           out + _mm_popcnt_u32(static_cast<std::uint32_t>(keep)));
  packLane(_mm256_extracti128_si256(block.high, 1), keep >> 48, shuffles,
           out + _mm_popcnt_u64(keep & 0xFFFF'FFFF'FFFF));
}

// kParagraphEnd as the low bytes of a 64-bit load.
constexpr std::uint64_t kParagraphEndWord = [] {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < kParagraphEnd.size(); ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(kParagraphEnd[i])} << (8 * i);
  }
  return word;
}();
constexpr int kParagraphEndShift = 64 - 8 * static_cast<int>(kParagraphEnd.size());

// Ends of lines found by the blocks, held back from the lines vector,
// whose growth check would otherwise be a branch in every block.
class LineEnds {
 public:
  // Keeps end if found. REQUIRES: !full().
  void add(char* end, bool found) {
    ends_[count_] = end;
    count_ += static_cast<std::size_t>(found);
  }

  bool full() const { return count_ == kHeld; }

  void moveTo(WriterTextDecoder& d) {
    for (std::size_t i = 0; i < count_; ++i) d.endLine(ends_[i]);
    count_ = 0;
  }

 private:
  static constexpr std::size_t kHeld = 32;
  char* ends_[kHeld];
  std::size_t count_ = 0;
};

// The address of each block's loads is fixed: it never waits on the blocks
// before. A step reads the block after its own, so that its lookups have
// long finished when they are needed. An escape or paragraph end that runs
// into the next block leaves its bytes there as carried. A block with
// anything else, or with two paragraph ends, goes token by token.
[[LORMIKA_AVX2]] void decodeAvx2(TextCursor& cursor, const char* end, Lines& lines) {
  WriterTextDecoder d(cursor, lines);
  // Room for the next block's loads, and kTokenRoom after every token a
  // block takes, as the plain decoder wants.
  if (end - d.p >= 2 * kBlock + kTokenRoom) {
    const char* const lastBlock = end - (2 * kBlock + kTokenRoom);
    const Constants k;
    const PackShuffle* const shuffles = packShuffles();
    LineEnds lineEnds;
    // The bytes at the block's start that belong to a token begun before it.
    std::uint64_t carried = 0;
    Block block = readBlock(d.p, k);
    while (d.p <= lastBlock) {
      const Block next = readBlock(d.p + kBlock, k);

      // The first backslash that starts no escape may end a paragraph.
      const std::uint64_t others = block.backslashes & ~block.escapes;
      const std::uint64_t firstOther = _tzcnt_u64(others);
      std::uint64_t word;
      std::memcpy(&word, d.p + firstOther, sizeof word);
      const bool isParagraphEnd = ((word ^ kParagraphEndWord) << kParagraphEndShift) == 0;
      const std::uint64_t paragraphEnd = _blsi_u64(others) * static_cast<std::uint64_t>(isParagraphEnd);

      // An escape drops the three bytes after its backslash, a paragraph
      // end all six; the high words are what falls in the next block.
      // Tokens never overlap, so the products are plain unions.
      unsigned long long escapesCarry;
      unsigned long long paragraphCarry;
      const std::uint64_t escapeBodies = _mulx_u64(block.escapes, 0b1110, &escapesCarry);
      const std::uint64_t paragraphBytes = _mulx_u64(paragraphEnd, 0b111111, &paragraphCarry);
      const std::uint64_t dropped = carried | escapeBodies | paragraphBytes;
      const std::uint64_t carriedIn = carried;
      carried = escapesCarry | paragraphCarry;
      if ((block.specials & ~(block.escapes | dropped)) != 0) {
        lineEnds.moveTo(d);
        d.p += _mm_popcnt_u64(carriedIn);
        carried = 0;
        const char* const blockEnd = d.p + kBlock;
        while (d.p < blockEnd) {
          if (!d.token()) {
            cursor = d.cursor();
            return;
          }
        }
        if (d.p > lastBlock) break;
        block = readBlock(d.p, k);
        continue;
      }

      const std::uint64_t keep = ~dropped;
      lineEnds.add(d.out + _mm_popcnt_u64(_bzhi_u64(keep, static_cast<unsigned>(firstOther))),
                   paragraphEnd != 0);
      if (lineEnds.full()) lineEnds.moveTo(d);
      pack(block, keep, shuffles, d.out);
      d.out += _mm_popcnt_u64(keep);
      d.p += kBlock;
      block = next;
    }
    lineEnds.moveTo(d);
    d.p += _mm_popcnt_u64(carried);
  }
  d.rest(end);
  cursor = d.cursor();
}

#undef LORMIKA_AVX2_INLINE
#undef LORMIKA_AVX2

// Other writers' text between control words is mostly too short to pay
// for the vector decoder's start: the first bytes go one at a time, and
// only when they all decode does the vector decoder take the rest.
void decodeProbingFirst(TextCursor& cursor, const char* end, Lines& lines) {
  WriterTextDecoder d(cursor, lines);
  constexpr std::ptrdiff_t kProbed = 2 * kBlock;
  if (end - d.p >= kProbed + 2 * kBlock + kTokenRoom) {
    const char* const probed = d.p + kProbed;
    while (d.p < probed && d.token()) {
    }
    if (d.p >= probed) {
      cursor = d.cursor();
      decodeAvx2(cursor, end, lines);
      return;
    }
  }
  d.rest(end);
  cursor = d.cursor();
}

}  // namespace

WriterTextDecode vectorWriterTextDecoder() {
  const bool supported = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                         __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
  return supported ? decodeProbingFirst : nullptr;
}

#else

WriterTextDecode vectorWriterTextDecoder() { return nullptr; }

#endif

}  // namespace lormika::fast
