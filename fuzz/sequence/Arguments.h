// The arguments of a call, chosen per parameter type: every type a suite entry takes has a kind,
// and each kind draws its values from the input and the pools. Buffers and arrays are exactly
// as long as their length parameter says (or longer), and strings are terminated.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <kx/gm_suites.h>
#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <sim/Windows.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKHostSuite.h>
#include <zek/zek_types.h>

#include "ArgumentSource.h"
#include "ClientProcs.h"
#include "HandlePool.h"

enum class ParameterKind : uint8_t {
  kUnknown,
  kInteger,
  kFloat,
  kHandle,
  kPlugin,
  kWindow,
  kPort,
  kString,
  kWideString,
  kBuffer,  // text the entry writes: char* or char16_t*
  kBytes,   // untyped memory: void* or const void*
  kProc,
  kRecords,       // records the entry reads: const T*
  kOut,           // values the entry writes (and may read first): T*
  kRecordValue,   // a record passed by value
  kPascalString,  // a length byte, then the characters: const uint8_t*
};

template <typename T>
consteval ParameterKind KindOfParameter() {
  using Pointee = std::remove_pointer_t<T>;
  if constexpr (std::is_integral_v<T>) {
    return ParameterKind::kInteger;
  } else if constexpr (std::is_floating_point_v<T>) {
    return ParameterKind::kFloat;
  } else if constexpr (kIsSystemHandle<T>) {
    return ParameterKind::kHandle;
  } else if constexpr (std::is_same_v<T, KXPluginRef>) {
    return ParameterKind::kPlugin;
  } else if constexpr (std::is_same_v<T, OpaqueWindowPtr*>) {
    return ParameterKind::kWindow;
  } else if constexpr (std::is_same_v<T, OpaqueGrafPtr*>) {
    return ParameterKind::kPort;
  } else if constexpr (std::is_same_v<T, const char*>) {
    return ParameterKind::kString;
  } else if constexpr (std::is_same_v<T, const char16_t*>) {
    return ParameterKind::kWideString;
  } else if constexpr (std::is_same_v<T, const uint8_t*>) {
    return ParameterKind::kPascalString;
  } else if constexpr (std::is_same_v<T, char*> || std::is_same_v<T, char16_t*>) {
    return ParameterKind::kBuffer;
  } else if constexpr (std::is_same_v<T, void*> || std::is_same_v<T, const void*>) {
    return ParameterKind::kBytes;
  } else if constexpr (std::is_pointer_v<T> && std::is_function_v<Pointee>) {
    return ParameterKind::kProc;
  } else if constexpr (std::is_pointer_v<T> && std::is_const_v<Pointee> &&
                       std::is_class_v<Pointee>) {
    return ParameterKind::kRecords;
  } else if constexpr (std::is_pointer_v<T> && !std::is_const_v<Pointee>) {
    return ParameterKind::kOut;
  } else if constexpr (std::is_class_v<T>) {
    return ParameterKind::kRecordValue;
  } else {
    return ParameterKind::kUnknown;
  }
}

// One drawn argument; elements is what it points to, for the checks after the call.
template <typename T>
struct Drawn {
  T value;
  std::size_t elements = 0;
};

// ---- Plain values

inline constexpr std::array<int64_t, 16> kIntegers = {
    0, 1, -1, 32767, 65536, std::numeric_limits<int32_t>::min(), 2, 3, 4, 5, 6, 7, 8, 9, 10, 100};

// A constant, an integer an earlier call answered, or four bytes of the input.
template <typename T>
T IntegerValue(ArgumentSource& source) {
  const uint8_t choice = source.input.Byte();
  if (choice < 0x80) return static_cast<T>(kIntegers[choice % kIntegers.size()]);
  if (choice < 0xF0) return static_cast<T>(source.integers.Draw(source.input));
  return static_cast<T>(source.input.Raw<int32_t>());
}

