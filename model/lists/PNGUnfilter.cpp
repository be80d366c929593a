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
// pixel, so the lanes are the pixel's channels.
template <size_t Bpp>
__m128i LoadPixel(const uint8_t* at) {
  uint64_t bits = 0;
  std::memcpy(&bits, at, Bpp);
  return _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bits)), _mm_setzero_si128());
}

__m128i Abs16(__m128i x) {
  return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x));
}

__m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

template <size_t Bpp>
void UnfilterPaethSSE2(uint8_t* row, const uint8_t* previous, size_t length) {
  const __m128i lowBytes = _mm_set1_epi16(0xFF);
  __m128i a = _mm_setzero_si128();
  __m128i c = _mm_setzero_si128();
  size_t i = 0;
  for (; i + Bpp <= length; i += Bpp) {
    const __m128i b = LoadPixel<Bpp>(previous + i);
    const __m128i x = LoadPixel<Bpp>(row + i);
    const __m128i bc = _mm_sub_epi16(b, c);
    const __m128i ac = _mm_sub_epi16(a, c);
    const __m128i pa = Abs16(bc);
    const __m128i pb = Abs16(ac);
    const __m128i pc = Abs16(_mm_add_epi16(bc, ac));
    const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
    const __m128i nearest =
        Select(_mm_cmpeq_epi16(pa, smallest), a, Select(_mm_cmpeq_epi16(pb, smallest), b, c));
    a = _mm_and_si128(_mm_add_epi16(x, nearest), lowBytes);
    c = b;
    const uint64_t bits =
        static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(a, _mm_setzero_si128())));
    std::memcpy(row + i, &bits, Bpp);
  }
  if (i < length) UnfilterPaethScalar(row, previous, length, Bpp, i);
}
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
