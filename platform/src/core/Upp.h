// A universal procedure pointer. System code makes some once and keeps them in statics, so the
// record outlives the world. A marker in the world that made it carries the live count and the
// leak report until the procedure is disposed; a procedure made in an earlier world has none.
#pragma once

#include <memory>
#include <string>

#include "core/Verify.h"
#include "core/World.h"

namespace core {

template <sim::ObjectKind Kind, class Proc>
class Upp final : public Object {
 public:
  static constexpr sim::ObjectKind kKind = Kind;

  static Upp* Make(Proc proc) {
    auto* upp = new Upp(proc);  // never freed, like every record that outlives the world
    AddImmortal(upp);
    World& world = TheWorld();
    upp->marker_ = world.Objects(Kind).Add(std::make_unique<Marker>());
    upp->header.serial = upp->marker_->header.serial;
    upp->generation_ = world.Generation();
    return upp;
  }

  // What the New...UPP calls do: a null routine is misuse and gives null.
  static Upp* New(Proc proc, const char* api) {
    if (proc != nullptr) return Make(proc);
    Report({api, kBadArgument, {}, 0, "null routine"});
    return nullptr;
  }

  // What the Dispose...UPP calls do: null is ignored, disposing twice is misuse.
  static void DisposeReference(const void* reference, const char* api) {
    if (reference == nullptr) return;
    if (Upp* upp = Verify(reference, api, kDoubleDispose)) upp->Dispose();
  }

  // The procedure behind a reference that is not disposed; misuse of api otherwise.
  static Upp* Verify(const void* reference, const char* api,
                     const char* disposedWhat = kUseAfterDispose) {
    const sim::ObjectKind kinds[] = {Kind};
    return static_cast<Upp*>(core::Verify(reference, kinds, api, disposedWhat));
  }

  Proc proc() const { return proc_; }

  void Dispose() {
    header.state = State::kDisposed;
    DropPayload();
    World& world = TheWorld();
    if (generation_ == world.Generation()) world.Objects(Kind).Dispose(marker_);
  }

  void DropPayload() override { proc_ = nullptr; }

 private:
  class Marker final : public Object {
   public:
    Marker() : Object(Kind) {}
    void DropPayload() override {}
    std::string Summary() const override { return "procedure not disposed"; }
  };

  explicit Upp(Proc proc) : Object(Kind), proc_(proc) {}

  Proc proc_;
  Object* marker_ = nullptr;
  uint64_t generation_ = 0;
};

}  // namespace core