// A length that never claims more than the buffer or array it goes with holds.
template <typename T>
T LengthValue(ArgumentSource& source, std::size_t elements) {
  const auto capacity = static_cast<int64_t>(elements);
  constexpr int64_t kMinimum = std::is_signed_v<T> ? std::numeric_limits<T>::min() : 0;
  const std::array<int64_t, 6> lengths = {capacity,
                                          capacity > 0 ? capacity - 1 : 0,
                                          0,
                                          std::min<int64_t>(capacity, 1),
                                          std::is_signed_v<T> ? -1 : 0,
                                          kMinimum};
  return static_cast<T>(source.input.Pick(lengths));
}

inline float FloatValue(InputReader& input) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const std::array<float, 13> floats = {0.0f,
                                        1.0f,
                                        -1.0f,
                                        0.5f,
                                        25.4f,
                                        -0.0f,
                                        1e30f,
                                        -1e-30f,
                                        65536.5f,
                                        kInfinity,
                                        -kInfinity,
                                        std::nanf(""),
                                        std::numeric_limits<float>::max()};
  const std::size_t choice = input.Choose(floats.size() + 1);
  return choice < floats.size() ? floats[choice] : input.Raw<float>();
}

// Nothing happens, a call back into a suite, the end of a modal run, or no procedure.
template <typename Proc>
Proc ProcValue(InputReader& input) {
  using Procs = ClientProcs<Proc>;
  const std::array<Proc, 4> procs = {&Procs::NoOp, &Procs::CallsBack, &Procs::EndsRun, nullptr};
  return input.Pick(procs);
}

inline KXPluginRef PluginValue(ArgumentSource& source) {
  switch (source.input.Choose(4)) {
    case 0:
      return source.client;
    case 1:
      return source.dialogManager;
    case 2:
      return nullptr;
    default:
      return static_cast<KXPluginRef>(HandlePool::Foreign(source.input));
  }
}

// Platform references are passed live or null: the platform cannot check a stale one.
inline WindowRef WindowValue(InputReader& input) {
  const std::vector<sim::WindowInfo> windows = sim::Windows();
  const std::size_t choice = input.Choose(windows.size() + 1);
  return choice < windows.size() ? windows[choice].ref : nullptr;
}

inline const char* StringValue(InputReader& input) {
  static const std::string kLong = [] {
    std::string text;
    for (int i = 0; i < 60; ++i)
      text += "Wrapped words ";
    return text;
  }();
  static const std::array<const char*, 18> kStrings = {
      "OK",
      "ZEK Text Push Button Type",
      "ZEK Text Check Box Type",
      "ZEK Text Radio Button Type",
      "ZEK User Type",
      "ZEK Item Group Type",
      "ZEK Resize Type",
      "Sequence Custom Type",
      "",
      kLong.c_str(),
      "ZEK User Changed Notifier",
      "ZEK Text Edit Type",
      "\x82\xA0\x93\xFA\x96\x7B caf\x8E \xFF",
      "$$$/Sequence/Title=Default title",
      "12.5 mm",
      "%s%n%x",
      nullptr,
      "ZEK Hierarchy List Box Type",
  };
  return input.Pick(kStrings);
}

// Length-prefixed strings, each exactly as long as its length byte says.
inline const uint8_t* PascalStringValue(InputReader& input) {
  static const std::array<uint8_t, 256> kLongest = [] {
    std::array<uint8_t, 256> text{};
    text.fill('P');
    text[0] = 255;
    return text;
  }();
  static constexpr uint8_t kEmpty[] = {0};
  static constexpr uint8_t kTitle[] = {5, 'T', 'i', 't', 'l', 'e'};
  static constexpr uint8_t kDoubleByte[] = {4, 0x82, 0xA0, 0x93, 0xFA};
  static const std::array<const uint8_t*, 5> kStrings = {kTitle, kEmpty, kLongest.data(),
                                                         kDoubleByte, nullptr};
  return input.Pick(kStrings);
}

inline const char16_t* WideStringValue(InputReader& input) {
  static const std::u16string kLong(700, u'W');
  static const std::array<const char16_t*, 8> kStrings = {u"OK",
                                                          u"",
                                                          kLong.c_str(),
                                                          u"\xD800 lone",
                                                          u"\x65E5\x672C",
                                                          u"Gr\x00F6\x00DF"
                                                          u"e",
                                                          u"\xDBFF\xDFFF",
                                                          nullptr};
  return input.Pick(kStrings);
}

