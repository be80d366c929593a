#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include <mac/MacTypes.h>

#include "frame/NoCopy.h"

namespace RYX {

class Event;
class Image;

// The platform side of an image list: the images stored under their picture ids, and how they
// are drawn. Each datum is an icon reference, an icon suite handle, or the caller's own word for
// images the list's handlers draw.
class ImageImp : public Tessel::NoCopy {
 public:
  // Made by the platform's factory (the Carbon image list) for its owner.
  static std::unique_ptr<ImageImp> Create(Image& owner, int32_t format, uint32_t width,
                                          uint32_t height, uint32_t extra);
  virtual ~ImageImp() = default;

  // Stores datum under id, replacing what the id held.
  virtual void AddImage(uint32_t id, uintptr_t datum) = 0;
  // An id that is not stored changes nothing.
  virtual void RemoveImage(uint32_t id) noexcept = 0;
  // Draws the image stored under id into rect; nothing for an id that is not stored.
  virtual void DrawImage(uint32_t id, uintptr_t drawContext, const Rect& rect) = 0;
  // Hands event to the owner's handlers; whether one consumed it does not matter here.
  void DispatchToOwner(Event& event);

  bool HasImage(uint32_t id) const noexcept { return images_.contains(id); }
  // True and the datum when id is stored; false and datum unchanged otherwise.
  bool GetImageData(uint32_t id, uintptr_t& datum) const noexcept;

  int32_t GetFormat() const noexcept { return format_; }
  uint32_t GetWidth() const noexcept { return width_; }
  uint32_t GetHeight() const noexcept { return height_; }
  uint32_t GetExtra() const noexcept { return extra_; }

 protected:
  // One stored image: the datum, and whether the list holds a platform reference to it.
  struct StoredImage {
    uintptr_t datum;
    bool held;
  };

  ImageImp(Image& owner, int32_t format, uint32_t width, uint32_t height, uint32_t extra) noexcept
      : owner_(owner), format_(format), height_(height), width_(width), extra_(extra) {}

  std::map<uint32_t, StoredImage>& Images() noexcept { return images_; }

 private:
  Image& owner_;
  std::map<uint32_t, StoredImage> images_;
  int32_t format_;
  uint32_t height_;
  uint32_t width_;
  uint32_t extra_;  // kept for the caller, never read here
};

}  // namespace RYX
