#pragma once

#include <kx/kx_abi.h>
#include <kx/kx_suites.h>
#include <kx/zek_host_abi.h>

#include "frame/NoCopy.h"

// Runs a block inside a plug-in's host context: the host record's enter callback is called at the
// start and its leave callback at the end, on every path, exceptions included. Without a context,
// or when the host gives no enter and leave pair, nothing is entered. Scopes nest strictly.
//
// Item tracking also holds one context across events: a mouse-down track enters its plug-in's
// context and keeps it until the press ends. That held context is left exactly once, and never
// out of order: a release asked for while procedure scopes opened after it are still open waits
// until the last of them closes, and a scope that was open when the context was taken leaves the
// held context before itself.
class HostContextScope : public Tessel::NoCopy {
 public:
  explicit HostContextScope(KXPluginRef plugin) noexcept;
  ~HostContextScope();

  // Runs body inside the plug-in's context and answers what it answers.
  template <typename Body>
  static decltype(auto) Run(KXPluginRef plugin, Body&& body) {
    HostContextScope scope(plugin);
    return body();
  }

  // Enters and holds the plug-in's context; nothing when a context is held already.
  static void HoldForTracking(KXPluginRef plugin) noexcept;
  // Leaves the held context (now, or as soon as the scopes opened after it have closed).
  static void ReleaseTracking() noexcept;
  static bool IsTrackingHeld() noexcept { return held_.open; }

 private:
  // Value-initialised: nothing entered.
  struct Entered {
    bool open;
    KXHostToken saved;
    ZEKLeaveProc leave;
  };
  struct Held : Entered {
    int depth;  // scopes open when it was taken
    bool releasePending;
  };

  static Entered Enter(KXPluginRef plugin) noexcept;
  static void Leave(Entered& entered) noexcept;
  static void LeaveHeld() noexcept;

  Entered entered_;
  int level_;

  static inline int depth_ = 0;
  static inline Held held_{};
};
