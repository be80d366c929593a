// PNG files of many sizes, layouts, zlib levels, filters and chunk splits, each decoded three
// ways side by side in every iteration: our reader into ARGB rows (the measured time), libpng
// into the same layout (8-bit, ARGB, the gamma table when the file has one), and a bare inflate
// of the file's image data. Counters: ours/libpng and ours/inflate over the same iterations.
// Goals: ours/libpng <= 1.0 everywhere; ours/inflate <= 1.3 for compressed plain files.
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/lists/PNGDecoder.h"
#include "tests/support/PNGOracle.h"
#include "tests/support/PNGTestEncoder.h"

namespace {

using Clock = std::chrono::steady_clock;

struct FileSpec {
  uint32_t width;
  uint32_t height;
  uint8_t colorType;
  uint8_t bitDepth;
  bool adam7;
  int level;
  PNGTest::Filter filter;
  size_t idatSize;  // 0: one chunk
};

std::string NameOf(const FileSpec& s) {
  const char* format = s.colorType == 2 ? "RGB8" : s.bitDepth == 8 ? "RGBA8" : "RGBA16";
  const char* filter = s.filter == PNGTest::Filter::None    ? "none"
                       : s.filter == PNGTest::Filter::Paeth ? "paeth"
                                                            : "adaptive";
  const std::string idat = s.idatSize == 0   ? "one"
                           : s.idatSize == 1 ? "1B"
                                             : std::to_string(s.idatSize / 1024) + "K";
  return std::to_string(s.width) + "x" + std::to_string(s.height) + "/" + format + "/" +
         (s.adam7 ? "adam7" : "plain") + "/z" + std::to_string(s.level) + "/" + filter + "/idat-" +
         idat;
}

// Reuses its pixels across iterations, as a caller decoding into one image would.
class ReusedSink final : public PNGImageSink {
 public:
  PNGPixels Begin(const PNGHeader& header) override {
    pixels_.resize(static_cast<size_t>(header.width) * header.height * 4);
    return {pixels_.data(), static_cast<size_t>(header.width) * 4};
  }

 private:
  std::vector<uint8_t> pixels_;
};

// The concatenated IDAT payloads of a file.
std::vector<uint8_t> ImageDataOf(const std::vector<uint8_t>& file) {
  std::vector<uint8_t> data;
  for (size_t at = 8; at + 12 <= file.size();) {
    const uint32_t length = static_cast<uint32_t>(file[at]) << 24 | file[at + 1] << 16 |
                            file[at + 2] << 8 | file[at + 3];
    if (std::string_view(reinterpret_cast<const char*>(&file[at + 4]), 4) == "IDAT")
      data.insert(data.end(), file.begin() + static_cast<ptrdiff_t>(at + 8),
                  file.begin() + static_cast<ptrdiff_t>(at + 8 + length));
    at += 12 + length;
  }
  return data;
}

void BareInflate(const std::vector<uint8_t>& data, std::vector<uint8_t>& out) {
  z_stream stream{};
  inflateInit(&stream);
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
}

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

void DecodeThreeWays(benchmark::State& state, FileSpec spec) {
  PNGTest::Picture picture = PNGTest::MakePicture(spec.width, spec.height, spec.colorType, 8);
  if (spec.bitDepth == 16) picture = PNGTest::WidenTo16(picture);
  PNGTest::Options options;
  options.adam7 = spec.adam7;
  options.level = spec.level;
  options.filter = spec.filter;
  options.idatSize = spec.idatSize;
  const std::vector<uint8_t> file = PNGTest::Encode(picture, options);
  const std::vector<uint8_t> data = ImageDataOf(file);
  std::vector<uint8_t> filtered(PNGTest::FilteredData(picture, options).size());
  picture = {};

  ReusedSink sink;
  PNGTest::ARGBPicture reference;
  double ours = 0, libpng = 0, inflated = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    DecodePNGInto(file.data(), file.size(), sink);
    const double oursTime = Seconds(start);
    ours += oursTime;
    state.SetIterationTime(oursTime);

    start = Clock::now();
    benchmark::DoNotOptimize(PNGTest::DecodeWithLibpngInto(file.data(), file.size(), reference));
    libpng += Seconds(start);

    start = Clock::now();
    BareInflate(data, filtered);
    benchmark::DoNotOptimize(filtered.data());
    inflated += Seconds(start);
  }
  state.counters["ours/libpng"] = ours / libpng;
  state.counters["ours/inflate"] = ours / inflated;
  state.counters["file_KB"] = static_cast<double>(file.size()) / 1024;
}

std::vector<FileSpec> TheSet() {
  using F = PNGTest::Filter;
  std::vector<FileSpec> set;
  // Every size in every format, plain and interlaced.
  for (const auto& [w, h] :
       {std::pair<uint32_t, uint32_t>{16, 16}, {32, 32}, {256, 256}, {1024, 1024}, {4000, 3000}})
    for (const auto& [type, depth] : {std::pair<uint8_t, uint8_t>{2, 8}, {6, 8}, {6, 16}})
      for (const bool adam7 : {false, true})
        set.push_back({w, h, type, depth, adam7, 6, F::Paeth, 0});
  // zlib levels, filters and chunk splits at two sizes.
  for (const uint32_t size : {256u, 1024u}) {
    for (const int level : {0, 9})
      set.push_back({size, size, 6, 8, false, level, F::Paeth, 0});
    for (const F filter : {F::None, F::Adaptive})
      set.push_back({size, size, 6, 8, false, 6, filter, 0});
    set.push_back({size, size, 6, 8, false, 6, F::Paeth, 8192});
    set.push_back({size, size, 6, 8, true, 0, F::None, 0});
  }
  set.push_back({16, 16, 6, 8, false, 6, F::Paeth, 1});
  set.push_back({256, 256, 6, 8, false, 6, F::Paeth, 1});
  set.push_back({4000, 3000, 2, 8, false, 9, F::Adaptive, 8192});
  set.push_back({4000, 3000, 6, 8, false, 0, F::None, 0});
  return set;
}

const bool registered = [] {
  for (const FileSpec& spec : TheSet())
    benchmark::RegisterBenchmark(("PNGDecode/" + NameOf(spec)).c_str(), DecodeThreeWays, spec)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
