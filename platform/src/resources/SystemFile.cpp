// The system file every world starts with: the keyboard layout, the standard cursors and the
// international settings.
#include <array>
#include <string_view>

#include "resources/ResourceFormats.h"
#include "resources/ResourceState.h"
#include "script/KeyboardLayout.h"

namespace resources {

namespace {

// A cursor drawn as 16 text rows of 16 characters, top row first. The hot spot is a row and a
// column counted from 0 at the top left.
struct CursorArt {
  SInt16 id;
  std::array<std::string_view, 16> rows;  // '#' is a set pixel
  int16_t hotSpotV;
  int16_t hotSpotH;
};

// 1 I-beam, 2 cross, 3 plus, 4 watch; the mask is the image.
constexpr CursorArt kCursors[] = {
    {1,
     {"..##.##.........", "....#...........", "....#...........", "....#...........",
      "....#...........", "....#...........", "....#...........", "...###..........",
      "....#...........", "....#...........", "....#...........", "....#...........",
      "....#...........", "....#...........", "....#...........", "..##.##........."},
     8,
     4},
    {2,
     {".......#........", ".......#........", ".......#........", ".......#........",
      ".......#........", ".......#........", ".......#........", "################",
      ".......#........", ".......#........", ".......#........", ".......#........",
      ".......#........", ".......#........", ".......#........", ".......#........"},
     7,
     7},
    {3,
     {"................", "................", "......###.......", "......###.......",
      "......###.......", "......###.......", "..###########...", "..###########...",
      "..###########...", "......###.......", "......###.......", "......###.......",
      "......###.......", "................", "................", "................"},
     7,
     8},
    {4,
     {"....########....", "....########....", "...##########...", "..##........##..",
      ".##....#.....##.", ".#.....#......#.", "##.....#......##", "##.....####...##",
      "##............##", ".#............#.", ".##..........##.", "..##........##..",
      "...##########...", "....########....", "....########....", "................"},
     7,
     7},
};

// Turns the drawing into the bit rows that WriteCursor takes.
CursorImage ImageOf(const CursorArt& art) {
  CursorImage image;
  for (std::size_t row = 0; row < art.rows.size(); ++row) {
    uint16_t bits = 0;
    // Each character shifts the earlier ones left, so the first ends up in the most significant
    // bit. The row "..##.##........." sets bits 13, 12, 10 and 9, which is 0x3600.
    for (const char pixel : art.rows[row])
      bits = static_cast<uint16_t>((bits << 1) | (pixel == '#'));
    image.data[row] = bits;
    // With the mask equal to the image, set pixels draw black and clear ones let the screen show
    // through.
    image.mask[row] = bits;
  }
  image.hotSpotV = art.hotSpotV;
  image.hotSpotH = art.hotSpotH;
  return image;
}

}  // namespace

ResourceState::ResourceState() {
  // The entries go straight into this object's own map, because PutResource would work on the
  // world's state instead of the object being built.
  ResourceFile& system = files[kSystemResFile];
  system.name = "System";
  // Only bytes are stored here; a handle is made when a lookup first wants one.
  system.resources[{FourCC("KCHR"), 0}].bytes = keyboard::Write(keyboard::USKeys());
  for (const CursorArt& cursor : kCursors) {
    system.resources[{FourCC("CURS"), cursor.id}].bytes = WriteCursor(ImageOf(cursor));
  }
  system.resources[{FourCC("itl0"), 0}].bytes = WriteItl0('.', ',');
  // The current file is the system file from the start, so it must be in the chain for a search to
  // begin.
  chain.push_back(kSystemResFile);
}

}  // namespace resources