// ---- Records the entries read

inline void Fill(ZEKRect& rect, ArgumentSource& source) {
  static constexpr std::array<ZEKRect, 6> kRects = {{{10, 10, 110, 210},
                                                     {0, 0, 20, 80},
                                                     {0, 0, 0, 0},
                                                     {60, 200, 20, 10},
                                                     {-32768, -32768, 32767, 32767},
                                                     {5000, 5000, 5100, 5200}}};
  const std::size_t choice = source.input.Choose(kRects.size() + 1);
  rect = choice < kRects.size() ? kRects[choice] : source.input.Raw<ZEKRect>();
}

inline void Fill(ZEKPoint& point, ArgumentSource& source) {
  static constexpr std::array<ZEKPoint, 5> kPoints = {
      {{40, 60}, {0, 0}, {-32768, -32768}, {32767, 32767}, {-5, 300}}};
  const std::size_t choice = source.input.Choose(kPoints.size() + 1);
  point = choice < kPoints.size() ? kPoints[choice] : source.input.Raw<ZEKPoint>();
}

inline void Fill(ZEKRGBColor& color, ArgumentSource& source) {
  color = source.input.Raw<ZEKRGBColor>();
}

inline void Fill(ZEKDefaultItemRecord& record, ArgumentSource& source) {
  record.maxTextLength = IntegerValue<int32_t>(source);
  record.justification = IntegerValue<int32_t>(source);
  record.units = IntegerValue<int32_t>(source);
  record.precision = IntegerValue<int32_t>(source);
  record.allowUnits = IntegerValue<uint8_t>(source);
  record.allowMath = IntegerValue<uint8_t>(source);
}

inline void Fill(ZEKHostPortProcs& procs, ArgumentSource& source) {
  procs.make = ProcValue<ZEKMakeTokenProc>(source.input);
  procs.release = ProcValue<ZEKReleaseTokenProc>(source.input);
}

inline void Fill(ZEKHostRecord& record, ArgumentSource& source) {
  record.resourceFile = ProcValue<ZEKResourceFileProc>(source.input);
  record.enter = ProcValue<ZEKEnterProc>(source.input);
  record.leave = ProcValue<ZEKLeaveProc>(source.input);
}

inline void Fill(KGMFixedMatrix& matrix, ArgumentSource& source) {
  static constexpr std::array<KGMFixedMatrix, 3> kMatrices = {
      {{65536, 0, 0, 65536, 0, 0}, {0, 0, 0, 0, 0, 0}, {131072, 0, 0, -65536, 10 << 16, 0}}};
  const std::size_t choice = source.input.Choose(kMatrices.size() + 1);
  matrix = choice < kMatrices.size() ? kMatrices[choice] : source.input.Raw<KGMFixedMatrix>();
}

// Pixels in a buffer of exactly rowBytes times height, rowBytes at least four bytes a pixel.
inline void Fill(ZEKPixelMap& pixels, ArgumentSource& source) {
  InputReader& input = source.input;
  pixels = ZEKPixelMap{};
  pixels.width = input.Pick(std::array<int16_t, 5>{4, 1, 0, 16, 33});
  pixels.height = input.Pick(std::array<int16_t, 4>{4, 1, 0, 16});
  pixels.rowBytes = pixels.width * 4 + input.Pick(std::array<int32_t, 3>{0, 4, 12});
  const auto bytes = static_cast<std::size_t>(pixels.rowBytes) * pixels.height;
  if (bytes > 0) {
    auto* base = source.Allocate<uint8_t>(bytes);
    std::memset(base, input.Byte(), bytes);
    pixels.base = base;
  }
  pixels.options = input.Pick(std::array<uint16_t, 3>{0, 1, 0xFFFF});
  pixels.depth = input.Pick(std::array<uint16_t, 5>{32, 8, 1, 0, 16});
  static constexpr std::array<std::array<uint32_t, 2>, 3> kScales = {
      {{0x3F800000u, 0}, {65536, 0}, {0, 0}}};
  const std::size_t scale = input.Choose(kScales.size() + 1);
  if (scale < kScales.size()) {
    auto* record = source.Allocate<uint32_t>(2);
    std::memcpy(record, kScales[scale].data(), sizeof(uint32_t) * 2);
    pixels.scaleRecord = record;
  }
}

