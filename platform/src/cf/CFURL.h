// The records behind CFURLRef and CFBundleRef: paths relative to the world's file root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cf/CFObject.h"

// The payload is filled from construction until DropPayload empties it, while the record itself
// can remain. Code that reads the payload must hold a verified reference or test it first, as
// Summary does.
struct OpaqueCFURL final : cf::CFObject {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::CFURL;

  struct Payload {
    std::filesystem::path relative;
    // Settled when the URL is created and not refreshed, so it can differ from what is on disk
    // later.
    bool isDirectory;
  };

  OpaqueCFURL(std::filesystem::path relative, bool isDirectory)
      : CFObject(kKind), payload(Payload{std::move(relative), isDirectory}) {}

  void DropPayload() override { payload.reset(); }
  std::string Summary() const override { return payload ? payload->relative.generic_string() : ""; }

  std::optional<Payload> payload;
};

// Follows the same payload rule as OpaqueCFURL but keeps no directory flag, only the path.
struct OpaqueCFBundle final : cf::CFObject {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::CFBundle;

  struct Payload {
    std::filesystem::path relative;
  };

  explicit OpaqueCFBundle(std::filesystem::path relative)
      : CFObject(kKind), payload(Payload{std::move(relative)}) {}

  void DropPayload() override { payload.reset(); }
  std::string Summary() const override { return payload ? payload->relative.generic_string() : ""; }

  std::optional<Payload> payload;
};
