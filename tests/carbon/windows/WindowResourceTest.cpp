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
#include "tests/carbon/windows/WindBytes.h"

namespace {

constexpr int16_t kID = 128;

class WindowResourceTest : public LayerFixture {
 protected:
  // Stores the bytes under the same id on each call, so a loop relies on the newest bytes being
  // the ones read. A refCon of 0 leaves the choice to the resource.
  WindowRef FromResource(const std::vector<uint8_t>& bytes, uintptr_t refCon = 0) {
    host().ResourceFile(client()).Add(kWIND, kID, bytes);
    return NewPlatformWindowFromResource(client(), kDocumentWindowKind, kID, refCon);
  }
};

TEST_F(WindowResourceTest, PositioningCodesCentreOrKeepTheBounds) {
  // The free height is 878 - 100 = 778, half of it 389, so the centred top is 22 + 389 = 411; the
  // left is (1440 - 200) / 2 = 620. Code 0x380A keeps the stored bounds just as 0 does, so a
  // nonzero code alone does not centre.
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
  // The structure includes the window's frame, so the area is asked for rather than taken from the
  // content rectangle above.
  GetWindowStructureBounds(front, area);

  const WindowRef window = FromResource(WindBytes(0x700A));
  ASSERT_NE(window, nullptr);
  const Rect content = ContentOf(window);
  EXPECT_EQ(content.bottom - content.top, 100);
  EXPECT_EQ(content.right - content.left, 200);
  EXPECT_EQ(content.left - area.left, area.right - content.right);
  // An odd amount of free height cannot be halved evenly, so the margins above and below may
  // differ by one.
  EXPECT_LE(std::abs((content.top - area.top) - (area.bottom - content.bottom)), 1);
}

TEST_F(WindowResourceTest, TheRefConComesFromTheResourceUnlessGiven) {
  // The top bit is set: a value widened as a signed 32-bit number would come back with its upper
  // half filled with ones.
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
  // Six bytes past the code let the loop also try data that is longer than needed.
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
    // The code occupies bytes 22 and 23, so it can be read only from a length of 24 on; shorter
    // data counts as having no code.
    EXPECT_EQ(ContentOf(window), length < 24 ? kStored : kCentred);
    // Byte 18 holds the title's length and the characters follow: 19 bytes still give an empty
    // title, 20 give "H", and 21 or more give "Hi".
    EXPECT_EQ(TitleLength(window), length < 20 ? 0 : length == 20 ? 1 : 2);
    DisposeWindow(window);
  }
}

TEST_F(WindowResourceTest, ATitleLongerThanItsBytesIsCut) {
  std::vector<uint8_t> bytes = WindBytes(0, "");
  // Keeps the fixed part alone, then adds a length byte claiming 255 characters with five behind
  // it. The title ends with the data, and no code is left to move the window.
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
  // The resource itself is sound; its procID 0 is what the modal kind refuses.
  host().ResourceFile(client()).Add(kWIND, kID, WindBytes(0));
  EXPECT_EQ(NewPlatformWindowFromResource(client(), kModalWindowKind, kID, 0), nullptr);
}

}  // namespace
