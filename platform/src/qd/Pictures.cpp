// Pictures read from 'PICT' resources: only the size and frame at their head are parsed. Drawing
// one shows where it went (its destination framed, with a diagonal) and logs which resource it
// was.
#include <optional>
#include <string>

#include "core/Arguments.h"
#include "core/BigEndianReader.h"
#include "mac/MacMemory.h"
#include "mac/Resources.h"
#include "memory/Memory.h"
#include "qd/DrawLog.h"
#include "qd/Markers.h"
#include "qd/Ports.h"

namespace {

// What a picture's resource id is logged as when its data came from no resource.
constexpr long kNoResourceId = -32768;

std::optional<Rect> FrameOf(const memory::HandleBlock& picture) {
  core::BigEndianReader reader(picture.Bytes());
  const std::optional<uint16_t> size = reader.U16();
  const std::optional<int16_t> top = reader.S16();
  const std::optional<int16_t> left = reader.S16();
  const std::optional<int16_t> bottom = reader.S16();
  const std::optional<int16_t> right = reader.S16();
  if (!size || !top || !left || !bottom || !right) return std::nullopt;
  return Rect{*top, *left, *bottom, *right};
}

memory::HandleBlock* VerifyPicture(PicHandle picture, const char* api) {
  return memory::VerifyHandle(reinterpret_cast<Handle>(picture), api);
}

}  // namespace

PicHandle GetPicture(short picID) {
  return reinterpret_cast<PicHandle>(GetResource(FourCC("PICT"), picID));
}

Rect* QDGetPictureBounds(PicHandle picH, Rect* outRect) {
  constexpr const char* kApi = "QDGetPictureBounds";
  if (!core::Given(outRect, kApi)) return nullptr;
  const memory::HandleBlock* picture = VerifyPicture(picH, kApi);
  *outRect = picture == nullptr ? Rect{} : FrameOf(*picture).value_or(Rect{});
  return outRect;
}

void DrawPicture(PicHandle myPicture, const Rect* dstRect) {
  constexpr const char* kApi = "DrawPicture";
  if (!core::Given(dstRect, kApi)) return;
  const memory::HandleBlock* picture = VerifyPicture(myPicture, kApi);
  if (picture == nullptr) return;
  const std::optional<Rect> frame = FrameOf(*picture);
  if (!frame) return;
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(kApi, port, [&] {
    return "PICT " + std::to_string(picture->resourceId.value_or(kNoResourceId)) + " frame " +
           qd::DescribeRect(*frame) + " into " + qd::DescribeRect(*dstRect);
  });
  qd::DrawMarker(port, *dstRect, qd::Marker::kOneDiagonal);
}

void KillPicture(PicHandle myPicture) {
  DisposeHandle(reinterpret_cast<Handle>(myPicture));
}
