// The records behind Core Graphics' providers, images and contexts. Providers and images are
// counted: the last release disposes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/MisuseLog.h"
#include "core/Object.h"
#include "core/Verify.h"
#include "mac/CoreGraphics.h"

struct OpaqueGrafPtr;

struct CGDataProvider final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::CGDataProvider;

  CGDataProvider() : Object(kKind) {}
  void DropPayload() override { owned.clear(); }
  std::string Summary() const override { return std::to_string(size) + " bytes"; }
  std::span<const uint8_t> Bytes() const { return {static_cast<const uint8_t*>(data), size}; }

  void* info = nullptr;
  const void* data = nullptr;  // the caller's bytes, or owned's
  std::size_t size = 0;
  CGDataProviderReleaseDataCallback release = nullptr;
  std::vector<uint8_t> owned;
  int retains = 1;
};

struct CGImage final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::CGImage;

  CGImage(std::size_t width, std::size_t height, std::vector<uint32_t> pixels)
      : Object(kKind), width(width), height(height), pixels(std::move(pixels)) {}
  void DropPayload() override { pixels.clear(); }
  std::string Summary() const override {
    return std::to_string(width) + "x" + std::to_string(height);
  }

  std::size_t width;
  std::size_t height;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom
  int retains = 1;
};

namespace cg {

// Maps user space to the port's local pixels: (sx * x + tx, sy * y + ty).
struct AxisTransform {
  double sx;
  double sy;
  double tx;
  double ty;
};

}  // namespace cg

struct CGContext final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::CGContext;

  CGContext(OpaqueGrafPtr& port, const cg::AxisTransform& transform)
      : Object(kKind), port(&port), transform(transform) {}
  void DropPayload() override { port = nullptr; }

  OpaqueGrafPtr* port;
  cg::AxisTransform transform;
};

namespace cg {

// Counts one more reference; null for null, and misuse and null for a bad one.
template <class Record>
Record* Retain(const void* reference, const char* api) {
  if (reference == nullptr) return nullptr;
  Record* record = core::VerifyAs<Record>(reference, api);
  if (record != nullptr) ++record->retains;
  return record;
}

// Drops one reference; the record when that was its last, for the caller to dispose.
template <class Record>
Record* Release(const void* reference, const char* api) {
  if (reference == nullptr) return nullptr;
  const sim::ObjectKind kinds[] = {Record::kKind};
  auto* record = static_cast<Record*>(core::Verify(reference, kinds, api, core::kOverRelease));
  return record != nullptr && --record->retains == 0 ? record : nullptr;
}

}  // namespace cg
