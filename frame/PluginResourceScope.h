#pragma once

#include <kx/kx_abi.h>
#include <kx/kx_suites.h>

#include "frame/NoCopy.h"

// The dialog manager's own plug-in reference, whose resource file holds its own resources; null
// without a context.
KXPluginRef OwnPluginRef();

// Makes a plug-in's resource file current for a block, so that the platform's resource calls
// search that plug-in's resources, and puts the resource chain back at the end. The host's own
// procedures are used when it offers them, else the plug-in's access record. Without the host's
// resource chain suite nothing is saved or restored and only the host procedures apply. No
// failure is raised.
class PluginResourceScope : public Tessel::NoCopy {
 public:
  explicit PluginResourceScope(KXPluginRef plugin);
  ~PluginResourceScope();

 private:
  KXHostToken token_ = nullptr;
  bool chainSaved_ = false;
  KXResChain savedChain_ = nullptr;
};
