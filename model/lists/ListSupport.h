#pragma once

#include <cstdint>
#include <functional>

#include <kx/kx_abi.h>

class ZEKItem;
class ZEKString;

// What flat lists and trees do alike with their items, resources and texts.
namespace ZEKListSupport {

// The item's parent (a list box) when it has one, else the item; null for null.
ZEKItem* OwnerItemOf(ZEKItem* item);
// Roman (0) when the owner item, or without one the context, forces Roman input; else the
// system script.
int16_t TextScriptFor(const ZEKItem* owner);
// Looks the plug-in's "ZEK List Resource" up; when it is found, empty runs and the resource's
// owner fills target (a list's handle) through the suites. False when there is none or the
// reader failed.
bool ReadListResource(KXPluginRef plugin, int32_t id, const char* name, void* target,
                      const std::function<void()>& empty);
// Stores an entry's text: a localisation key is marked Unicode when the host can give it and is
// replaced by its translation for the plug-in.
void StoreEntryText(ZEKString& stored, const ZEKString& text, KXPluginRef plugin);

}  // namespace ZEKListSupport
