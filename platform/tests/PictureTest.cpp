// Pictures from 'PICT' resources: the frame read from their head, drawing a marker scaled to the
// destination and logging the resource, and nothing for data too short to hold a frame.
#include <cstdint>
#include <string>
#include <vector>

#include <mac/MacMemory.h>
#include <mac/Resources.h>
#include <sim/Resources.h>
#include <sim/Snapshot.h>

#include "RasterFixture.h"

namespace {

using raster_test::MakeRect;
using raster_test::RasterTest;
using raster_test::Rows;

constexpr ResType kPICT = FourCC("PICT");

TEST_F(RasterTest, ResourcePicturesDrawTheirFrameScaledToTheDestination) {
  const Rect kFrame{0, 0, 40, 80};
  sim::AddResourceFile("plug-in").Add(kPICT, 128, sim::PictureResource(kFrame, 20));
  PicHandle picture = GetPicture(128);
  ASSERT_NE(picture, nullptr);
  Rect frame{};
  EXPECT_EQ(QDGetPictureBounds(picture, &frame), &frame);
  EXPECT_TRUE(EqualRect(&frame, &kFrame));

  // Logging starts after the bounds were read, so the log compared below holds the two DrawPicture
  // calls.
  sim::SetOpLog(true);
  // MakeRect takes left, top, right, bottom, while a Rect lists top, left, bottom, right. The log
  // therefore prints this one as (1, 1, 5, 7), and the marker fills columns 1 to 6 of rows 1 to 4.
  const Rect destination = MakeRect(1, 1, 7, 5);
  DrawPicture(picture, &destination);
  EXPECT_EQ(Art(), (Rows{
                       "........",
                       ".######.",
                       ".#.##.#.",
                       ".#...##.",
                       ".######.",
                       "........",
                   }));
  // A detached picture still tells which resource it came from.
  DetachResource(reinterpret_cast<Handle>(picture));
  // An empty destination is still logged, unlike a picture without a frame.
  const Rect empty{3, 3, 3, 3};
  DrawPicture(picture, &empty);
  EXPECT_EQ(sim::OpLog(),
            (std::vector<std::string>{
                "DrawPicture GWorld 1 PICT 128 frame (0, 0, 40, 80) into (1, 1, 5, 7)",
                "DrawPicture GWorld 1 PICT 128 frame (0, 0, 40, 80) into (3, 3, 3, 3)"}));
  // Once detached, the handle no longer belongs to the resource file, so the test has to free it.
  KillPicture(picture);
}

TEST_F(RasterTest, PicturesWithoutAFrameDrawNothing) {
  std::vector<uint8_t> nineBytes = sim::PictureResource({0, 0, 8, 8});
  // The head is a 2-byte size and an 8-byte frame, 10 bytes in all, so 9 is the longest data that
  // still lacks a complete frame.
  nineBytes.resize(9);
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {{"empty", {}}, {"9 bytes", nineBytes}};
  sim::ResourceFileBuilder file = sim::AddResourceFile("plug-in");
  sim::SetOpLog(true);
  const Rect destination = MakeRect(0, 0, 8, 6);
  SInt16 id = 200;
  for (const auto& c : cases) {
    file.Add(kPICT, id, c.bytes);
    PicHandle picture = GetPicture(id++);
    ASSERT_NE(picture, nullptr) << c.name;
    Rect frame{1, 1, 1, 1};
    QDGetPictureBounds(picture, &frame);
    EXPECT_TRUE(EmptyRect(&frame)) << c.name;
    DrawPicture(picture, &destination);
  }
  // An ID that was not added gives null, whereas the empty resource above still gave a handle.
  EXPECT_EQ(GetPicture(300), nullptr);
  EXPECT_TRUE(sim::OpLog().empty());
  EXPECT_EQ(Art()[0], "........");
}

}  // namespace
