// The picture slots of the entry handles of flat lists and of trees, written once.
#pragma once

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

// The slots of one picture state (Prefix: empty, Selected or Disabled; kind: the model's
// PictureKind member) of an object-model entry adapter over Model. Icons reach entries only once
// icon objects are built: until then only null (no icon) is taken, and no entry has one to hand
// back.
#define ZEK_ENTRY_PICTURE_ADAPTER_SLOTS(Adapter, Model, Prefix, kind)    \
  void Adapter::Set##Prefix##PictureID(int32_t id, const char* name) {   \
    Object().SetPictureID(Model::PictureKind::kind, id, name);           \
  }                                                                      \
  void Adapter::Get##Prefix##PictureID(int32_t& id, const char*& name) { \
    const Model& entry = Object();                                       \
    id = entry.GetPictureID(Model::PictureKind::kind);                   \
    name = entry.GetPictureName(Model::PictureKind::kind);               \
  }                                                                      \
  void Adapter::Set##Prefix##PictureIcon(IconHandle* icon) {             \
    if (icon != nullptr) throw Tessel::KXErrException(kErrParameter);    \
    Object().SetPictureIcon(Model::PictureKind::kind, nullptr);          \
  }                                                                      \
  ZEKIconRef Adapter::Get##Prefix##PictureIcon() {                       \
    if (Object().GetPictureIcon(Model::PictureKind::kind) != nullptr) {  \
      throw Tessel::KXErrException(kErrUnimplemented);                   \
    }                                                                    \
    return nullptr;                                                      \
  }

// The three states.
#define ZEK_ENTRY_PICTURE_ADAPTERS(Adapter, Model)                     \
  ZEK_ENTRY_PICTURE_ADAPTER_SLOTS(Adapter, Model, , kNormal)           \
  ZEK_ENTRY_PICTURE_ADAPTER_SLOTS(Adapter, Model, Selected, kSelected) \
  ZEK_ENTRY_PICTURE_ADAPTER_SLOTS(Adapter, Model, Disabled, kDisabled)
