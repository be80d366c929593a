// The host's strings as a careless host hands them over: the host string, the indexed strings
// in 8-bit and UTF-16 form, and the Unicode converters' answers, each cut, unterminated, filling
// the whole buffer, missing, or with counts that lie. Whatever the host answers, every text the
// dialog manager keeps stays within its buffer and copies out terminated within theirs.
//
// The host's entries take their answers from the input in the order the dialog manager calls
// them; an input used up answers as the replacement host does. Header: the list and the index
// asked for, the switches (which reads are made, below), then the text converted, its script and
// the size copied out into. Answers follow.
#include <cstring>
#include <string>
#include <vector>

#include <kx/zek_host_abi.h>
#include <kxhost/HostErrors.h>

#include "FuzzWorld.h"
#include "frame/KXErrException.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/NumberText.h"
#include "model/dialogs/ZEKItem.h"

namespace {

constexpr int32_t kLists[] = {-4100, -4200, -4250, -4300, -4400, -4500, -4600, 128};
constexpr size_t kNarrowLimit = 255;
constexpr size_t kUnicodeLimit = 511;

// An answer's kind, in the low two bits of its first byte.
enum class Kind : uint8_t { kAsHost, kTerminated, kFilling, kMissing };
// The UTF-16 entry reads its byte count as a count of units.
constexpr uint8_t kUnitsNotBytes = 0x04;

// What answers, while an input runs; the replacement host's own tables stand behind.
FuzzBytes* answers = nullptr;
ZEKHostInitSuite hostInit{};
ZEKHostInitUnicodeSuite1 hostUnicode{};

uint8_t NextAnswer() {
  return answers != nullptr ? answers->Byte() : 0;
}

// A length byte and that many bytes, repeated as often as the next byte says (plus once).
std::string AnsweredBytes() {
  const std::string piece = answers->Take(answers->Byte());
  const int repeats = answers->Byte() + 1;
  std::string text;
  for (int i = 0; i < repeats && !piece.empty(); ++i)
    text += piece;
  return text;
}

// Writes the text into room units and a terminator after them, or fills room + 1 units with the
// text and then the filler, unterminated.
template <typename Unit>
void WriteText(Unit* buffer, size_t room, const std::basic_string<Unit>& text, Kind kind) {
  const size_t copied = std::min(text.size(), kind == Kind::kFilling ? room + 1 : room);
  std::copy_n(text.data(), copied, buffer);
  if (kind == Kind::kFilling) {
    std::fill(buffer + copied, buffer + room + 1, static_cast<Unit>('x'));
  } else {
    buffer[copied] = Unit{0};
  }
}

KXErr GetHostString(char* buffer, int32_t size) {
  const uint8_t answer = NextAnswer();
  const auto kind = static_cast<Kind>(answer & 3);
  if (kind == Kind::kAsHost || buffer == nullptr || size <= 0) {
    return hostInit.GetHostString(buffer, size);
  }
  if (kind == Kind::kMissing) return kxhost::kErrArgument;
  WriteText<char>(buffer, static_cast<size_t>(size) - 1, AnsweredBytes(), kind);
  return 0;
}

uint8_t GetIndexString(int32_t listID, int32_t index, char* buffer, int32_t max) {
  const uint8_t answer = NextAnswer();
  const auto kind = static_cast<Kind>(answer & 3);
  if (kind == Kind::kAsHost || buffer == nullptr || max < 0) {
    return hostInit.GetIndexString(listID, index, buffer, max);
  }
  if (kind == Kind::kMissing) return 0;
  WriteText<char>(buffer, static_cast<size_t>(max), AnsweredBytes(), kind);
  return 1;
}

uint8_t GetIndexStringUnicode(int32_t listID, int32_t index, ZEKUniChar* buffer, int32_t maxBytes) {
  const uint8_t answer = NextAnswer();
  const auto kind = static_cast<Kind>(answer & 3);
  if (kind == Kind::kAsHost || buffer == nullptr || maxBytes < 0) {
    return hostInit.GetIndexStringUnicode(listID, index, buffer, maxBytes);
  }
  if (kind == Kind::kMissing) return 0;
  const auto room = static_cast<size_t>((answer & kUnitsNotBytes) != 0 ? maxBytes : maxBytes / 2);
  WriteText<char16_t>(buffer, room, BigEndianUnits(AnsweredBytes()), kind);
  return 1;
}

// How a conversion's answer lies, in the low three bits of its first byte.
enum class Lie : uint8_t {
  kNone,
  kRefused,     // an error, nothing written
  kMoreNeeded,  // the count needed said larger than it is
  kLessNeeded,  // or smaller
  kMoreMade,    // the count written said larger than it is (and than the room)
  kFilled,      // the whole room filled with one unit, no terminator
  kNothing,     // nothing written, a count of 0
  kUntouched,   // nothing written, the whole room claimed
};

template <typename Unit, typename Source>
KXErr Converted(KXErr (*convert)(const Source*, uint32_t, Unit*, uint32_t*, int16_t),
                const Source* text, uint32_t length, Unit* buffer, uint32_t* count,
                int16_t script) {
  const auto lie = static_cast<Lie>(NextAnswer() & 7);
  if (lie == Lie::kNone || count == nullptr) return convert(text, length, buffer, count, script);
  const uint32_t room = *count;
  const uint32_t amount = NextAnswer() + 1u;
  switch (lie) {
    case Lie::kRefused:
      return kxhost::kErrBuffer;
    case Lie::kFilled:
      if (buffer == nullptr) break;
      std::fill(buffer, buffer + room, static_cast<Unit>(amount));
      return 0;
    case Lie::kNothing:
      *count = 0;
      return 0;
    case Lie::kUntouched:
      if (buffer == nullptr) break;
      return 0;
    default:
      break;
  }
  const KXErr result = convert(text, length, buffer, count, script);
  if (lie == Lie::kMoreMade && buffer != nullptr) {
    *count += amount;
  } else if (lie == Lie::kMoreNeeded && buffer == nullptr) {
    *count = std::min(*count + amount, kxhost::UnicodeConverters::kMaxLength);
  } else if (lie == Lie::kLessNeeded && buffer == nullptr) {
    *count = *count > amount ? *count - amount : 0;
  }
  return result;
}

KXErr ToUnicode(const char* text, uint32_t length, ZEKUniChar* buffer, uint32_t* count,
                int16_t script) {
  return Converted(hostUnicode.ToUnicode, text, length, buffer, count, script);
}

KXErr FromUnicode(const ZEKUniChar* text, uint32_t length, char* buffer, uint32_t* count,
                  int16_t script) {
  return Converted(hostUnicode.FromUnicode, text, length, buffer, count, script);
}

// Any script code, an error, or the preset left as it was.
KXErr BestScript(const ZEKUniChar* text, int16_t defaultScript, int16_t* script) {
  switch (NextAnswer() & 3) {
    case 1:
      *script = static_cast<int8_t>(NextAnswer());
      return 0;
    case 2:
      return kxhost::kErrArgument;
    case 3:
      return 0;
    default:
      return hostUnicode.BestScript(text, defaultScript, script);
  }
}

// The dialog manager started against the careless host's tables: its own tables, acquired
// through the client, stand behind them.
class HostStringsWorld {
 public:
  HostStringsWorld() {
    kxhost::Host& host = world_.host();
    const KXBasicSuite& basic = *host.Basic(world_.Client());
    hostInit = Acquired<ZEKHostInitSuite>(basic, ZEK_HOST_INIT_SUITE, kInitVersion);
    hostUnicode = Acquired<ZEKHostInitUnicodeSuite1>(basic, ZEK_HOST_INIT_UNICODE_SUITE,
                                                     ZEK_HOST_INIT_UNICODE_SUITE_VERSION);
    ZEKHostInitSuite init = hostInit;
    init.GetHostString = &GetHostString;
    init.GetIndexString = &GetIndexString;
    init.GetIndexStringUnicode = &GetIndexStringUnicode;
    host.OfferTable(ZEK_HOST_INIT_SUITE, kInitVersion, &init, kInitSlots);
    ZEKHostInitUnicodeSuite1 unicode = hostUnicode;
    unicode.ToUnicode = &ToUnicode;
    unicode.FromUnicode = &FromUnicode;
    unicode.BestScript = &BestScript;
    host.OfferTable(ZEK_HOST_INIT_UNICODE_SUITE, ZEK_HOST_INIT_UNICODE_SUITE_VERSION, &unicode,
                    kUnicodeSlots);
    Require(world_.RestartManager() == 0);
  }

