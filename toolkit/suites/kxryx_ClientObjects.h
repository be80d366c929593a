#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "frame/Lasting.h"

namespace KXRYX {

// Toolkit objects plug-ins made through a suite that nothing else owns, kept until the plug-in
// destroys them or the context's termination deletes what is left. The list lasts through the
// module's teardown, since objects deleted at exit still ask it.
template <typename Object>
class ClientObjects {
 public:
  // Takes the new object; answers it.
  static Object* Adopt(std::unique_ptr<Object> object) {
    List().push_back(object.get());
    return object.release();
  }

  // Deletes an object Adopt took; false, and nothing deleted, for any other.
  static bool Delete(Object* object) noexcept {
    std::vector<Object*>& objects = List();
    const auto found = std::find(objects.begin(), objects.end(), object);
    if (found == objects.end()) return false;
    objects.erase(found);
    delete object;
    return true;
  }

 protected:
  // Deletes, newest first, the objects that pass the test. Deleting one runs its handlers, which
  // may make or destroy others, so each search starts afresh.
  template <typename Test>
  static void DeleteWhere(Test test) noexcept {
    std::vector<Object*>& objects = List();
    for (;;) {
      const auto found = std::find_if(objects.rbegin(), objects.rend(),
                                      [&test](const Object* object) { return test(*object); });
      if (found == objects.rend()) return;
      Object* object = *found;
      objects.erase(std::next(found).base());
      delete object;
    }
  }

 private:
  static std::vector<Object*>& List() {
    static Tessel::Lasting<std::vector<Object*>> objects(Tessel::TeardownRank::Tables);
    return *objects;
  }
};

}  // namespace KXRYX
