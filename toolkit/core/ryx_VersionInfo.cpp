/*
 * Builds version records from numbers or texts, packs them into one integer and formats them for
 * display. The constructors here enter each record in LiveRecords and the destructor takes it out,
 * which is what IsLive consults. Records that must last are owned by Kept: the toolkit's own, made
 * on first request, and those handed to Keep.
 */
#include "toolkit/core/ryx_VersionInfo.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/Lasting.h"
#include "toolkit/core/ryx_LiveSet.h"

namespace RYX {
namespace {

// The line of the toolkit's own record that names its owner.
constexpr std::u32string_view kOwnerText = U"ZEK Dialog Manager";

LiveSet& LiveRecords() {
  static LiveSet set;
  return set;
}

// The toolkit's record once requested, and the records made for plug-ins: none is freed while
// the module is loaded, and the teardown frees them all, so nothing is left at unload.
struct KeptRecords {
  std::unique_ptr<VersionInfo> toolkit;
  std::vector<std::unique_ptr<VersionInfo>> others;
};

KeptRecords& Kept() {
  static Tessel::Lasting<KeptRecords> kept(Tessel::TeardownRank::Tables);
  return *kept;
}

// The C library's white space, in ASCII only.
bool IsAsciiSpace(char32_t c) noexcept {
  return c == U' ' || (c >= U'\t' && c <= U'\r');
}

bool IsAsciiDigit(char32_t c) noexcept {
  return c >= U'0' && c <= U'9';
}

void RemovePrefix(std::u32string_view& text, std::u32string_view prefix) noexcept {
  if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
}

// Digits come out lowest first, so they are buffered and appended backwards. Ten places hold the
// largest value, 4294967295, and the do loop writes a single 0 for zero.
void AppendNumber(WideString& text, uint32_t number) {
  char32_t digits[10];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char32_t>(U'0' + number % 10);
    number /= 10;
  } while (number != 0);
  while (count > 0)
    text += digits[--count];
}

// A negative number wraps modulo 2^32: -1 is stored as 4294967295.
uint32_t Stored(int32_t number) noexcept {
  return static_cast<uint32_t>(number);
}

// Reads the text as a decimal number, keeps its low byte and decodes that as BCD: "37" is 0x25 and
// yields 25.
uint32_t DecodedByte(const WideString& text) noexcept {
  return VersionInfo::DecodeBCD(static_cast<uint8_t>(Stored(VersionInfo::ParseNumber(text))));
}

}  // namespace

VersionInfo::VersionInfo() {
  LiveRecords().Insert(this);
}

VersionInfo::VersionInfo(uint32_t major, uint32_t minor, uint32_t patch,
                         const WideString& stageText, uint32_t stage)
    : major_(major), minor_(minor), patch_(patch), stageText_(stageText), stage_(stage) {
  LiveRecords().Insert(this);
}

// One text carries both minor and patch: "37" decodes to 25, so minor is 2 and patch 5. The stage
// and build texts are plain decimal numbers and skip the BCD step.
VersionInfo::VersionInfo(const WideString& major, const WideString& minorAndPatch,
                         const WideString& stageText, const WideString& stage,
                         const WideString& qualifier, const WideString& owner,
                         const WideString& build, const WideString& build2, const WideString& note)
    : major_(DecodedByte(major)),
      minor_(DecodedByte(minorAndPatch) / 10 % 10),
      patch_(DecodedByte(minorAndPatch) % 10),
      stageText_(stageText),
      stage_(Stored(ParseNumber(stage))),
      qualifier_(qualifier),
      owner_(owner),
      build_(Stored(ParseNumber(build))),
      build2_(Stored(ParseNumber(build2))),
      note_(note) {
  // Enlists last, so a member whose construction throws leaves no entry behind.
  LiveRecords().Insert(this);
}

VersionInfo::~VersionInfo() {
  LiveRecords().Erase(this);
}

