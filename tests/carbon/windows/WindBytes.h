// 'WIND' resource bytes for the window tests, with the bounds and centred bounds they give.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <kx/kx_abi.h>
#include <mac/MacTypes.h>

inline constexpr ResType kWIND = kx::FourCC("WIND");
inline constexpr Rect kStored{40, 40, 140, 240};
// The main screen without the menu bar is (22, 0, 900, 1440): a 200 by 100 window centred in it.
inline constexpr Rect kCentred{411, 620, 511, 820};

inline void PutU16(std::vector<uint8_t>& bytes, uint16_t value) {
  bytes.push_back(static_cast<uint8_t>(value >> 8));
  bytes.push_back(static_cast<uint8_t>(value));
}

// Bounds, procID 0 (a document), visible false, close box true, the refCon, the title, the code.
inline std::vector<uint8_t> WindBytes(uint16_t code, const std::string& title = "Hi",
                                      uint32_t refCon = 0x01020304) {
  std::vector<uint8_t> bytes;
  for (int16_t edge : {kStored.top, kStored.left, kStored.bottom, kStored.right}) {
    PutU16(bytes, static_cast<uint16_t>(edge));
  }
  PutU16(bytes, 0);
  bytes.insert(bytes.end(), {0, 0, 1, 0});
  PutU16(bytes, static_cast<uint16_t>(refCon >> 16));
  PutU16(bytes, static_cast<uint16_t>(refCon));
  bytes.push_back(static_cast<uint8_t>(title.size()));
  bytes.insert(bytes.end(), title.begin(), title.end());
  if (bytes.size() % 2 != 0) bytes.push_back(0);
  PutU16(bytes, code);
  return bytes;
}
