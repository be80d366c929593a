#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "frame/Lasting.h"
#include "frame/NoCopy.h"
#include "toolkit/core/ryx_ID.h"

namespace RYX {
class Window;
}

namespace ZEKSpace {

// Owns the windows of the toolkit dialogs from creation to Destroy. Windows left open when the
// context terminates, or at the module's teardown, are deleted with their handles retired
// directly: no destroy procedure runs then.
class RYXOpenDialogs : public Tessel::NoCopy {
 public:
  static RYXOpenDialogs& Instance();

  // A new hidden window of that kind.
  RYX::Window& Open(RYX::ID style, bool resizable, bool closeBox, uint32_t reserved);
  // Deletes the window; its destruction event retires the handles of the dialog and its items
  // while dispatch is on, else they are retired first. Windows it does not own are left alone.
  void Close(RYX::Window* window) noexcept;
  // Deletes every open window, retiring the handles directly.
  void CloseAll() noexcept;
  std::size_t Count() const noexcept { return windows_.size(); }

 private:
  friend class Tessel::NeverDestroyed<RYXOpenDialogs>;
  RYXOpenDialogs() = default;
  ~RYXOpenDialogs();

  std::unordered_map<const RYX::Window*, std::unique_ptr<RYX::Window>> windows_;
};

}  // namespace ZEKSpace