inline void Fill(EventRecord& event, ArgumentSource& source) {
  InputReader& input = source.input;
  event = EventRecord{};
  static constexpr std::array<EventKind, 11> kWhats = {
      nullEvent, mouseDown,   mouseUp, keyDown,         keyUp, autoKey,
      updateEvt, activateEvt, osEvt,   kHighLevelEvent, 99};
  event.what = input.Pick(kWhats);
  switch (event.what) {
    case updateEvt:
    case activateEvt:
      event.message = reinterpret_cast<uintptr_t>(WindowValue(input));
      break;
    case keyDown:
    case keyUp:
    case autoKey:
      event.message = uintptr_t{input.Byte()} << 8 | input.Byte();
      break;
    case osEvt:
      event.message = input.Pick(std::array<uintptr_t, 3>{0x01000000, 0x01000001, 0xFA000000});
      break;
    default:
      event.message = input.Raw<uint32_t>();
      break;
  }
  event.when = input.Raw<uint16_t>();
  ZEKPoint where{};
  Fill(where, source);
  event.where = {where.v, where.h};
  event.modifiers = input.Pick(std::array<UInt16, 7>{0, 0x100, 0x200, 0x800, 0x1000, 1, 0xFFFF});
}

// Descriptions and extensions at and past what a format record holds.
inline void Fill(ZEKResourceFormatKey& key, ArgumentSource& source) {
  static const std::string kLongest(67, 'd'), kTooLong(68, 'd');
  const std::array<const char*, 3> kDescriptions = {kLongest.c_str(), kTooLong.c_str(), nullptr};
  const std::size_t choice = source.input.Choose(kDescriptions.size() + 1);
  key.description =
      choice < kDescriptions.size() ? kDescriptions[choice] : StringValue(source.input);
  key.version = IntegerValue<uint32_t>(source);
}

inline void Fill(ZEKResourceFormatRecord& record, ArgumentSource& source) {
  ZEKResourceFormatKey key{};
  Fill(key, source);
  record.description = key.description;
  record.version = key.version;
  record.type = source.input.Raw<uint32_t>();
  record.extension = source.input.Pick(std::array<const char*, 4>{".zdr", "", ".abcdefg", nullptr});
  record.flags = source.input.Pick(std::array<uint32_t, 4>{0, ZEK_RESOURCE_FORMAT_DELIVERED,
                                                           ZEK_RESOURCE_FORMAT_LOCALIZED, ~0u});
}

template <typename T>
concept Fillable = requires(T& value, ArgumentSource& source) {
  Fill(value, source);
};

// ---- Drawing one argument

// Buffer sizes, and the size of a buffer whose entry takes no length (every such entry writes
// less).
inline constexpr std::array<std::size_t, 8> kBufferUnits = {256, 64, 16, 5, 2, 1, 1024, 0};
inline constexpr std::size_t kUnsizedBufferUnits = 256;

