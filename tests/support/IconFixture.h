// The dialog manager started beside a client whose resource file, files and stored data hold the
// pictures a test gives it, with helpers that build picture and icon resources.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Resources.h>

#include "ResourceContextFixture.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKIconFactory.h"

class IconFixture : public ResourceContextFixture {
 protected:
  static constexpr const char* kClientFile = "Client.plugin";

  void SetUp() override {
    ResourceContextFixture::SetUp();
    context_ = &Start();
  }

  // A picture of that frame: its 16-bit size, the frame, then the end opcode.
  static std::vector<uint8_t> PictureBytes(int16_t height, int16_t width) {
    std::vector<uint8_t> bytes = {0, 12};
    for (int16_t word : {int16_t{0}, int16_t{0}, height, width}) {
      bytes.push_back(static_cast<uint8_t>(word >> 8));
      bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    }
    bytes.insert(bytes.end(), {0x00, 0xFF});
    return bytes;
  }
  // A one-bit icon with its mask, all set: 'ICN#' 256 bytes, 'ics#' 64, 'icm#' 48.
  static std::vector<uint8_t> IconBytes(std::size_t size) {
    return std::vector<uint8_t>(size, 0xFF);
  }

  void AddClientResource(const char (&type)[5], int16_t id, std::vector<uint8_t> bytes,
                         const std::string& name = {}) {
    host().ResourceFile(client()).Add(kx::FourCC(type), id, std::move(bytes), name);
  }
  void AddOwnResource(const char (&type)[5], int16_t id, std::vector<uint8_t> bytes) {
    host().ResourceFile(plugin()).Add(kx::FourCC(type), id, std::move(bytes));
  }

  std::unique_ptr<ZEKIcon> Load(int64_t id, const char* name = "") {
    return CreateMacIconFromPicture(client(), id, name);
  }

  ZEKContext* context_ = nullptr;
};
