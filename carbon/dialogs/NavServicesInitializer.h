#pragma once

#include "frame/Initializer.h"

// Loads Navigation Services with the other first initializers when the platform has them
// (Appearance Manager above 1.0) and unloads them at shutdown. A failed load fails the start-up.
class NavServicesInitializer final : public Tessel::Initializer {
 public:
  NavServicesInitializer() : Initializer(0) {}

  void Startup() override;
  void Shutdown() override;

  // The file dialogs run only while this holds.
  bool IsLoaded() const { return loaded_; }

  // The one instance the module starts.
  static const NavServicesInitializer& Global();

 private:
  bool loaded_ = false;
};
