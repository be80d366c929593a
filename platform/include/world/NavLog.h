// What Navigation Services log and what a test scripts for them; shared by the stand-in and its
// test-driving face.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "mac/Events.h"
#include "mac/Files.h"
#include "mac/MacErrors.h"
#include "mac/Navigation.h"

namespace sim {

// An item the dialog lists. Its descriptor holds the 70-byte FSSpec under descriptorType.
struct NavCandidate {
  FSSpec spec;
  bool isFolder = false;
  OSType fileType = 0;
  DescType descriptorType = typeFSS;
};

enum class NavOutcome { kChoose, kCancel, kError };

struct NavAnswer {
  NavOutcome outcome;
  FSSpec chosen{};      // kChoose; an open or folder dialog only takes a shown candidate
  OSErr error = noErr;  // kError
  // None: the files and folders at the top of the world's file root.
  std::optional<std::vector<NavCandidate>> candidates = std::nullopt;
  std::vector<EventRecord> events = {};  // given to the event procedure first
  // kChoose: the reply item's type, and how many of chosen's bytes it holds (at most 70).
  DescType replyType = typeFSS;
  std::size_t replySize = sizeof(FSSpec);
};

enum class NavRequestKind { kGetFile, kPutFile, kChooseFolder };

struct NavRequest {
  NavRequestKind kind;
  NavDialogOptions options;               // as given, or the defaults
  std::optional<FSSpec> defaultLocation;  // when an 'fss ' descriptor was given
  std::vector<OSType> typeList;           // NavGetFile's type list
  OSType fileType = 0;                    // NavPutFile's
  OSType fileCreator = 0;
  std::vector<std::string> shown;  // the candidates' names the filter let through, in order
  OSErr result = noErr;
};

}  // namespace sim
