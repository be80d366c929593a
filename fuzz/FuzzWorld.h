// What the fuzz targets share: a failed property aborts (libFuzzer's finding), inputs are read
// as a small header and a rest, and the dialog manager runs in-process in the replacement host,
// beside one quiet client, in a world built once and renewed where it keeps things.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <HostWorld.h>
#include <kxhost/Host.h>
#include <kxhost/UnicodeConverters.h>
#include <mac/Script.h>
#include <sim/sim.h>

#include "frame/ZEKContext.h"
#include "frame/ZEKStringEnvironment.h"
#include "frame/ZEKUnitNameTable.h"
#include "suites/PluginEntry.h"

inline void Require(bool condition) {
  if (!condition) std::abort();
}

// For targets of the string layer alone: a platform world of that system script, once, with the
// host's converters serving the strings and no dialog manager.
inline bool ReadyStringWorld(int16_t systemScript) {
  static kxhost::UnicodeConverters converters;
  static uint32_t options = 0;
  static const bool ready = [systemScript] {
    sim::WorldConfig config;
    config.systemScript = systemScript;
    config.keepTombstones = false;
    sim::Reset(config);
    ZEKStringEnvironment::Attach(converters.Table(), &options);
    return true;
  }();
  return ready;
}

// The bytes in a block of exactly their size, so that a read past them is caught.
inline std::unique_ptr<char[]> ExactBlock(const char* data, size_t size) {
  auto block = std::make_unique<char[]>(size);
  if (size > 0) std::memcpy(block.get(), data, size);
  return block;
}

// The bytes as big-endian UTF-16 units; an odd last byte is dropped.
inline std::u16string BigEndianUnits(const std::string& bytes) {
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) << 8 |
                                          static_cast<uint8_t>(bytes[i + 1])));
  }
  return units;
}

// Blocks of the C heap, for tables built once per input: the host keeps every block it handed
// out, so its own would grow with each input.
inline const KXBasicSuite& HeapBlocks() {
  static const KXBasicSuite blocks = [] {
    KXBasicSuite suite{};
    suite.AllocateBlock = [](uint32_t size, void** block) -> KXErr {
      *block = std::calloc(size > 0 ? size : 1, 1);
      return *block != nullptr ? 0 : kx::FourCCErr("hMem");
    };
    suite.FreeBlock = [](void* block) -> KXErr {
      std::free(block);
      return 0;
    };
    suite.ReallocateBlock = [](void* block, uint32_t size, void** newBlock) -> KXErr {
      *newBlock = std::realloc(block, size > 0 ? size : 1);
      return *newBlock != nullptr ? 0 : kx::FourCCErr("hMem");
    };
    return suite;
  }();
  return blocks;
}

// Builds the unit-name table from the dialog manager's lists as they read now, checks it and
// frees it again: names of at most 255 bytes, units codes 0 to 11, longer names first.
inline void RequireUnitNameTable(ZEKContext& context) {
  constexpr int32_t kLastUnits = 11;
  constexpr int32_t kCapacity = 100;
  ZEKUnitName* table = BuildUnitNameTable(context, HeapBlocks());
  Require(table != nullptr);
  int32_t entries = 0;
  for (const ZEKUnitName* entry = table; entry->name != nullptr; ++entry, ++entries) {
    Require(std::strlen(entry->name) == entry->length && entry->length <= 255);
    Require(entry->unit >= 0 && entry->unit <= kLastUnits);
    if (entry != table) Require(std::strcmp(entry[-1].name, entry->name) >= 0);
  }
  Require(entries <= kCapacity);
  FreeUnitNameTable(table, HeapBlocks());
}

