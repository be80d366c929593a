#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <zek/zek_types.h>

#include "model/dialogs/ZEKBase.h"

class ZEKDialog;
class ZEKItem;

// Makes items by type name: each item kind registers its constructor under its name once. The
// object model's kinds fill the model factory; the platform dialog keeps a factory of its own for
// the kinds it draws itself and passes the other names on to the model factory. Names compare
// byte for byte.
class ZEKItemFactory {
 public:
  struct Arguments {
    ZEKDialog& dialog;
    int32_t id;
    const char* typeName;
    ZEKRect bounds;
    ZEKBase::InitProc init;
    uintptr_t userData;
    uint32_t options;
  };
  // Answers the new item; throws only what allocation throws.
  using Constructor = ZEKItem* (*)(const Arguments& arguments);

  // The object model's kinds.
  static ZEKItemFactory& Model();

  // False, and nothing changes, for a null or empty name, a null constructor or a name that is
  // registered already.
  bool Register(const char* typeName, Constructor constructor);
  // Null for a null or unknown name.
  Constructor Find(const char* typeName) const;
  // The new item, or null when the kind is unknown.
  ZEKItem* Make(const Arguments& arguments) const;

 private:
  std::map<std::string, Constructor, std::less<>> constructors_;
};
