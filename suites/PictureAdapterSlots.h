// The picture slots of the entry handles of flat lists and of trees, written once.
#pragma once

#include "suites/PictureIconHandOver.h"

// The slots of one picture state (Prefix: empty, Selected or Disabled; kind: the model's
// PictureKind member) of an object-model entry adapter over Model. Icons are taken and given
// as by the item pictures.
#define ZEK_ENTRY_PICTURE_ADAPTER_SLOTS(Adapter, Model, Prefix, kind)                 \
  void Adapter::Set##Prefix##PictureID(int32_t id, const char* name) {                \
    Object().SetPictureID(Model::PictureKind::kind, id, name);                        \
  }                                                                                   \
  void Adapter::Get##Prefix##PictureID(int32_t& id, const char*& name) {              \
    const Model& entry = Object();                                                    \
    id = entry.GetPictureID(Model::PictureKind::kind);                                \
    name = entry.GetPictureName(Model::PictureKind::kind);                            \
  }                                                                                   \
  void Adapter::Set##Prefix##PictureIcon(IconHandle* icon) {                          \
    TakePictureIcon(Object(), Model::PictureKind::kind, static_cast<ZEKIcon*>(icon)); \
  }                                                                                   \
  ZEKIconRef Adapter::Get##Prefix##PictureIcon() {                                    \
    return PictureIconRef(Object().GetPictureIcon(Model::PictureKind::kind));         \
  }

// The three states.
#define ZEK_ENTRY_PICTURE_ADAPTERS(Adapter, Model)                     \
  ZEK_ENTRY_PICTURE_ADAPTER_SLOTS(Adapter, Model, , kNormal)           \
  ZEK_ENTRY_PICTURE_ADAPTER_SLOTS(Adapter, Model, Selected, kSelected) \
  ZEK_ENTRY_PICTURE_ADAPTER_SLOTS(Adapter, Model, Disabled, kDisabled)
