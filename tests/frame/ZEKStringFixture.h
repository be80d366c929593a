// A fresh platform world with a string environment: the system script, the context's options and
// the host's Unicode converters (or no Unicode suite).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <encodings/Encodings.h>
#include <gtest/gtest.h>
#include <kxhost/UnicodeConverters.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "frame/KXErrException.h"
#include "frame/ZEKString.h"
#include "frame/ZEKStringEnvironment.h"

class ZEKStringFixture : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    UseSuite(true);
  }
  void TearDown() override {
    ZEKStringEnvironment::Detach();
    SimTest::TearDown();
  }

  void Enter(ScriptCode systemScript, uint32_t options, bool withSuite) {
    sim::WorldConfig config;
    config.systemScript = systemScript;
    sim::Reset(config);
    options_ = options;
    UseSuite(withSuite);
  }
  void UseSuite(bool withSuite) {
    ZEKStringEnvironment::Attach(withSuite ? converters_.Table() : nullptr, &options_);
    converters_.ResetCounts();
  }

  kxhost::UnicodeConverters converters_;
  uint32_t options_ = 0;
};

// The UTF-16 text that 8-bit text in a script stands for.
inline std::u16string Decoded(std::string_view bytes, int16_t script) {
  return encodings::Decode(bytes, script).text;
}

inline ZEKString Narrow(std::string_view bytes, int16_t script) {
  return ZEKString(std::string(bytes).c_str(), script);
}
inline ZEKString Wide(std::string_view bytes, int16_t script) {
  return ZEKString(Decoded(bytes, script).c_str());
}

inline std::string NarrowText(const ZEKString& s) {
  return std::string(s.NarrowData(), s.NarrowLength());
}
inline std::u16string UnicodeText(const ZEKString& s) {
  return std::u16string(s.UnicodeData(), s.UnicodeLength());
}

// Runs a copy-out into a guarded buffer of n units, checks that nothing past n was written and
// that the result is terminated, and returns the text written.
template <typename Unit, typename CopyOut>
std::basic_string<Unit> CopiedOut(int32_t n, CopyOut copyOut) {
  constexpr Unit kGuard = 0x5A;
  const std::size_t size = n > 0 ? static_cast<std::size_t>(n) : 0;
  std::vector<Unit> buffer(size + 8, kGuard);
  copyOut(buffer.data(), n);
  for (std::size_t i = size; i < buffer.size(); ++i) {
    EXPECT_EQ(buffer[i], kGuard) << "written past n = " << n << " at " << i;
  }
  if (size == 0) return {};
  EXPECT_EQ(buffer[size - 1], 0) << "not terminated, n = " << n;
  return std::basic_string<Unit>(buffer.data());
}

// The code of the KXErrException that the call throws, or 0.
template <typename Call>
KXErr ThrownCode(Call call) {
  try {
    call();
  } catch (const Tessel::KXErrException& e) {
    return e.Code();
  }
  return 0;
}
