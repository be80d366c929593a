// The theme images the context names at start-up, by system version and theme variant.
#include <string>

#include <gtest/gtest.h>

#include <sim/sim.h>

#include "tests/frame/ZEKContextFixture.h"

namespace {

// Starts the context under a chosen appearance and system version and reads its images by index.
class ZEKContextThemeTest : public ZEKContextFixture {
 protected:
  // The appearance goes in with the new world and the version is set after the restart. Both must
  // be in place before Start, because the images are named during start-up. Each call restarts, so
  // a context reference from an earlier call should not be used afterwards.
  ZEKContext& StartIn(sim::Appearance appearance, int32_t systemVersion) {
    sim::WorldConfig world;
    world.appearance = appearance;
    Restart(world);
    sim::SetSystemVersion(systemVersion);
    return Start();
  }
  // Dereferences without a check, so the index must lie from 0 to kCount - 1; Get returns null
  // outside that range.
  static const ZEKPictureName& Image(const ZEKContext& context, int32_t index) {
    return *context.GetThemeImages().Get(index);
  }
};

// The expected file name of one image under each variant. Equal names mean that the image does not
// follow the variant, as with the dial at index 0.
struct NamedImage {
  int32_t index;
  const char* blue;
  const char* graphite;
};

// Capitals as the files are called: "Aqua" for the popup and the first arrow-right set, "aqua"
// elsewhere, and the second popup-arrow-left set starts with "Aqua" only in its normal image.
constexpr NamedImage kNamedImages[] = {
    {0, "Dial_N.png", "Dial_N.png"},
    {1, "17x15SpinnerUp_aqua_N.png", "17x15SpinnerUp_graph_N.png"},
    {4, "17x15SpinnerDn_aqua_D.png", "17x15SpinnerDn_graph_D.png"},
    {5, "17x15SpinnerUp_X.png", "17x15SpinnerUp_X.png"},
    {7, "15x17PopUpArrowLf_aqua_N.png", "15x17PopUpArrowLf_graph_N.png"},
    {13, "20x15SpinnerDn_aqua_D.png", "20x15SpinnerDn_graph_D.png"},
    {16, "15x20PopUp_Aqua_N.png", "15x20PopUp_graph_N.png"},
    {19, "20x15ArrowRight_Aqua_N.png", "20x15ArrowRight_graph_N.png"},
    {22, "15x17PopUpArrowDn_aqua_D.png", "15x17PopUpArrowDn_graph_D.png"},
    {23, "15x17PopUpArrowDn_aqua_N.png", "15x17PopUpArrowDn_graph_N.png"},
    {26, "FlyoutBtn_D.png", "FlyoutBtn_D.png"},
    {27, "15x17PopUpArrowLf_Aqua_N.png", "15x17PopUpArrowLf_graph_N.png"},
    {28, "15x17PopUpArrowLf_aqua_D.png", "15x17PopUpArrowLf_graph_D.png"},
    {30, "15x17PopUpArrowDn_aqua_N.png", "15x17PopUpArrowDn_graph_N.png"},
    {32, "15x17PopUpArrowDn_X.png", "15x17PopUpArrowDn_X.png"},
    {33, "20x15arrowright_aqua_N.png", "20x15arrowright_graph_N.png"},
    {37, "15x20PopUp_Aqua_D.png", "15x20PopUp_graph_D.png"},
    {38, "15x20PopUp_X.png", "15x20PopUp_X.png"},
    {40, "slider_aqua_N.png", "slider_graph_N.png"},
};

TEST_F(ZEKContextThemeTest, NamesAreExactForBothVariants) {
  for (const sim::Appearance appearance : {sim::Appearance::Blue, sim::Appearance::Graphite}) {
    const bool blue = appearance == sim::Appearance::Blue;
    SCOPED_TRACE(blue ? "blue" : "graphite");
    const ZEKContext& context = StartIn(appearance, 0x1010);
    EXPECT_EQ(context.GetThemeImages().Variant(),
              blue ? ZEKThemeVariant::kBlue : ZEKThemeVariant::kGraphite);
    for (const NamedImage& image : kNamedImages) {
      EXPECT_STREQ(Image(context, image.index).GetName(), blue ? image.blue : image.graphite)
          << image.index;
      // An image is given either by file name or by resource ID, so the named ones must carry ID
      // 0.
      EXPECT_EQ(Image(context, image.index).GetID(), 0) << image.index;
    }
  }
}

TEST_F(ZEKContextThemeTest, TwentyFiveNamesFollowTheVariantAndEveryImageIsSet) {
  const ZEKContext& blue = StartIn(sim::Appearance::Blue, 0x1020);
  // The names are copied into strings because the second StartIn restarts, and the blue context is
  // not there to compare with afterwards.
  std::vector<std::string> blueNames;
  for (int32_t index = 0; index < ZEKThemeImages::kCount; ++index)
    blueNames.push_back(Image(blue, index).GetName());
  const ZEKContext& graphite = StartIn(sim::Appearance::Graphite, 0x1020);
  int changed = 0;
  for (int32_t index = 0; index < ZEKThemeImages::kCount; ++index) {
    const ZEKPictureName& image = Image(graphite, index);
    // Either a resource ID or a name is enough. An image with neither was never set.
    EXPECT_TRUE(image.GetID() != 0 || image.GetName()[0] != '\0') << index;
    // Adds 1 for each index whose name differs between the variants; an image with the same name
    // in both adds nothing.
    changed += blueNames[index] != image.GetName();
  }
  EXPECT_EQ(changed, 25);
  // kCount is the first index past the end and -1 the last one before the start, so these two
  // check both bounds.
  EXPECT_EQ(graphite.GetThemeImages().Get(ZEKThemeImages::kCount), nullptr);
  EXPECT_EQ(graphite.GetThemeImages().Get(-1), nullptr);
}

TEST_F(ZEKContextThemeTest, ResourceImagesTakeTheirIDsBySystemVersion) {
  struct Case {
    int32_t systemVersion;
    int32_t ids[4];  // indexes 39 to 42
    bool named;      // every other image has a name
  };
  // Index 40 changes its kind: at 0x0900 it is resource -16000, and from 0x1000 on its ID is 0 and
  // it has the slider's file name. The other three stay resources, but their IDs change, for
  // example from -16094 to -16096 at index 41.
  const Case cases[] = {
      {0x0900, {-16100, -16000, -16094, -16095}, false},
      {0x1000, {-16110, 0, -16096, -16097}, true},
      {0x1020, {-16110, 0, -16096, -16097}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemVersion);
    const ZEKContext& context = StartIn(sim::Appearance::Blue, c.systemVersion);
    for (int32_t i = 0; i < 4; ++i)
      EXPECT_EQ(Image(context, 39 + i).GetID(), c.ids[i]) << 39 + i;
    // A sample of the images that have file names from 0x1000 on. At 0x0900 their names must be
    // empty.
    for (const int32_t index : {0, 16, 18, 27, 40})
      EXPECT_EQ(Image(context, index).GetName()[0] != '\0', c.named) << index;
    // The variant matters only to file names, so it stays unknown on the system version that uses
    // none.
    EXPECT_EQ(context.GetThemeImages().Variant() != ZEKThemeVariant::kUnknown, c.named);
  }
}

// Before 10.1 the variant is the theme's variant name; from 10.1 on its identifier.
TEST_F(ZEKContextThemeTest, TheVariantIsReadTheWayTheSystemVersionTellsIt) {
  // The two versions lie on either side of the change, so both ways of reading the variant must
  // give the same answer for the same appearance.
  for (const int32_t version : {0x1000, 0x1010}) {
    SCOPED_TRACE(version);
    EXPECT_EQ(StartIn(sim::Appearance::Graphite, version).GetThemeImages().Variant(),
              ZEKThemeVariant::kGraphite);
    EXPECT_EQ(StartIn(sim::Appearance::Blue, version).GetThemeImages().Variant(),
              ZEKThemeVariant::kBlue);
  }
  // When the system can't tell its appearance, the variant falls back to graphite and not to
  // unknown.
  EXPECT_EQ(StartIn(sim::Appearance::Unavailable, 0x1010).GetThemeImages().Variant(),
            ZEKThemeVariant::kGraphite);
}

}  // namespace