int32_t VersionInfo::ParseNumber(const WideString& text) noexcept {
  std::u32string_view rest(text);
  // Each prefix is removed at most once and in this order. Dropping "0x" does not switch to
  // hexadecimal: "0x16" gives 16. Parsing stops at the first character that is not a digit, and a
  // text without digits gives 0.
  RemovePrefix(rest, U"0x");
  RemovePrefix(rest, U"\\");
  RemovePrefix(rest, U".");
  std::size_t at = 0;
  while (at < rest.size() && IsAsciiSpace(rest[at]))
    ++at;
  bool negative = false;
  if (at < rest.size() && (rest[at] == U'+' || rest[at] == U'-')) negative = rest[at++] == U'-';
  // Saturates at the magnitude of the 32-bit limit of the sign, as the C library's conversion
  // does at the limits of a 32-bit long.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  // Needs 64 bits, so that ten times the limit plus a digit still fits before std::min cuts it
  // back, and so that 2^31 can be negated below.
  int64_t magnitude = 0;
  for (; at < rest.size() && IsAsciiDigit(rest[at]); ++at)
    magnitude = std::min(limit, magnitude * 10 + (rest[at] - U'0'));
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// The low half of the byte is the ones and the high half the tens: 0x16 gives 16. Halves above 9
// are not refused, so 0x1F gives 25.
uint32_t VersionInfo::DecodeBCD(uint8_t byte) noexcept {
  return (byte & 0x0Fu) + ((byte >> 4) & 0x0Fu) * 10;
}

// Version 2.3.4 with stage 5 packs to 0x20345. Nothing is masked, so the fields stay apart only
// while minor is below 256 and patch and stage are below 16.
uint32_t VersionInfo::GetPacked() const noexcept {
  return (major_ << 16) | (minor_ << 8) | (patch_ << 4) | stage_;
}

WideString VersionInfo::Format(uint32_t style) const {
  // An unknown style gives an empty text, not an error.
  if (style != 1 && style != 2) return {};
  WideString text;
  AppendNumber(text, major_);
  text += U'.';
  AppendNumber(text, minor_);
  // Follows the minor number without a separator: major 1, minor 2 and patch 5 read "1.25".
  AppendNumber(text, patch_);
  if (stage_ != 0) {
    text += stageText_;
    AppendNumber(text, stage_);
  }
  if (!qualifier_.empty()) text += U' ' + qualifier_;
  if (!owner_.empty()) text += U", " + owner_;
  // With build_ 45 and build2_ 7, the long style ends in "7.45" and the short one in "45". The
  // comma before them is written only after an owner.
  const bool longStyle = style == 2;
  if (build_ != 0 || (longStyle && build2_ != 0)) {
    if (!owner_.empty()) text += U',';
    text += U' ';
  }
  if (longStyle && build2_ != 0 && build_ != 0) {
    AppendNumber(text, build2_);
    text += U'.';
  }
  if (build_ != 0) AppendNumber(text, build_);
  if (!note_.empty()) text += U' ' + note_;
  return text;
}

VersionInfo& VersionInfo::GetToolkitVersion() {
  std::unique_ptr<VersionInfo>& toolkit = Kept().toolkit;
  if (!toolkit) {
    // "16" is 0x10 and decodes to 10, so minor is 1 and patch 0; style 1 formats this record as
    // "1.10x30, ZEK Dialog Manager".
    toolkit = std::make_unique<VersionInfo>(U"1", U"16", U"x", U"30", WideString(),
                                            WideString(kOwnerText), WideString(), WideString(),
                                            WideString());
  }
  return *toolkit;
}

VersionInfo& VersionInfo::Keep(std::unique_ptr<VersionInfo> record) {
  if (!record) throw std::invalid_argument("No version record to keep");
  std::vector<std::unique_ptr<VersionInfo>>& others = Kept().others;
  // A growing vector moves the owning pointers and not the records, so references answered earlier
  // stay valid.
  others.push_back(std::move(record));
  return *others.back();
}

bool VersionInfo::IsLive(const void* address) noexcept {
  return LiveRecords().Contains(address);
}

}  // namespace RYX
