/*
 * Declares the handler that answers the three decoding calls of ZEKPNGDataHandler, for resource,
 * memory and file, with a CGImage handed back through the untyped data pointer beside its height
 * and width.
 */
#pragma once

#include "model/lists/ZEKPNGDataHandler.h"

// The platform's PNG decoding: icons become Core Graphics images (kind 6).
class ZEKMacOSX2PNGDataHandler : public ZEKPNGDataHandler {
 public:
  static ZEKMacOSX2PNGDataHandler& Instance();

  uint8_t GetIconType() override;
  void DecodeFromResource(const ZEKResourceLocation& location, int32_t id, const char* name,
                          int32_t* height, int32_t* width, void** data) override;
  void DecodeFromMemory(const ZEKResourceLocation& location, int32_t* height, int32_t* width,
                        void** data) override;
  void DecodeFromFile(const ZEKResourceLocation& location, int32_t* height, int32_t* width,
                      void** data) override;
};
