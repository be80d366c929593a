#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <mac/Files.h>

#include "frame/NoCopy.h"

// The files next to the plug-ins, by lower-cased name, as the host's "KX Files Suite" lists them.
// The table is only rebuilt when the host's change count moves (never, without version 4, once it
// is built), so a search costs one count query and O(log n) lookups.
class ZEKFileTable : public Tessel::NoCopy {
 public:
  // Brings the table up to date. A host failure leaves it empty and unbuilt; nothing is raised.
  void Refresh();
  // The file of that name, ignoring the case of single-byte letters; null when there is none.
  const FSSpec* Find(const char* name) const;
  std::size_t Size() const { return files_.size(); }

  // The 8-bit name of a host file specification: at most 63 bytes, ending at a NUL.
  static std::string NameOf(const FSSpec& file);
  // The key a name is entered and looked up under.
  static std::string KeyOf(std::string name);

 private:
  void Rebuild();

  std::map<std::string, FSSpec, std::less<>> files_;
  uint32_t changeCount_ = 0;
  bool built_ = false;
};
