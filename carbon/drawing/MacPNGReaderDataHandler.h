#pragma once

#include "model/lists/ZEKPNGDataHandler.h"

// Our own PNG reader over the platform's resources and files: icons become images (kind 5).
class MacPNGReaderDataHandler : public PNGReaderDataHandler {
 public:
  static MacPNGReaderDataHandler& Instance();

  void ReadResourceData(KXPluginRef plugin, int32_t id, const char* name,
                        std::vector<uint8_t>& out) override;
  void ReadFileData(const ZEKResourceLocation& location, std::vector<uint8_t>& out) override;
};
