#pragma once

#include "toolkit/core/ryx_ImageImp.h"

namespace RYX {

// The Carbon image list. An icon reference list holds one owner of every valid icon stored in
// it, taken when the icon is added and given back when it is removed, replaced or the list is
// destroyed; a datum that was no valid icon is neither acquired nor released, nor plotted.
class MacImage final : public ImageImp {
 public:
  MacImage(Image& owner, int32_t format, uint32_t width, uint32_t height, uint32_t extra) noexcept
      : ImageImp(owner, format, width, height, extra) {}
  // Removes every image, first id first.
  ~MacImage() override;

  void AddImage(uint32_t id, uintptr_t datum) override;
  void RemoveImage(uint32_t id) noexcept override;
  // Icons are plotted centred in rect, untransformed; handler-drawn images raise kind 60 with
  // the draw context, id, rect and datum.
  void DrawImage(uint32_t id, uintptr_t drawContext, const Rect& rect) override;

 private:
  // Acquires datum when the list is of icon references and it is a valid one; true when held.
  bool Hold(uintptr_t datum) const noexcept;
  // Releases what the list holds of the image.
  static void LetGo(const StoredImage& image) noexcept;
};

}  // namespace RYX
