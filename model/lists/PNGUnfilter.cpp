#include "model/lists/PNGUnfilter.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

void UnfilterSub(uint8_t* row, size_t length, size_t bpp) {
  for (size_t i = bpp; i < length; ++i)
    row[i] = static_cast<uint8_t>(row[i] + row[i - bpp]);
}

void UnfilterUp(uint8_t* row, const uint8_t* previous, size_t length) {
  for (size_t i = 0; i < length; ++i)
    row[i] = static_cast<uint8_t>(row[i] + previous[i]);
}

void UnfilterAverage(uint8_t* row, const uint8_t* previous, size_t length, size_t bpp) {
  const size_t first = bpp < length ? bpp : length;
  for (size_t i = 0; i < first; ++i)
    row[i] = static_cast<uint8_t>(row[i] + (previous[i] >> 1));
  for (size_t i = bpp; i < length; ++i)
    row[i] = static_cast<uint8_t>(row[i] + ((row[i - bpp] + previous[i]) >> 1));
}

// From byte `start` on; the bytes before it are already unfiltered.
void UnfilterPaethScalar(uint8_t* row, const uint8_t* previous, size_t length, size_t bpp,
                         size_t start = 0) {
  for (size_t i = start; i < length; ++i) {
    const int a = i >= bpp ? row[i - bpp] : 0;
    const int b = previous[i];
    const int c = i >= bpp ? previous[i - bpp] : 0;
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    const int nearest = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
    row[i] = static_cast<uint8_t>(row[i] + nearest);
  }
}

#if defined(__SSE2__) && defined(__x86_64__)
// One pixel per step, its bytes widened to 16-bit lanes; the predictor chain runs from pixel to
// pixel, so the lanes are the pixel's channels. Pixels of 3 and 6 bytes move as 4 and 8 with
// the extra lanes' predictor held at 0, so the extra bytes are written back unchanged (and the
// last pixel, which has no bytes after it, goes the scalar way).
template <size_t Bpp>
constexpr size_t kMoved = Bpp == 3   ? 4
                          : Bpp == 6 ? 8
                                     : Bpp;

__m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

template <size_t Bytes>
__m128i Load(const uint8_t* at) {
  if constexpr (Bytes == 4) {
    uint32_t bits;
    std::memcpy(&bits, at, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bits)), _mm_setzero_si128());
  } else {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)),
                             _mm_setzero_si128());
  }
}

template <size_t Bytes>
void Store(uint8_t* at, __m128i lanes) {
  const __m128i bytes = _mm_packus_epi16(lanes, _mm_setzero_si128());
  if constexpr (Bytes == 4) {
    const uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
    std::memcpy(at, &bits, 4);
  } else {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), bytes);
  }
}

// The predictor step on widened lanes: (x + the Paeth predictor of a, b and c) mod 256, the
// predictor held at 0 outside `pixelLanes`.
inline __m128i PaethStep(__m128i a, __m128i b, __m128i c, __m128i x, __m128i pixelLanes) {
  // |x| as max(x, -x), with both signs formed straight from the inputs to keep the chain
  // through a short.
  const __m128i bc = _mm_sub_epi16(b, c);
  const __m128i cb = _mm_sub_epi16(c, b);
  const __m128i pa = _mm_max_epi16(bc, cb);
  const __m128i ac = _mm_sub_epi16(a, c);
  const __m128i ca = _mm_sub_epi16(c, a);
  const __m128i pb = _mm_max_epi16(ac, ca);
  const __m128i pc = _mm_max_epi16(_mm_add_epi16(bc, ac), _mm_sub_epi16(cb, ac));
  // a unless pa > pb or pa > pc; then b unless pb > pc; then c.
  const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
  const __m128i bOrC = Select(_mm_cmpgt_epi16(pb, pc), c, b);
  const __m128i nearest = _mm_and_si128(Select(notA, bOrC, a), pixelLanes);
  return _mm_and_si128(_mm_add_epi16(x, nearest), _mm_set1_epi16(0xFF));
}

// The next pixel's bytes are loaded before this pixel's wider store rewrites the first of them
// (with the same value), so the load never waits on that store.
template <size_t Bpp>
void UnfilterPaethSSE2(uint8_t* row, const uint8_t* previous, size_t length) {
  constexpr size_t kBytes = kMoved<Bpp>;
  // All ones in the pixel's lanes, zero in the extra ones.
  const __m128i pixelLanes = _mm_srli_si128(_mm_set1_epi8(-1), static_cast<int>(16 - 2 * Bpp));
  __m128i a = _mm_setzero_si128();
  __m128i c = _mm_setzero_si128();
  size_t i = 0;
  if (kBytes > length) return UnfilterPaethScalar(row, previous, length, Bpp);
  __m128i x = Load<kBytes>(row);
  for (; i + kBytes <= length; i += Bpp) {
    const __m128i b = Load<kBytes>(previous + i);
    const bool more = i + Bpp + kBytes <= length;
    const __m128i next = more ? Load<kBytes>(row + i + Bpp) : x;
    a = PaethStep(a, b, c, x, pixelLanes);
    c = b;
    Store<kBytes>(row + i, a);
    x = next;
  }
  if (i < length) UnfilterPaethScalar(row, previous, length, Bpp, i);
}

