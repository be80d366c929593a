// Windows from 'WIND' resources: the positioning codes and data cut at every length.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <kx/kx_abi.h>
#include <mac/CoreFoundation.h>

#include "carbon/windows/ScreenBounds.h"
#include "tests/carbon/windows/LayerFixture.h"

namespace {

constexpr ResType kWIND = kx::FourCC("WIND");
constexpr int16_t kID = 128;
constexpr Rect kStored{40, 40, 140, 240};
// The main screen without the menu bar is (22, 0, 900, 1440): a 200 by 100 window centred in it.
constexpr Rect kCentred{411, 620, 511, 820};

void PutU16(std::vector<uint8_t>& bytes, uint16_t value) {
  bytes.push_back(static_cast<uint8_t>(value >> 8));
  bytes.push_back(static_cast<uint8_t>(value));
}

// Bounds, procID 0 (a document), visible false, close box true, the refCon, the title, the code.
std::vector<uint8_t> WindBytes(uint16_t code, const std::string& title = "Hi",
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

class WindowResourceTest : public LayerFixture {
 protected:
  WindowRef FromResource(const std::vector<uint8_t>& bytes, uintptr_t refCon = 0) {
    host().ResourceFile(client()).Add(kWIND, kID, bytes);
    return NewPlatformWindowFromResource(client(), kDocumentWindowKind, kID, refCon);
  }
  static CFIndex TitleLength(WindowRef window) {
    CFStringRef title = nullptr;
    if (CopyWindowTitleAsCFString(window, &title) != noErr || title == nullptr) return -1;
    const CFIndex length = CFStringGetLength(title);
    CFRelease(title);
    return length;
  }
};

TEST_F(WindowResourceTest, PositioningCodesCentreOrKeepTheBounds) {
  const struct {
    uint16_t code;
    Rect content;
  } cases[] = {
      {0x280A, kCentred}, {0x300A, kCentred}, {0x380A, kStored},
      {0x680A, kCentred}, {0xB00A, kCentred}, {0, kStored},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const WindowRef window = FromResource(WindBytes(c.code));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ContentOf(window), c.content);
    EXPECT_EQ(TitleLength(window), 2);
    DisposeWindow(window);
  }
}

// Centred in the front window's structure: the same size, inside it, as far from either side.
TEST_F(WindowResourceTest, CentringOnTheFrontWindowStaysInsideIt) {
  const WindowRef front = NewWindow(kDocumentWindowKind, 0, Rect{200, 300, 600, 900});
  ShowWindowLayered(front);
  Rect area{};
  GetWindowStructureBounds(front, area);

  const WindowRef window = FromResource(WindBytes(0x700A));
  ASSERT_NE(window, nullptr);
  const Rect content = ContentOf(window);
  EXPECT_EQ(content.bottom - content.top, 100);
  EXPECT_EQ(content.right - content.left, 200);
  EXPECT_EQ(content.left - area.left, area.right - content.right);
  EXPECT_LE(std::abs((content.top - area.top) - (area.bottom - content.bottom)), 1);
}

TEST_F(WindowResourceTest, TheRefConComesFromTheResourceUnlessGiven) {
  const WindowRef own = FromResource(WindBytes(0, "Hi", 0xFEDCBA98));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(GetWRefCon(own)), uintptr_t{0xFEDCBA98});
  const WindowRef given = FromResource(WindBytes(0), 77);
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(GetWRefCon(given)), 77u);
}

// The full resource is 24 bytes: the fixed 18, the title "Hi" and a fill byte, the code.
TEST_F(WindowResourceTest, CutDataGivesNoWindowOrTheStoredBounds) {
  std::vector<uint8_t> full = WindBytes(0x280A);
  ASSERT_EQ(full.size(), 24u);
  full.resize(30, 0);
  for (size_t length = 0; length <= full.size(); ++length) {
    SCOPED_TRACE(length);
    const WindowRef window =
        FromResource(std::vector<uint8_t>(full.begin(), full.begin() + length));
    if (length < 18) {
      EXPECT_EQ(window, nullptr);
      continue;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ContentOf(window), length < 24 ? kStored : kCentred);
    EXPECT_EQ(TitleLength(window), length < 20 ? 0 : length == 20 ? 1 : 2);
    DisposeWindow(window);
  }
}

TEST_F(WindowResourceTest, ATitleLongerThanItsBytesIsCut) {
  std::vector<uint8_t> bytes = WindBytes(0, "");
  bytes.resize(18);
  bytes.push_back(255);
  bytes.insert(bytes.end(), {'a', 'b', 'c', 'd', 'e'});
  const WindowRef window = FromResource(bytes);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ContentOf(window), kStored);
  EXPECT_EQ(TitleLength(window), 5);
}

// A missing resource, and a procID the kind has no class for.
TEST_F(WindowResourceTest, AMissingResourceOrARefusedWindowGivesNoWindow) {
  EXPECT_EQ(NewPlatformWindowFromResource(client(), kDocumentWindowKind, 999, 0), nullptr);
  host().ResourceFile(client()).Add(kWIND, kID, WindBytes(0));
  EXPECT_EQ(NewPlatformWindowFromResource(client(), kModalWindowKind, kID, 0), nullptr);
}

}  // namespace
