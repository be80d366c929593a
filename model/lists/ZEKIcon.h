#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "handles/VerifiableHandle.h"

class ZEKImage;
class ZEKPNGDataHandler;

// A picture of one of several platform kinds behind one handle: what picture references load,
// drawers draw by kind and plug-ins make through the icon suite. The platform subclass loads the
// platform kinds and disposes their data.
class ZEKIcon : public ZEKSpace::IconHandle {
 public:
  enum Kind : uint8_t {
    kColorIcon = 0,
    kPicture = 1,
    kIconFamily = 2,
    kImage = 5,
    kCGImage = 6,
    kNone = 7,
  };

  ZEKIcon() = default;
  // Deletes an owned image (kind 5); the other kinds are the subclass's to dispose.
  ~ZEKIcon() override;

  ZEKIconRef GetRef() {
    return static_cast<ZEKIconRef>(static_cast<void*>(static_cast<Tessel::Verifiable*>(this)));
  }
  // Null stays null; any other handle is taken for a live icon (verify it first).
  static ZEKIcon* Cast(ZEKIconRef handle);

  uint8_t GetKind() const { return kind_; }
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  void* GetData() const { return data_; }
  bool IsOwned() const { return owned_; }
  bool IsFromResource() const { return fromResource_; }
  // Whether the icon holds something to draw: a picture no loader found is cached without data.
  bool HasIcon() const { return data_ != nullptr; }

  // The picture reference that owns the icon, null when none; plug-ins may not destroy or reuse
  // an icon a reference holds.
  const void* GetHolder() const { return holder_; }
  void SetHolder(const void* holder) { holder_ = holder; }

  // The plug-in's "ZEK Icon Resource" of the id and name, read by its owner into this icon: true
  // when the owner answered 0 (kind 5, owned, from a resource, sized by the image it gave, if any).
  bool LoadIconResource(KXPluginRef plugin, int32_t id, const char* name);
  // A PNG icon through the handler of CreatePNGDataHandler: true when it decoded. Kind (the
  // handler's) and ownership are set either way. Errors of the handler propagate.
  bool LoadPNG(KXPluginRef plugin, int32_t id, const char* name);
  // The image's height, width and the image itself as data; a null image throws 'Parm'.
  static void TakeImage(ZEKImage* image, int32_t* height, int32_t* width, void** data);

  // Whether a live icon owns the image: such an image is the icon's to delete, and no other icon
  // may take it.
  static bool IsImageHeld(const ZEKImage* image);

  // The PNG data handler of the running system.
  virtual ZEKPNGDataHandler* CreatePNGDataHandler() = 0;

 protected:
  void Set(uint8_t kind, int32_t width, int32_t height, void* data, bool owned, bool fromResource);
  // Forgets the data without disposing it.
  void Release() { Set(kNone, 0, 0, nullptr, false, false); }

 private:
  uint8_t kind_ = kNone;
  int32_t width_ = 0;
  int32_t height_ = 0;
  void* data_ = nullptr;
  bool owned_ = false;
  bool fromResource_ = false;
  const void* holder_ = nullptr;

  friend struct ZEKIconResourceRead;
};
