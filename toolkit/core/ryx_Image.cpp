/*
 * Fronts an image list: the format is checked, then storage and drawing are forwarded to an
 * implementation object that knows its owner. Events raised by the implementation come back to the
 * owner's handlers. A process-wide set of addresses records which lists exist.
 */
#include "toolkit/core/ryx_Image.h"

#include <stdexcept>

#include "toolkit/core/ryx_ImageImp.h"
#include "toolkit/core/ryx_LiveSet.h"

namespace RYX {
namespace {

LiveSet& LiveImages() {
  static LiveSet set;
  return set;
}

int32_t SupportedFormat(int32_t format) {
  // The formats are the consecutive numbers 1 to 3, so a range test is enough: 0 and 4 throw,
  // before any implementation is made.
  if (format < Image::kHandlerDrawn || format > Image::kIconSuite)
    throw std::runtime_error("Attempt to create Image object of unsupported Image format");
  return format;
}

}  // namespace

Image::Image(int32_t format, uint32_t width, uint32_t height, uint32_t extra)
    : imp_(ImageImp::Create(*this, SupportedFormat(format), width, height, extra)) {
  // Last, so a list whose construction failed never enters the set.
  LiveImages().Insert(this);
}

Image::~Image() {
  // Runs before the members are destroyed, so the list no longer counts as live while its
  // implementation goes away.
  LiveImages().Erase(this);
}

void Image::AddImage(uint32_t id, uintptr_t datum) {
  imp_->AddImage(id, datum);
}

void Image::RemoveImage(uint32_t id) noexcept {
  imp_->RemoveImage(id);
}

void Image::DrawImage(uint32_t id, uintptr_t drawContext, const Rect& rect) {
  imp_->DrawImage(id, drawContext, rect);
}

bool Image::HasImage(uint32_t id) const noexcept {
  return imp_->HasImage(id);
}

void Image::GetImageData(uint32_t id, uintptr_t& datum) const noexcept {
  // The found result is dropped; a caller that must tell a missing id asks HasImage.
  imp_->GetImageData(id, datum);
}

uint32_t Image::GetWidth() const noexcept {
  return imp_->GetWidth();
}

uint32_t Image::GetHeight() const noexcept {
  return imp_->GetHeight();
}

int32_t Image::GetFormat() const noexcept {
  return imp_->GetFormat();
}

uint32_t Image::GetExtra() const noexcept {
  return imp_->GetExtra();
}

bool Image::IsLive(const void* address) noexcept {
  return LiveImages().Contains(address);
}

void ImageImp::DispatchToOwner(Event& event) {
  // Handlers are registered on the list, not on the implementation, so the event is dispatched
  // there.
  owner_.Dispatch(event);
}

bool ImageImp::GetImageData(uint32_t id, uintptr_t& datum) const noexcept {
  const auto found = images_.find(id);
  if (found == images_.end()) return false;
  datum = found->second.datum;
  return true;
}

}  // namespace RYX
