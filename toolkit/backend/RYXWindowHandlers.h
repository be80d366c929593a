#pragma once

#include <memory>

#include "toolkit/core/ryx_EventDispatcher.h"

namespace RYX {
class Window;
}

namespace ZEKSpace {

class RYXWindowAdapter;

// Turns the events that reach a toolkit dialog's window into notifications of the dialog's
// notify procedure, and ends a modal run on a hit of the default or cancel item when the dialog
// has no notify procedure.
class WindowNotifyCallbackEventHandler final : public RYX::EventHandler {
 public:
  std::unique_ptr<RYX::EventHandler> Clone() const override;
  void Execute(RYX::Event& event) override;
};

// Calls the dialog's destroy procedure and retires its handle, for the window's own kind-40
// event only and only while the registry maps the window to the adapter it was made for.
class WindowAdapterDestroyHandler final : public RYX::EventHandler {
 public:
  WindowAdapterDestroyHandler(RYX::Window* window, RYXWindowAdapter* adapter) noexcept
      : window_(window), adapter_(adapter) {}
  std::unique_ptr<RYX::EventHandler> Clone() const override;
  void Execute(RYX::Event& event) override;

 private:
  RYX::Window* window_;
  RYXWindowAdapter* adapter_;
};

// A close request during or after a modal run: the cancel item id becomes the modal result, and
// the request goes no further.
class WindowAdapterCloseEventHandler final : public RYX::EventHandler {
 public:
  std::unique_ptr<RYX::EventHandler> Clone() const override;
  void Execute(RYX::Event& event) override;
};

}  // namespace ZEKSpace
