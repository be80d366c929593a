/*
 * Draws the arrow and flyout button pictures the theme names and adds the missing ones to the
 * plug-in's resource file when a context starts. Each table row joins a name to a Kind, for shape,
 * size and tint, and to a Look, for the base colour; Picture turns the two into a PNG. The rows
 * carry no IDs: an ID follows from a row's position, so the table's order is part of what the
 * resource file depends on.
 */
#include "carbon/drawing/PopupArrowPictures.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <kx/kx_abi.h>

#include "carbon/drawing/OwnPictureResources.h"
#include "carbon/drawing/OwnResourceFile.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"

namespace {

constexpr uint32_t kClear = 0x00000000;
// The 28 table rows take the IDs from here on, 16300 to 16327.
constexpr int16_t kFirstID = 16300;

enum class Shape : uint8_t { kRightArrow, kDownArrow, kRound };

struct Kind {
  Shape shape;
  uint32_t width;
  uint32_t height;
  // Added to the red channel, so each kind has colours of its own.
  uint32_t tint;
};

constexpr Kind kShortRight{Shape::kRightArrow, 15, 17, 0x00};
constexpr Kind kTallRight{Shape::kRightArrow, 20, 15, 0x20};
constexpr Kind kShortDown{Shape::kDownArrow, 15, 17, 0x40};
constexpr Kind kTallDown{Shape::kDownArrow, 15, 20, 0x60};
constexpr Kind kFlyout{Shape::kRound, 15, 15, 0x80};

// Theme and state: blue or graphite, normal or pressed, and the disabled look of both.
enum class Look : uint8_t { kBlue, kBluePressed, kGraphite, kGraphitePressed, kDisabled, kPressed };

uint32_t ColourOf(const Kind& kind, Look look) {
  uint32_t rgb = 0;
  switch (look) {
    case Look::kBlue:
      rgb = 0x0F6FE0;
      break;
    case Look::kBluePressed:
      rgb = 0x0A3C9A;
      break;
    case Look::kGraphite:
      rgb = 0x0E8C9A;
      break;
    case Look::kGraphitePressed:
      rgb = 0x0C555F;
      break;
    case Look::kDisabled:
      rgb = 0x0CBCBC;
      break;
    case Look::kPressed:
      rgb = 0x0C6C6C;
      break;
  }
  // The base colours have at most 0x0F in red, so tints up to 0xF0 cannot carry into alpha. kBlue
  // with tint 0x20 gives 0xFF2F6FE0.
  return 0xFF000000u | (rgb + (kind.tint << 16));
}

bool Inside(Shape shape, int32_t x, int32_t y, int32_t width, int32_t height) {
  // Halves round down: 15 gives 7, the exact middle pixel, while 20 gives 10, just right of the
  // true middle.
  const int32_t cx = width / 2;
  const int32_t cy = height / 2;
  switch (shape) {
    case Shape::kRightArrow:  // a triangle pointing right, 7 wide
      // In a 15 x 17 picture column 4 covers rows 2 to 14, and each column to the right loses one
      // row at both ends until column 10 keeps only row 8.
      return x >= cx - 3 && x <= cx + 3 && std::abs(y - cy) <= cx + 3 - x;
    case Shape::kDownArrow:  // a triangle pointing down, 7 high
      // The same triangle turned: at 15 x 17 row 5 covers columns 1 to 13 and row 11 only column
      // 7.
      return y >= cy - 3 && y <= cy + 3 && std::abs(x - cx) <= cy + 3 - y;
    case Shape::kRound:
      // Squares are compared, so no root is needed. At 15 x 15 the radius is 7 and the circle
      // touches each side in one pixel.
      return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= cx * cx;
  }
  return false;
}

// The shape gets one flat opaque colour and the rest stays clear; edges are not smoothed.
std::vector<uint8_t> Picture(const Kind& kind, Look look) {
  const uint32_t colour = ColourOf(kind, look);
  std::vector<uint32_t> pixels(std::size_t{kind.width} * kind.height);
  for (uint32_t y = 0; y < kind.height; ++y)
    for (uint32_t x = 0; x < kind.width; ++x)
      pixels[std::size_t{y} * kind.width + x] =
          Inside(kind.shape, static_cast<int32_t>(x), static_cast<int32_t>(y),
                 static_cast<int32_t>(kind.width), static_cast<int32_t>(kind.height))
              ? colour
              : kClear;
  return EncodeOwnPNG(kind.width, kind.height, pixels);
}

struct ArrowPicture {
  const char* name;
  // A reference, so it must name a constant that lives as long as the table, such as the kinds
  // above, and not a temporary.
  const Kind& kind;
  Look look;
};

// Every name exactly as the theme spells it; names that differ only in case are one picture.
const ArrowPicture kArrowPictures[] = {
    {"15x17PopUpArrowLf_aqua_N.png", kShortRight, Look::kBlue},
    {"15x17PopUpArrowLf_Aqua_N.png", kShortRight, Look::kBlue},
    {"15x17PopUpArrowLf_aqua_D.png", kShortRight, Look::kBluePressed},
    {"15x17PopUpArrowLf_graph_N.png", kShortRight, Look::kGraphite},
    {"15x17PopUpArrowLf_graph_D.png", kShortRight, Look::kGraphitePressed},
    {"15x17PopUpArrowLf_X.png", kShortRight, Look::kDisabled},
    {"20x15ArrowRight_Aqua_N.png", kTallRight, Look::kBlue},
    {"20x15ArrowRight_Aqua_D.png", kTallRight, Look::kBluePressed},
    {"20x15ArrowRight_graph_N.png", kTallRight, Look::kGraphite},
    {"20x15ArrowRight_graph_D.png", kTallRight, Look::kGraphitePressed},
    {"20x15ArrowRight_X.png", kTallRight, Look::kDisabled},
    {"20x15arrowright_aqua_N.png", kTallRight, Look::kBlue},
    {"20x15arrowright_aqua_D.png", kTallRight, Look::kBluePressed},
    {"20x15arrowright_graph_N.png", kTallRight, Look::kGraphite},
    {"20x15arrowright_graph_D.png", kTallRight, Look::kGraphitePressed},
    {"20x15arrowright_X.png", kTallRight, Look::kDisabled},
    {"15x17PopUpArrowDn_aqua_N.png", kShortDown, Look::kBlue},
    {"15x17PopUpArrowDn_aqua_D.png", kShortDown, Look::kBluePressed},
    {"15x17PopUpArrowDn_graph_N.png", kShortDown, Look::kGraphite},
    {"15x17PopUpArrowDn_graph_D.png", kShortDown, Look::kGraphitePressed},
    {"15x17PopUpArrowDn_X.png", kShortDown, Look::kDisabled},
    {"15x20PopUp_Aqua_N.png", kTallDown, Look::kBlue},
    {"15x20PopUp_Aqua_D.png", kTallDown, Look::kBluePressed},
    {"15x20PopUp_graph_N.png", kTallDown, Look::kGraphite},
    {"15x20PopUp_graph_D.png", kTallDown, Look::kGraphitePressed},
    {"15x20PopUp_X.png", kTallDown, Look::kDisabled},
    {"FlyoutBtn_N.png", kFlyout, Look::kBlue},
    {"FlyoutBtn_D.png", kFlyout, Look::kPressed},
};

class PopupArrowPicturesListener final : public ZEKContextListener {
 public:
  PopupArrowPicturesListener() : ZEKContextListener(Rank::Platform) {}

  KXErr OnContextStart(ZEKContext& context) override {
    // The scope has to come first, because both the check and the adding work on the current
    // resource file.
    const PluginResourceScope ownResources(context.GetPluginRef());
    AddMissingPopupArrowPictures();
    return 0;
  }
};

PopupArrowPicturesListener gPopupArrowPicturesListener;

}  // namespace

void AddMissingPopupArrowPictures() {
  const ResType png = kx::FourCC("PNGI");
  int16_t id = kFirstID;
  for (const ArrowPicture& picture : kArrowPictures) {
    // New rows belong at the end of the table. One put in the middle would take an ID that a
    // filled file already holds and be skipped, while the last row would move to a new ID and be
    // added a second time.
    if (!IsInCurrentFile(png, id)) {
      // Drawing and packing happen only for a missing ID, so a complete file costs just the
      // checks.
      AddResourceBytes(png, id, Picture(picture.kind, picture.look), picture.name);
    }
    // The ID advances for pictures already present too, which keeps it tied to the row.
    ++id;
  }
}
