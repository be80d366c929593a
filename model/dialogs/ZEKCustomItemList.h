#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

#include "frame/List.h"
#include "model/dialogs/ZEKItemFactory.h"

class ZEKItem;

// One registered custom item type: a single block holding the registering plug-in and a copy of
// the zero-terminated name right behind it.
class ZEKCustomItemType {
 public:
  // Null when the block cannot be had.
  static ZEKCustomItemType* New(KXPluginRef plugin, const char* name);
  static void Delete(ZEKCustomItemType* type);

  KXPluginRef GetPlugin() const { return plugin_; }
  const char* GetName() const { return reinterpret_cast<const char*>(this + 1); }

 private:
  explicit ZEKCustomItemType(KXPluginRef plugin) : plugin_(plugin) {}

  KXPluginRef plugin_;
};

// The item types plug-ins register for themselves. Items of such a type are built by the plug-in
// that registered it, which answers the "Create Custom Item" message. One list serves the
// process: the first registration makes it, the dialog list's shutdown deletes it.
class ZEKCustomItemList : public List<ZEKCustomItemType*> {
 public:
  // The process's list; null before the first registration and after shutdown.
  static ZEKCustomItemList* Global();
  // What the dialog suite calls: Register (making the list first when there is none) and
  // Unregister; a non-zero status is thrown as Tessel::KXErrException. With no list nothing is
  // registered, so unregistering throws '!Fnd'.
  static void RegisterType(KXPluginRef plugin, const char* name);
  static void UnregisterType(KXPluginRef plugin, const char* name);
  // The item the registering plug-in built for the arguments' type, in the arguments' dialog,
  // named with the custom type; null without a list, for an unknown type and for any answer
  // that is no object-model item of that dialog. A handle that fails verification throws 'Parm'.
  static ZEKItem* CreateGlobalItem(const ZEKItemFactory::Arguments& arguments);
  // Deletes the list and its entries.
  static void DeleteGlobal();

  ZEKCustomItemList() = default;
  ~ZEKCustomItemList() override;

  // 'PARM' for a null argument, '!Unq' for a name beginning "ZEK" or registered already by any
  // plug-in, '!MEM' when memory runs out; 0 otherwise.
  KXErr Register(KXPluginRef plugin, const char* name);
  // '!Fnd' unless the plug-in registered the name. Then every item of that type in every open
  // dialog is deleted, and 0.
  KXErr Unregister(KXPluginRef plugin, const char* name);
  // The first entry with that name (byte for byte) and, unless the plug-in is null, of that
  // plug-in.
  ZEKCustomItemType* Find(const char* name, KXPluginRef plugin);
  ZEKItem* CreateItem(const ZEKItemFactory::Arguments& arguments);
};
