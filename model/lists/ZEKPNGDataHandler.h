#pragma once

#include <cstdint>
#include <vector>

#include <kx/kx_abi.h>
#include <zek/ZEKCustomResourceSuite.h>

// Decodes PNG data wherever the custom-resource registry found it, into icon data of one kind.
// Each decoder zeroes its three outputs first and leaves them 0 when nothing is decoded. The
// handlers are process-wide single instances.
class ZEKPNGDataHandler {
 public:
  virtual uint8_t GetIconType() = 0;
  // A 'PNGI' resource of the location's plug-in, by id (the name when no resource has the id).
  virtual void DecodeFromResource(const ZEKResourceLocation& location, int32_t id, const char* name,
                                  int32_t* height, int32_t* width, void** data) = 0;
  // The location's bytes in memory.
  virtual void DecodeFromMemory(const ZEKResourceLocation& location, int32_t* height,
                                int32_t* width, void** data) = 0;
  // The location's file.
  virtual void DecodeFromFile(const ZEKResourceLocation& location, int32_t* height, int32_t* width,
                              void** data) = 0;

  // What every decoder does first.
  static void ClearOutputs(int32_t* height, int32_t* width, void** data) {
    *height = 0;
    *width = 0;
    *data = nullptr;
  }

 protected:
  ~ZEKPNGDataHandler() = default;
};

// Where the PNG data of a plug-in's picture is: the store's "ZEK PNG Icons" bytes, else a ".png"
// file or a 'PNGI' resource. False when there is none.
bool FindPNGIcon(KXPluginRef plugin, int32_t id, const char* name, ZEKResourceLocation& location);

// The plug-in's PNG icon of the id and name, decoded by the handler: true when there is data.
bool LoadPNGIcon(ZEKPNGDataHandler& handler, KXPluginRef plugin, int32_t id, const char* name,
                 int32_t* height, int32_t* width, void** data);

// Decodes with our own PNG reader into an image (kind 5); the platform reads resources and files.
class PNGReaderDataHandler : public ZEKPNGDataHandler {
 public:
  // Forks and files above this size count as empty.
  static constexpr std::size_t kMaxDataSize = std::size_t{64} << 20;

  uint8_t GetIconType() override;
  void DecodeFromResource(const ZEKResourceLocation& location, int32_t id, const char* name,
                          int32_t* height, int32_t* width, void** data) override;
  void DecodeFromMemory(const ZEKResourceLocation& location, int32_t* height, int32_t* width,
                        void** data) override;
  void DecodeFromFile(const ZEKResourceLocation& location, int32_t* height, int32_t* width,
                      void** data) override;

  // The plug-in's 'PNGI' resource bytes, copied out (the resource is disposed before this
  // returns); a missing or empty resource throws 'Parm'.
  virtual void ReadResourceData(KXPluginRef plugin, int32_t id, const char* name,
                                std::vector<uint8_t>& out) = 0;
  // The whole data fork of the location's file; empty when it cannot be read whole. The file is
  // closed before this returns.
  virtual void ReadFileData(const ZEKResourceLocation& location, std::vector<uint8_t>& out) = 0;

 protected:
  ~PNGReaderDataHandler() = default;
};