  FuzzWorld& world() { return world_; }

 private:
  static constexpr int32_t kInitVersion = 3;
  static constexpr size_t kInitSlots = sizeof(ZEKHostInitSuite) / sizeof(KXProc);
  static constexpr size_t kUnicodeSlots = sizeof(ZEKHostInitUnicodeSuite1) / sizeof(KXProc);

  // A copy of the table, given back at once.
  template <typename Table>
  static Table Acquired(const KXBasicSuite& basic, const char* name, int32_t version) {
    const void* table = nullptr;
    Require(basic.AcquireSuite(name, version, &table) == 0 && table != nullptr);
    const Table copy = *static_cast<const Table*>(table);
    Require(basic.ReleaseSuite(name, version) == 0);
    return copy;
  }

  FuzzWorld world_;
};

// Runs one read; a host error thrown as the system's error code is the answer it gives.
template <typename Read>
void Guarded(Read read) {
  try {
    read();
  } catch (const Tessel::KXErrException&) {
  }
}

void RequireKept(const ZEKString& text) {
  Require(text.Length() <= (text.IsNarrow() ? kNarrowLimit : kUnicodeLimit));
}

// Copy-outs of n units: terminated within n, nothing written past it.
template <typename Unit, typename Copy>
void RequireCopyOut(int32_t n, Copy copy) {
  constexpr Unit kGuard = 0x5A;
  std::vector<Unit> buffer(static_cast<size_t>(n) + 4, kGuard);
  copy(buffer.data(), n);
  for (size_t i = static_cast<size_t>(n); i < buffer.size(); ++i)
    Require(buffer[i] == kGuard);
  if (n > 0) Require(buffer[static_cast<size_t>(n) - 1] == 0);
}

// Which reads an input makes, from its switches.
constexpr uint8_t kIndexedString = 0x01;
constexpr uint8_t kUnitTexts = 0x02;
constexpr uint8_t kUnitNames = 0x04;
constexpr uint8_t kShortcutsAndAbout = 0x08;
constexpr uint8_t kConversions = 0x10;
constexpr uint8_t kExactComparison = 0x20;
// Both bits: the dialog manager starts again and reads the host string (a costly start-up, so
// only for a quarter of the inputs).
constexpr uint8_t kStartAgain = 0xC0;

void ReadContextStrings(ZEKContext& context, uint8_t switches, int32_t listID, int32_t index) {
  if ((switches & kIndexedString) != 0) {
    Guarded([&] {
      ZEKString text;
      context.GetIndexString(context.GetPluginRef(), listID, index, text);
      RequireKept(text);
    });
  }
  if ((switches & kUnitTexts) != 0) {
    for (int32_t units = 0; units <= kTimeUnits; ++units) {
      Guarded([&] {
        ZEKString shown;
        ZEKItem::FormatValueWithUnits(72.0f, &shown, units, 2, true);
        Require(shown.Length() < static_cast<size_t>(kNumberTextSize));
      });
    }
  }
  if ((switches & kUnitNames) != 0) Guarded([&] { RequireUnitNameTable(context); });
  if ((switches & kShortcutsAndAbout) != 0) {
    Guarded([&] { context.IsLanguageDialogKey('='); });
    Guarded([&] {
      ZEKString first, second;
      context.GetAboutTexts(first, second);
    });
  }
}

// The text in 8-bit form in the script, and as UTF-16 units of the kana and CJK symbol blocks.
void Convert(const std::string& bytes, int16_t script, int32_t n, bool exact) {
  const ZEKString narrow(bytes.c_str(), script);
  std::u16string units;
  for (const char byte : bytes)
    units.push_back(static_cast<char16_t>(static_cast<uint8_t>(byte) | 0x3000));
  const ZEKString wide(units.c_str());
  Guarded([&] {
    RequireCopyOut<char16_t>(
        n, [&](char16_t* buffer, int32_t size) { narrow.GetUnicode(buffer, size); });
  });
  Guarded([&] {
    RequireCopyOut<char>(n, [&](char* buffer, int32_t size) { wide.GetCString(buffer, size); });
  });
  Guarded([&] { ZEKString::Equals(narrow, wide, exact); });
  Guarded([&] {
    ZEKString mixed = wide;
    mixed.Replace(0, 1, narrow);
  });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  return SkipLeakSearchPerInput(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RenewedWorld<HostStringsWorld> worlds;
  FuzzWorld& world = worlds.Next().world();
  if (size > 4096) return 0;
  FuzzBytes in(data, size);
  const int32_t listID = kLists[in.Byte() % std::size(kLists)];
  const int32_t index = static_cast<int8_t>(in.Byte());
  const uint8_t switches = in.Byte();
  const std::string bytes = in.Take(in.Byte());
  const auto script = static_cast<int16_t>(static_cast<int8_t>(in.Byte()));
  const int32_t n = in.Byte();

  answers = &in;
  if ((switches & kStartAgain) == kStartAgain && world.RestartManager() != 0) {
    // A start-up the answers made fail; the host's own answers start it again.
    answers = nullptr;
    Require(world.RestartManager() == 0);
    answers = &in;
  }
  ZEKString hostString;
  world.Context().GetHostString(hostString);
  Require(hostString.IsNarrow() && hostString.Length() <= kNarrowLimit);
  ReadContextStrings(world.Context(), switches, listID, index);
  if ((switches & kConversions) != 0) {
    Convert(bytes, script, n, (switches & kExactComparison) != 0);
  }
  answers = nullptr;
  world.CheckHost();
  return 0;
}
