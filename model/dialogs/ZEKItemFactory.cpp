/*
 * Keeps a map from type name to constructor function. Kinds enter through Register; Make looks up
 * the name in its arguments and calls what it finds, or returns null.
 */
#include "model/dialogs/ZEKItemFactory.h"

#include "frame/Lasting.h"

ZEKItemFactory& ZEKItemFactory::Model() {
  static Tessel::Lasting<ZEKItemFactory> factory(Tessel::TeardownRank::Tables);
  return *factory;
}

bool ZEKItemFactory::Register(const char* typeName, Constructor constructor) {
  if (typeName == nullptr || *typeName == '\0' || constructor == nullptr) return false;
  // The map copies the name into its own string. For a duplicate, try_emplace keeps the first
  // constructor and second is false.
  return constructors_.try_emplace(typeName, constructor).second;
}

ZEKItemFactory::Constructor ZEKItemFactory::Find(const char* typeName) const {
  if (typeName == nullptr) return nullptr;
  auto it = constructors_.find(std::string_view(typeName));
  return it == constructors_.end() ? nullptr : it->second;
}

ZEKItem* ZEKItemFactory::Make(const Arguments& arguments) const {
  Constructor constructor = Find(arguments.typeName);
  return constructor != nullptr ? constructor(arguments) : nullptr;
}