template <typename T>
Drawn<T> DrawValue(ArgumentSource& source) {
  constexpr ParameterKind kind = KindOfParameter<T>();
  static_assert(kind != ParameterKind::kUnknown, "a parameter type without an argument kind");
  [[maybe_unused]] InputReader& input = source.input;
  using Pointee [[maybe_unused]] = std::remove_cv_t<std::remove_pointer_t<T>>;
  if constexpr (kind == ParameterKind::kInteger) {
    if (source.IsLength()) return {LengthValue<T>(source, source.Capacity())};
    if (source.IsReference() && input.Choose(2) == 0)
      return {static_cast<T>(reinterpret_cast<uintptr_t>(PluginValue(source)))};
    if (source.IsCapacity()) {
      source.ReserveUnits(input.Pick(kBufferUnits));
      return {LengthValue<T>(source, source.ReservedUnits())};
    }
    return {IntegerValue<T>(source)};
  } else if constexpr (kind == ParameterKind::kFloat) {
    return {static_cast<T>(FloatValue(input))};
  } else if constexpr (kind == ParameterKind::kHandle) {
    return {source.handles.DrawTyped<T>(input)};
  } else if constexpr (kind == ParameterKind::kPlugin) {
    return {PluginValue(source)};
  } else if constexpr (kind == ParameterKind::kWindow) {
    return {WindowValue(input)};
  } else if constexpr (kind == ParameterKind::kPort) {
    const WindowRef window = WindowValue(input);
    return {window != nullptr ? GetWindowPort(window) : nullptr};
  } else if constexpr (kind == ParameterKind::kString) {
    return {StringValue(input)};
  } else if constexpr (kind == ParameterKind::kWideString) {
    return {WideStringValue(input)};
  } else if constexpr (kind == ParameterKind::kPascalString) {
    return {PascalStringValue(input)};
  } else if constexpr (kind == ParameterKind::kRecordValue) {
    T record{};
    Fill(record, source);
    return {record};
  } else if constexpr (kind == ParameterKind::kBuffer) {
    const std::size_t units = source.PreviousIsCapacity() ? source.ReservedUnits()
                              : source.NextIsLength()
                                  ? input.Pick(kBufferUnits)
                                  : input.Pick(std::array<std::size_t, 2>{kUnsizedBufferUnits, 0});
    if (units == 0) return {nullptr};
    T buffer = source.Allocate<Pointee>(units);
    std::fill(buffer, buffer + units, static_cast<Pointee>(0x5A));
    return {buffer, units};
  } else if constexpr (kind == ParameterKind::kBytes) {
    switch (input.Choose(3)) {
      case 0:
        return {source.Allocate<uint8_t>(kUnsizedBufferUnits), kUnsizedBufferUnits};
      case 1:
        return {nullptr};
      default:
        return {source.handles.Draw(input, HandleKind::kNone)};
    }
  } else if constexpr (kind == ParameterKind::kProc) {
    return {ProcValue<T>(input)};
  } else {
    // Records read or written: one, several when a length follows, or none.
    const std::size_t count = source.NextIsLength()
                                  ? input.Pick(std::array<std::size_t, 6>{4, 1, 2, 3, 8, 0})
                                  : input.Pick(std::array<std::size_t, 2>{1, 0});
    if (count == 0) return {nullptr};
    Pointee* records = source.Allocate<Pointee>(count);
    if constexpr (Fillable<Pointee>) {
      for (std::size_t i = 0; i < count; ++i)
        Fill(records[i], source);
    }
    return {records, count};
  }
}

template <typename T>
Drawn<T> DrawArgument(ArgumentSource& source) {
  const Drawn<T> drawn = DrawValue<T>(source);
  source.Drawn(drawn.elements);
  return drawn;
}

// A string the system hands out is read to its end, so a bad pointer or a missing terminator
// shows at once.
inline void ReadString(const char* text) {
  if (text != nullptr) static_cast<void>(std::strlen(text));
}

// What the system answered, kept for later calls: handles, windows, integers.
template <typename T>
void Keep(const T& value, ArgumentSource& source) {
  if constexpr (kKindOf<T> != HandleKind::kNone) {
    source.handles.KeepTyped(value);
  } else if constexpr (std::is_same_v<T, const char*>) {
    ReadString(value);
  } else if constexpr (std::is_integral_v<T> && sizeof(T) >= sizeof(int32_t)) {
    source.integers.Keep(static_cast<int64_t>(value));
  }
}

// After the call: what the entry wrote to out-parameters is kept like a result.
template <typename T>
void AfterCall(const Drawn<T>& drawn, ArgumentSource& source) {
  if constexpr (KindOfParameter<T>() == ParameterKind::kOut) {
    for (std::size_t i = 0; i < drawn.elements; ++i)
      Keep(drawn.value[i], source);
  }
}