// Two Paeth rows at once, the second a pixel behind the first, so that two predictor chains
// share each step: the low four lanes carry the first row's pixel k, the high four the second
// row's pixel k - 1, whose pixels above the first row has just made.
template <size_t Bpp>
void UnfilterPaethPairSSE2(uint8_t* first, const uint8_t* previous, uint8_t* second,
                           size_t length) {
  static_assert(Bpp == 3 || Bpp == 4);
  const __m128i zero = _mm_setzero_si128();
  const __m128i pixelLanes =
      Bpp == 4 ? _mm_set1_epi8(-1) : _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  // The pixels of step k, both rows' bytes widened.
  const auto loadPixels = [&](size_t k) {
    uint32_t low, high;
    std::memcpy(&low, first + k * Bpp, 4);
    std::memcpy(&high, second + (k - 1) * Bpp, 4);
    return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(low)),
                                                _mm_cvtsi32_si128(static_cast<int>(high))),
                             zero);
  };
  // Only the pixel above predicts the first pixel.
  UnfilterPaethScalar(first, previous, Bpp, Bpp);
  __m128i a = Load<4>(first);
  __m128i c = Load<4>(previous);
  size_t k = 1;
  __m128i x = k * Bpp + 4 <= length ? loadPixels(k) : zero;
  for (; k * Bpp + 4 <= length; ++k) {
    const __m128i b = _mm_or_si128(Load<4>(previous + k * Bpp), _mm_slli_si128(a, 8));
    const __m128i next = (k + 1) * Bpp + 4 <= length ? loadPixels(k + 1) : x;
    a = PaethStep(a, b, c, x, pixelLanes);
    c = b;
    const __m128i bytes = _mm_packus_epi16(a, zero);
    const auto low = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
    const auto high = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 4)));
    std::memcpy(first + k * Bpp, &low, 4);
    std::memcpy(second + (k - 1) * Bpp, &high, 4);
    x = next;
  }
  UnfilterPaethScalar(first, previous, length, Bpp, k * Bpp);
  UnfilterPaethScalar(second, first, length, Bpp, (k - 1) * Bpp);
}

// Whether two Paeth rows of this pixel size go together.
bool PairsPaethRows(size_t bpp) {
  return bpp == 3 || bpp == 4;
}

void UnfilterPaethPair(uint8_t* first, const uint8_t* previous, uint8_t* second, size_t length,
                       size_t bpp) {
  if (bpp == 3) return UnfilterPaethPairSSE2<3>(first, previous, second, length);
  UnfilterPaethPairSSE2<4>(first, previous, second, length);
}
#else
bool PairsPaethRows(size_t) {
  return false;
}
void UnfilterPaethPair(uint8_t*, const uint8_t*, uint8_t*, size_t, size_t) {}
#endif

void UnfilterPaeth(uint8_t* row, const uint8_t* previous, size_t length, size_t bpp) {
#if defined(__SSE2__) && defined(__x86_64__)
  switch (bpp) {
    case 3:
      return UnfilterPaethSSE2<3>(row, previous, length);
    case 4:
      return UnfilterPaethSSE2<4>(row, previous, length);
    case 6:
      return UnfilterPaethSSE2<6>(row, previous, length);
    case 8:
      return UnfilterPaethSSE2<8>(row, previous, length);
    default:
      break;
  }
#endif
  UnfilterPaethScalar(row, previous, length, bpp);
}

}  // namespace

void UnfilterPNGRow(uint8_t filter, uint8_t* row, const uint8_t* previous, size_t length,
                    size_t bpp) {
  switch (filter) {
    case 1:
      UnfilterSub(row, length, bpp);
      break;
    case 2:
      UnfilterUp(row, previous, length);
      break;
    case 3:
      UnfilterAverage(row, previous, length, bpp);
      break;
    case 4:
      UnfilterPaeth(row, previous, length, bpp);
      break;
    default:
      break;
  }
}

void UnfilterPNGRows(uint8_t* block, size_t slot, size_t count, const uint8_t* previous,
                     size_t bpp) {
  const size_t length = slot - 1;
  for (size_t r = 0; r < count;) {
    uint8_t* row = block + r * slot;
    const uint8_t* above = r == 0 ? previous : row - slot + 1;
    if (row[0] == 4 && r + 1 < count && row[slot] == 4 && PairsPaethRows(bpp)) {
      UnfilterPaethPair(row + 1, above, row + slot + 1, length, bpp);
      r += 2;
    } else {
      UnfilterPNGRow(row[0], row + 1, above, length, bpp);
      r += 1;
    }
  }
}