// The input front to back: header bytes read as 0 once the input is used up.
class FuzzBytes {
 public:
  FuzzBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t Byte() { return offset_ < size_ ? data_[offset_++] : 0; }
  uint16_t U16() {
    const uint16_t high = Byte();
    return static_cast<uint16_t>(high << 8 | Byte());
  }
  uint32_t U32() {
    const uint32_t high = U16();
    return high << 16 | U16();
  }
  float Float() {
    const uint32_t bits = U32();
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // The next count bytes (fewer at the end).
  std::string Take(size_t count) {
    const size_t taken = count < Remaining() ? count : Remaining();
    std::string bytes(reinterpret_cast<const char*>(data_ + offset_), taken);
    offset_ += taken;
    return bytes;
  }
  std::string Rest() { return Take(Remaining()); }
  size_t Remaining() const { return size_ - offset_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t offset_ = 0;
};

// The started dialog manager. Platform misuse and host violations are the system's faults here,
// so they abort; the shutdown at exit must leave the host in balance.
class FuzzWorld {
 public:
  // configure sees the host before anything starts.
  explicit FuzzWorld(const std::function<void(kxhost::Host&)>& configure = {})
      : world_(
            [](const sim::Misuse& misuse) {
              std::fprintf(stderr, "platform misuse: %s\n", sim::Describe(misuse).c_str());
              std::abort();
            },
            Config()) {
    manager_ = world_.AddDialogManager(&ZEKPluginMain);
    client_ = world_.AddQuiet({"Client", "Client.plugin"});
    if (configure) configure(host());
    // Started once before: every static of the system a shutdown uses is then made before the
    // world, so it is still there when the world shuts down at exit.
    Require(StartManager() == 0);
    Require(RestartManager() == 0);
    Require(host().Startup(client_) == 0);
  }
  ~FuzzWorld() {
    host().Shutdown(client_);
    host().Shutdown(manager_);
    Require(host().Balance().empty());
    CheckHost();
  }
  FuzzWorld(const FuzzWorld&) = delete;
  FuzzWorld& operator=(const FuzzWorld&) = delete;

  kxhost::Host& host() { return world_.host(); }
  KXPluginRef Manager() const { return manager_; }
  KXPluginRef Client() const { return client_; }
  ZEKContext& Context() {
    ZEKContext* context = ZEKContext::Get();
    Require(context != nullptr);
    return *context;
  }

  // The dialog manager shut down and started again, for what it reads only at start-up; answers
  // the start-up's result.
  KXErr RestartManager() {
    host().Shutdown(manager_);
    return StartManager();
  }

  void CheckHost() { Require(host().Violations().empty()); }

 private:
  static sim::WorldConfig Config() {
    sim::WorldConfig config;
    config.systemScript = smJapanese;
    config.keepTombstones = false;
    // Windows are drawn into pixels: a small screen keeps each input quick.
    config.screens = {sim::ScreenConfig{{0, 0, 240, 320}}};
    return config;
  }
  KXErr StartManager() {
    const KXErr result = host().Startup(manager_);
    CheckHost();
    return result;
  }

  HostWorld world_;
  KXPluginRef manager_ = nullptr;
  KXPluginRef client_ = nullptr;
};

// A world made again after so many inputs, so that what a world keeps between inputs (the host's
// records of every message and block, the platform's cursors) stays bounded. The first world is
// made with the holder, so the system's statics it makes outlive it at exit.
template <typename World>
class RenewedWorld {
 public:
  static constexpr int kInputsPerWorld = 16000;

  RenewedWorld() : world_(std::make_unique<World>()) {}

  World& Next() {
    if (++inputs_ > kInputsPerWorld) {
      world_.reset();
      world_ = std::make_unique<World>();
      inputs_ = 1;
    }
    return *world_;
  }

 private:
  // On the heap: GCC's optimiser takes an optional's payload for uninitialised here.
  std::unique_ptr<World> world_;
  int inputs_ = 0;
};

// For LLVMFuzzerInitialize of targets whose world keeps things between inputs: the records and
// caches are reachable, so libFuzzer's search for a leak after every input that kept something
// finds none and only slows the run. -detect_leaks=0 goes before the command line's own flags,
// which may turn it on again; leaks are still looked for at exit.
inline int SkipLeakSearchPerInput(int* argc, char*** argv) {
  static char flag[] = "-detect_leaks=0";
  static std::vector<char*> arguments;
  arguments.assign(*argv, *argv + *argc);
  arguments.insert(arguments.begin() + 1, flag);
  arguments.push_back(nullptr);
  *argc += 1;
  *argv = arguments.data();
  return 0;
}
