/*
 * Finds a plug-in's PNG picture and turns it into icon data. LoadPNGIcon asks FindPNGIcon for a
 * location, and the fields set in it pick one of the handler's three decoders.
 * PNGReaderDataHandler gets the bytes from its platform reader or straight from memory and passes
 * them to Decode. Height, width and data are cleared before any work, so a failed decode leaves
 * them at zero.
 */
#include "model/lists/ZEKPNGDataHandler.h"

#include <memory>

#include "frame/ZEKCustomResourceList.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKImage.h"
#include "model/lists/ZEKPNGReader.h"

namespace {

constexpr const char* kStoredPNGIcons = "ZEK PNG Icons";
constexpr int32_t kStoredIndex = 1;
constexpr uint32_t kPNGResourceType = 0x504E4749;  // 'PNGI'
constexpr const char* kPNGExtension = ".png";

void Decode(const uint8_t* bytes, std::size_t length, int32_t* height, int32_t* width,
            void** data) {
  std::unique_ptr<ZEKImage> image(DecodePNG(bytes, length));
  if (image == nullptr) return;
  // The image is released only after TakeImage returns; if that throws, the unique_ptr still frees
  // it.
  ZEKIcon::TakeImage(image.get(), height, width, data);
  image.release();
}

}  // namespace

bool FindPNGIcon(KXPluginRef plugin, int32_t id, const char* name, ZEKResourceLocation& location) {
  // A stored picture wins and is looked up by id alone; the name counts only in the second search.
  if (ZEKCustomResourceList::FindStoredResource(plugin, kStoredPNGIcons, kStoredIndex, id,
                                                &location))
    return true;
  return ZEKCustomResourceList::FindPNGSource(plugin, kPNGResourceType, kPNGExtension, id, name,
                                              false, &location);
}

bool LoadPNGIcon(ZEKPNGDataHandler& handler, KXPluginRef plugin, int32_t id, const char* name,
                 int32_t* height, int32_t* width, void** data) {
  ZEKPNGDataHandler::ClearOutputs(height, width, data);
  // Zeroed because the choice of decoder below tests plugin and data for null; with neither set,
  // the location is taken as a file.
  ZEKResourceLocation location{};
  if (!FindPNGIcon(plugin, id, name, location)) return false;
  if (location.plugin != nullptr)
    handler.DecodeFromResource(location, id, name, height, width, data);
  else if (location.data != nullptr)
    handler.DecodeFromMemory(location, height, width, data);
  else
    handler.DecodeFromFile(location, height, width, data);
  // The decoders return nothing, so the data pointer alone tells success from failure.
  return *data != nullptr;
}

uint8_t PNGReaderDataHandler::GetIconType() {
  return ZEKIcon::kImage;
}

void PNGReaderDataHandler::DecodeFromResource(const ZEKResourceLocation& location, int32_t id,
                                              const char* name, int32_t* height, int32_t* width,
                                              void** data) {
  ClearOutputs(height, width, data);
  std::vector<uint8_t> bytes;
  // A missing or empty resource throws through LoadPNGIcon instead of making it answer false.
  ReadResourceData(location.plugin, id, name, bytes);
  Decode(bytes.data(), bytes.size(), height, width, data);
}

void PNGReaderDataHandler::DecodeFromMemory(const ZEKResourceLocation& location, int32_t* height,
                                            int32_t* width, void** data) {
  ClearOutputs(height, width, data);
  Decode(static_cast<const uint8_t*>(location.data), location.size, height, width, data);
}

void PNGReaderDataHandler::DecodeFromFile(const ZEKResourceLocation& location, int32_t* height,
                                          int32_t* width, void** data) {
  ClearOutputs(height, width, data);
  std::vector<uint8_t> bytes;
  // A failed read leaves bytes empty, which DecodePNG refuses, so the outputs stay zero.
  ReadFileData(location, bytes);
  Decode(bytes.data(), bytes.size(), height, width, data);
}
