#include "model/lists/ZEKThemePictures.h"

#include <array>
#include <cstring>

#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"
#include "frame/ZEKThemeImages.h"
#include "model/lists/ZEKPictureRef.h"

namespace {

// The loaded theme pictures, dropped with the context so no platform data outlives it.
class ThemePictures : public ZEKContextListener {
 public:
  ThemePictures() : ZEKContextListener(Rank::Model) {}

  ZEKIcon* Get(ZEKContext& context, int32_t index) {
    const ZEKPictureName* name = context.GetThemeImages().Get(index);
    if (name == nullptr) return nullptr;
    ZEKPictureRef& picture = pictures_[static_cast<std::size_t>(index)];
    // The variant renames pictures: reload when the theme names another one.
    if (picture.GetID() != name->GetID() || std::strcmp(picture.GetName(), name->GetName()) != 0)
      picture.SetIDAndName(name->GetID(), name->GetName());
    return picture.GetIcon(context.GetPluginRef());
  }

  void OnContextTerminate(ZEKContext&) override {
    for (ZEKPictureRef& picture : pictures_)
      picture.Clear();
  }

 private:
  std::array<ZEKPictureRef, ZEKThemeImages::kCount> pictures_;
};

ThemePictures gThemePictures;

}  // namespace

ZEKIcon* GetThemePicture(ZEKContext& context, int32_t index) {
  return gThemePictures.Get(context, index);
}
