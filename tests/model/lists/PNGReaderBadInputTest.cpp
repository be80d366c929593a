// Malformed files fail with the key of the first check they break; nothing reads past the bytes
// given.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PNGBufferSink.h"
#include "PNGTestEncoder.h"
#include "model/lists/ZEKPNGReader.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Feeds damaged or refused PNG files to the decoder and checks which failure key it reports, an
// empty key meaning that the file decoded. The files are put together chunk by chunk, or encoded
// whole and then damaged at a computed offset. Where a file breaks two rules at once, the key
// shows which check comes first. The last test cuts whole files at every length to find where
// decoding begins to succeed.
void Append(Bytes& to, const Bytes& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

using PNGTest::FailureOf;

// Signature, an IHDR of the given fields and a small valid image data stream.
Bytes FileWithHeader(uint32_t width, uint32_t height, uint8_t depth, uint8_t type,
                     uint8_t interlace = 0) {
  Bytes file = PNGTest::Signature();
  Append(file,
         PNGTest::ChunkBytes("IHDR", PNGTest::IHDRData(width, height, depth, type, interlace)));
  // The data holds one 8-bit RGBA pixel whatever the header claims, so the file suits only headers
  // that are refused before the data matters.
  Append(file,
         PNGTest::ChunkBytes("IDAT", PNGTest::ImageData(PNGTest::MakePicture(1, 1, 6, 8), {})));
  Append(file, PNGTest::ChunkBytes("IEND", {}));
  return file;
}

// Nothing follows the IHDR, and the given bytes may have a wrong length, as in the cases of 0 and
// 12 bytes.
Bytes Header(const Bytes& ihdr) {
  Bytes file = PNGTest::Signature();
  Append(file, PNGTest::ChunkBytes("IHDR", ihdr));
  return file;
}

TEST(PNGReaderBadInput, HeaderChecksRunInOrder) {
  Bytes badSignature = PNGTest::Encode(PNGTest::MakePicture(2, 2, 6, 8));
  badSignature[7] = 0x0B;
  Bytes firstNotIHDR = PNGTest::Signature();
  Append(firstNotIHDR, PNGTest::ChunkBytes("gAMA", PNGTest::U32(45455)));
  Append(firstNotIHDR, PNGTest::ChunkBytes("IHDR", PNGTest::IHDRData(2, 2, 8, 6, 0)));
  Bytes twelve = PNGTest::IHDRData(2, 2, 8, 6, 0);
  twelve.pop_back();
  Bytes huge = PNGTest::Signature();
  Append(huge, PNGTest::U32(0x80000000u));
  // The file ends after the chunk type, yet kBadFile is expected and not kReadPastEnd: the length
  // is refused before any data is sought.
  Append(huge, {'I', 'H', 'D', 'R'});

  // Three cases break two rules to fix the order size, depth, interlace, type. Depth 7 with
  // interlace 2 gives kBadBitDepth, and type 0 with interlace 2 gives kBadInterlace instead of
  // kGrayScale.
  const struct {
    const char* name;
    Bytes file;
    const char* key;
  } cases[] = {
      {"signature", badSignature, PNGKeys::kBadSignature},
      {"first chunk not IHDR", firstNotIHDR, PNGKeys::kBadFile},
      {"IHDR length 0", Header({}), PNGKeys::kBadFile},
      {"IHDR length 12", Header(twelve), PNGKeys::kBadFile},
      {"IHDR length 0x80000000", huge, PNGKeys::kBadFile},
      {"width 0", FileWithHeader(0, 5, 8, 6), PNGKeys::kBadFile},
      {"height 0", FileWithHeader(5, 0, 8, 6), PNGKeys::kBadFile},
      {"width 16385", FileWithHeader(16385, 1, 8, 6), PNGKeys::kBadFile},
      {"height 16385", FileWithHeader(1, 16385, 8, 6), PNGKeys::kBadFile},
      {"size before depth", FileWithHeader(0, 1, 3, 0), PNGKeys::kBadFile},
      {"interlace 2", FileWithHeader(1, 1, 8, 6, 2), PNGKeys::kBadInterlace},
      {"depth before interlace", FileWithHeader(1, 1, 7, 6, 2), PNGKeys::kBadBitDepth},
      {"interlace before type", FileWithHeader(1, 1, 8, 0, 2), PNGKeys::kBadInterlace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailureOf(c.file), c.key);
  }
}

// Rows: colour types 0-8; columns: depths 0, 1, 2, 3, 4, 8, 16, 255. D bit depth, F file,
// B bitmap, G greyscale, P palette, A greyscale with alpha, . decodes.
TEST(PNGReaderBadInput, EveryTypeAndDepthPair) {
  const uint8_t depths[] = {0, 1, 2, 3, 4, 8, 16, 255};
  const char* const expected[] = {
      "DBGDGGGD",  // 0
      "DFFDFFFD",  // 1
      "DDDDD..D",  // 2
      "DPPDPPFD",  // 3
      "DDDDDAAD",  // 4
      "DFFDFFFD",  // 5
      "DDDDD..D",  // 6
      "DFFDFFFD",  // 7
      "DFFDFFFD",  // 8
  };
  const auto keyOf = [](char code) -> std::string {
    switch (code) {
      case 'D':
        return PNGKeys::kBadBitDepth;
      case 'F':
        return PNGKeys::kBadFile;
      case 'B':
        return PNGKeys::kBitmap;
      case 'G':
        return PNGKeys::kGrayScale;
      case 'P':
        return PNGKeys::kPalette;
      case 'A':
        return PNGKeys::kGrayscaleAlpha;
      default:
        return "";
    }
  };
  for (uint8_t type = 0; type <= 8; ++type) {
    for (size_t d = 0; d < std::size(depths); ++d) {
      SCOPED_TRACE("type " + std::to_string(type) + " depth " + std::to_string(depths[d]));
      const std::string key = keyOf(expected[type][d]);
      // Only types 2 and 6 at depths 8 and 16 take this branch, and they need real 3 x 2 data; the
      // refused pairs get by with the one-pixel stream. Type 3 with depth 16, the seventh column,
      // reads F and so expects kBadFile.
      if (key.empty()) {
        EXPECT_EQ(FailureOf(PNGTest::Encode(PNGTest::MakePicture(3, 2, type, depths[d]))), "");
      } else {
        EXPECT_EQ(FailureOf(FileWithHeader(3, 2, depths[d], type)), key);
      }
    }
  }
}

// A refused type is refused before the chunks after IHDR are looked at, even their length.
TEST(PNGReaderBadInput, RefusedTypesStopRightAfterTheHeader) {
  Bytes file = Header(PNGTest::IHDRData(4, 4, 8, 3, 0));
  // These four bytes stand where the next chunk's length would be; kPalette shows they were not
  // judged.
  Append(file, PNGTest::U32(0xFFFFFFFFu));
  EXPECT_EQ(FailureOf(file), PNGKeys::kPalette);
}

TEST(PNGReaderBadInput, BrokenChunkSequencesAndStreams) {
  const PNGTest::Picture picture = PNGTest::MakePicture(16, 16, 6, 8);

  PNGTest::Options textBetween;
  // Splitting the stream into 20-byte IDATs makes room for a chunk between them, which PNG
  // forbids.
  textBetween.idatSize = 20;
  textBetween.betweenIDAT = {{"tEXt", {'a', 0, 'b'}}};

  PNGTest::Options dictionary;
  dictionary.dictionary = {1, 2, 3, 4, 5, 6, 7, 8};

  Bytes hugeBefore = Header(PNGTest::IHDRData(16, 16, 8, 6, 0));
  Append(hugeBefore, PNGTest::U32(0x80000000u));
  Append(hugeBefore, {'t', 'E', 'X', 't'});

  // A second IDAT header claiming 0x80000000 bytes.
  PNGTest::Options split;
  split.idatSize = 20;
  Bytes hugeIDAT = PNGTest::Encode(picture, split);
  // Signature 8, IHDR chunk 25 (12 of framing and 13 of data), first IDAT 12 of framing and 20 of
  // data: the second IDAT starts at 65. The check of its type catches an encoder that lays the
  // file out otherwise.
  const size_t second = 8 + 25 + 12 + 20;
  ASSERT_EQ(std::memcmp(hugeIDAT.data() + second + 4, "IDAT", 4), 0);
  hugeIDAT[second] = 0x80;

  // A stream that ends before the last row.
  PNGTest::Picture shorter = picture;
  shorter.height = 15;
  // A row is 16 pixels of 4 bytes, so 64 bytes go. The stream itself is complete, while the header
  // still promises 16 rows.
  shorter.rows.resize(shorter.rows.size() - 64);
  Bytes early = Header(PNGTest::IHDRData(16, 16, 8, 6, 0));
  Append(early, PNGTest::ChunkBytes("IDAT", PNGTest::ImageData(shorter, {})));
  Append(early, PNGTest::ChunkBytes("IEND", {}));

  Bytes corrupt = Header(PNGTest::IHDRData(16, 16, 8, 6, 0));
  Bytes stream = PNGTest::ImageData(picture, {});
  // Bytes 0 and 1 are the zlib header, so byte 2 opens the first deflate block; its type bits
  // become 3, which deflate reserves.
  stream[2] = 0xFF;  // an invalid block type
  Append(corrupt, PNGTest::ChunkBytes("IDAT", stream));

  Bytes noData = Header(PNGTest::IHDRData(16, 16, 8, 6, 0));
  Append(noData, PNGTest::ChunkBytes("IEND", {}));

  const struct {
    const char* name;
    Bytes file;
    const char* key;
  } cases[] = {
      {"IDAT tEXt IDAT", PNGTest::Encode(picture, textBetween), PNGKeys::kBadFile},
      {"preset dictionary", PNGTest::Encode(picture, dictionary), PNGKeys::kBadFile},
      {"chunk length 0x80000000", hugeBefore, PNGKeys::kBadFile},
      {"IDAT length 0x80000000", hugeIDAT, PNGKeys::kBadFile},
      {"stream ends early", early, PNGKeys::kBadFile},
      {"inflate error", corrupt, PNGKeys::kBadFile},
      {"no image data", noData, PNGKeys::kReadPastEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailureOf(c.file), c.key);
  }
}

TEST(PNGReaderBadInput, AHundredThousandUnknownChunksAreSkipped) {
  const PNGTest::Picture picture = PNGTest::MakePicture(4, 4, 2, 8);
  PNGTest::Options options;
  options.beforeIDAT.assign(100000, PNGTest::Chunk{"zzZz", {1, 2, 3}});
  EXPECT_EQ(PNGTest::DecodeWithOurs(PNGTest::Encode(picture, options)).argb,
            PNGTest::ExpectedARGB(picture));
}

// Cuts fail up to a point within the stream's last bytes (the end-of-block code and the
// adler32 trailer are not needed) and decode the whole picture from there on.
TEST(PNGReaderBadInput, CutsAtEveryByte) {
  const PNGTest::Picture picture = PNGTest::MakePicture(9, 7, 6, 16);
  PNGTest::Options options;
  options.gamma = 45455;
  const Bytes file = PNGTest::Encode(picture, options);
  // Offset of the adler32 trailer: signature 8, IHDR 25, gAMA 16, IDAT length and type 8, then the
  // stream without its last 4 bytes. A cut of this length keeps all the compressed data but no
  // trailer.
  const size_t adler = 8 + 25 + 16 + 8 + PNGTest::ImageData(picture, options).size() - 4;
  const std::array<uint8_t, 256> table = PNGTest::GammaTable(45455);
  const std::vector<uint8_t> expected = PNGTest::ExpectedARGB(picture, table.data());
  // The value file.size() means that no cut has decoded yet, since the loop stops short of it.
  // Once a cut decodes, each longer one must too.
  size_t firstDecoded = file.size();
  for (size_t cut = 0; cut < file.size(); ++cut) {
    SCOPED_TRACE("cut " + std::to_string(cut));
    const Bytes part(file.begin(), file.begin() + static_cast<ptrdiff_t>(cut));
    if (FailureOf(part).empty()) {
      firstDecoded = std::min(firstDecoded, cut);
      EXPECT_EQ(PNGTest::DecodeWithOurs(part).argb, expected);
    } else {
      EXPECT_EQ(firstDecoded, file.size()) << "a longer cut decoded";
    }
  }
  // Success begins at most two bytes before the trailer and no later than its start.
  EXPECT_GE(firstDecoded + 2, adler);
  EXPECT_LE(firstDecoded, adler);

  PNGTest::Options adam7;
  adam7.adam7 = true;
  // Nine-byte IDATs put many cuts inside chunk headers. Here only the pixels of cuts that decode
  // are checked, not where decoding starts.
  adam7.idatSize = 9;
  const Bytes interlaced = PNGTest::Encode(picture, adam7);
  const std::vector<uint8_t> plain = PNGTest::ExpectedARGB(picture);
  for (size_t cut = 0; cut < interlaced.size(); ++cut) {
    SCOPED_TRACE("interlaced cut " + std::to_string(cut));
    const Bytes part(interlaced.begin(), interlaced.begin() + static_cast<ptrdiff_t>(cut));
    if (FailureOf(part).empty()) {
      EXPECT_EQ(PNGTest::DecodeWithOurs(part).argb, plain);
    }
  }
}

}  // namespace
