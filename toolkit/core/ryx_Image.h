#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <mac/MacTypes.h>

#include "toolkit/core/ryx_EventDispatcher.h"

namespace RYX {

class ImageImp;

// An image list: images of one format and one nominal size, each stored under a 32-bit picture
// id, which controls draw by id. Handler-drawn images are drawn by the list's own kind-60
// (Kind::DrawImage) handlers; events the list raises go nowhere else. The list is in a
// process-wide live set from construction to destruction.
class Image : public EventDispatcher {
 public:
  static constexpr int32_t kHandlerDrawn = 1;
  static constexpr int32_t kIconRef = 2;
  static constexpr int32_t kIconSuite = 3;

  // Throws std::runtime_error "Attempt to create Image object of unsupported Image format" for a
  // format other than the three above.
  Image(int32_t format, uint32_t width, uint32_t height, uint32_t extra);
  ~Image() override;

  // Adds or replaces the image stored under id.
  void AddImage(uint32_t id, uintptr_t datum);
  // An id that is not stored changes nothing.
  void RemoveImage(uint32_t id) noexcept;
  // Nothing for an id that is not stored. A handler's exception reaches the caller.
  void DrawImage(uint32_t id, uintptr_t drawContext, const Rect& rect);

  bool HasImage(uint32_t id) const noexcept;
  // Sets datum when id is stored and leaves it unchanged otherwise.
  void GetImageData(uint32_t id, uintptr_t& datum) const noexcept;

  uint32_t GetWidth() const noexcept;
  uint32_t GetHeight() const noexcept;
  int32_t GetFormat() const noexcept;
  uint32_t GetExtra() const noexcept;

  // Whether an image list lives at address; reads nothing there.
  static bool IsLive(const void* address) noexcept;

 private:
  std::unique_ptr<ImageImp> imp_;
};

}  // namespace RYX
