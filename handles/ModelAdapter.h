#pragma once

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

namespace ZEKSpace {

// Base of the object-model adapters: the handle interface over one wrapped object, which owns
// the adapter through its registry. Once retired (or dying) the object pointer is null, and
// every operation that would reach the object throws 'Parm' instead.
template <typename Interface, typename Model>
class ModelAdapter : public Interface {
 public:
  explicit ModelAdapter(Model* object) : object_(object) {}
  ~ModelAdapter() override { object_ = nullptr; }

  void Retire() noexcept override {
    object_ = nullptr;
    Interface::Retire();
  }

 protected:
  Model& Object() const {
    if (object_ == nullptr) throw Tessel::KXErrException(kErrParameter);
    return *object_;
  }

 private:
  Model* object_;
};

}  // namespace ZEKSpace
