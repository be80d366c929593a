/*
 * Fills a fixed array of picture names from one constant table, in two passes that divide the rows
 * between them. SetFixedImages uses the system version to give each row a resource ID, a single
 * name or nothing, while ApplyVariant handles the rows that have a separate graphite name. A row's
 * own fields decide which pass it belongs to, so a new image needs only a table row in its index
 * position and a matching kCount. Get then hands out pointers into the same array.
 */
#include "frame/ZEKThemeImages.h"

namespace {

// Binary-coded decimal, as Gestalt gives system versions: 9.2.2 is 0x0922 and 10.0 is 0x1000, so a
// plain comparison orders them.
constexpr uint32_t kSystem10 = 0x1000;

// A part's image names: blue and graphite, or one name for both (graphite null).
struct ImageNames {
  const char* blue;
  const char* graphite;
};

// An image: its names from 10.0 on, and the resource IDs it has from 10.0 on and before.
struct ImageRow {
  ImageNames names;
  // 0 when the image goes by name from 10.0 on.
  int16_t id;
  // 0 when there is no image before 10.0.
  int16_t classicID;
};

constexpr ImageRow Named(ImageNames names) {
  return {names, 0, 0};
}
constexpr ImageRow Resource(int16_t id, int16_t classicID) {
  return {{nullptr, nullptr}, id, classicID};
}

// Names that two sets of indexes share.
constexpr ImageNames kPopUpN{"15x20PopUp_Aqua_N.png", "15x20PopUp_graph_N.png"};
constexpr ImageNames kPopUpD{"15x20PopUp_Aqua_D.png", "15x20PopUp_graph_D.png"};
constexpr ImageNames kPopUpX{"15x20PopUp_X.png", nullptr};
constexpr ImageNames kPopUpArrowDnN{"15x17PopUpArrowDn_aqua_N.png",
                                    "15x17PopUpArrowDn_graph_N.png"};
constexpr ImageNames kPopUpArrowDnD{"15x17PopUpArrowDn_aqua_D.png",
                                    "15x17PopUpArrowDn_graph_D.png"};
constexpr ImageNames kPopUpArrowDnX{"15x17PopUpArrowDn_X.png", nullptr};
constexpr ImageNames kPopUpArrowLfD{"15x17PopUpArrowLf_aqua_D.png",
                                    "15x17PopUpArrowLf_graph_D.png"};
constexpr ImageNames kPopUpArrowLfX{"15x17PopUpArrowLf_X.png", nullptr};

// By index; every name exactly as the image files are called, capitals included.
constexpr ImageRow kImages[ZEKThemeImages::kCount] = {
    Named({"Dial_N.png", nullptr}),
    Named({"17x15SpinnerUp_aqua_N.png", "17x15SpinnerUp_graph_N.png"}),
    Named({"17x15SpinnerUp_aqua_D.png", "17x15SpinnerUp_graph_D.png"}),
    Named({"17x15SpinnerDn_aqua_N.png", "17x15SpinnerDn_graph_N.png"}),
    Named({"17x15SpinnerDn_aqua_D.png", "17x15SpinnerDn_graph_D.png"}),
    Named({"17x15SpinnerUp_X.png", nullptr}),
    Named({"17x15SpinnerDn_X.png", nullptr}),
    Named({"15x17PopUpArrowLf_aqua_N.png", "15x17PopUpArrowLf_graph_N.png"}),
    Named(kPopUpArrowLfD),
    Named(kPopUpArrowLfX),
    Named({"20x15SpinnerUp_aqua_N.png", "20x15SpinnerUp_graph_N.png"}),  // 10
    Named({"20x15SpinnerUp_aqua_D.png", "20x15SpinnerUp_graph_D.png"}),
    Named({"20x15SpinnerDn_aqua_N.png", "20x15SpinnerDn_graph_N.png"}),
    Named({"20x15SpinnerDn_aqua_D.png", "20x15SpinnerDn_graph_D.png"}),
    Named({"20x15SpinnerUp_X.png", nullptr}),
    Named({"20x15SpinnerDn_X.png", nullptr}),
    Named(kPopUpN),
    Named(kPopUpD),
    Named(kPopUpX),
    Named({"20x15ArrowRight_Aqua_N.png", "20x15ArrowRight_graph_N.png"}),
    Named({"20x15ArrowRight_Aqua_D.png", "20x15ArrowRight_graph_D.png"}),  // 20
    Named({"20x15ArrowRight_X.png", nullptr}),
    Named(kPopUpArrowDnD),
    Named(kPopUpArrowDnN),
    Named(kPopUpArrowDnX),
    Named({"FlyoutBtn_N.png", nullptr}),
    Named({"FlyoutBtn_D.png", nullptr}),
    Named({"15x17PopUpArrowLf_Aqua_N.png", "15x17PopUpArrowLf_graph_N.png"}),
    Named(kPopUpArrowLfD),
    Named(kPopUpArrowLfX),
    Named(kPopUpArrowDnN),  // 30
    Named(kPopUpArrowDnD),
    Named(kPopUpArrowDnX),
    Named({"20x15arrowright_aqua_N.png", "20x15arrowright_graph_N.png"}),
    Named({"20x15arrowright_aqua_D.png", "20x15arrowright_graph_D.png"}),
    Named({"20x15arrowright_X.png", nullptr}),
    Named(kPopUpN),
    Named(kPopUpD),
    Named(kPopUpX),
    Resource(-16110, -16100),                                  // size box
    {{"slider_aqua_N.png", "slider_graph_N.png"}, 0, -16000},  // 40
    Resource(-16096, -16094),                                  // expanded entry
    Resource(-16097, -16095),                                  // collapsed entry
};

// Also false for rows made by Resource, whose names are both null, so callers must test the ID
// before using the blue name.
bool FollowsVariant(const ImageRow& row) {
  return row.names.graphite != nullptr;
}

}  // namespace

void ZEKThemeImages::SetFixedImages(uint32_t systemVersion) {
  const bool modern = systemVersion >= kSystem10;
  for (int32_t index = 0; index < kCount; ++index) {
    const ImageRow& row = kImages[index];
    if (!modern) {
      // Rows without an earlier ID keep what they held. The slider, index 40, gets -16000 here
      // although it also has variant names.
      if (row.classicID != 0) images_[index].SetIDAndName(row.classicID, nullptr);
    } else if (row.id != 0) {
      images_[index].SetIDAndName(row.id, nullptr);
    } else if (!FollowsVariant(row)) {
      // From 10.0 on the slider has ID 0 and two names, so it reaches neither branch and stays
      // unset until ApplyVariant runs.
      images_[index].SetIDAndName(0, row.names.blue);
    }
  }
}

bool ZEKThemeImages::ApplyVariant(ZEKThemeVariant variant) {
  // The variant starts as kUnknown, so the first call with blue or graphite does the work.
  if (variant == variant_) return false;
  for (int32_t index = 0; index < kCount; ++index) {
    const ImageRow& row = kImages[index];
    if (!FollowsVariant(row)) continue;
    // The system version is not consulted here: this replaces the slider's -16000 with a name on
    // any system.
    images_[index].SetIDAndName(
        0, variant == ZEKThemeVariant::kBlue ? row.names.blue : row.names.graphite);
  }
  variant_ = variant;
  return true;
}

const ZEKPictureName* ZEKThemeImages::Get(int32_t index) const {
  if (index < 0 || index >= kCount) return nullptr;
  // Points into this object, so it lasts only as long as the object does, and a later change of
  // variant shows through it.
  return &images_[index];
}
