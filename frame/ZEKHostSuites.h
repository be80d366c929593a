#pragma once

#include <kx/gm_suites.h>
#include <kx/kx_suites.h>
#include <kx/zek_host_abi.h>

// The host suites the global context holds for its life, one process-wide pointer each; null
// while the host has not given the suite (not yet started, refused, or released at shutdown).
struct ZEKHostSuites {
  static inline const KGMDrawSuite1001* graphicsDraw = nullptr;
  static inline const KGMPortSuite1001* graphicsPort = nullptr;
  static inline const KGMSuite2000* graphicsManager = nullptr;
  static inline const ZEKHostWindowSuite1* hostWindow = nullptr;
  static inline const ZEKHostInitUnicodeSuite1* unicode = nullptr;
  static inline const KXAccessSuite3* access = nullptr;
  static inline const KXInterfaceSuite2* interface = nullptr;
  static inline const KXSuitesSuite2* suites = nullptr;
  static inline const KXPluginsSuite4* plugins = nullptr;
  static inline const KXMacResourceChainSuite1* resourceChain = nullptr;
};
