#pragma once

#include <memory>
#include <type_traits>

#include <mac/Navigation.h>
#include <zek/ZEKBasicSuite.h>

#include "carbon/dialogs/FileTypeFilter.h"
#include "frame/NoCopy.h"
#include "frame/ZEKString.h"

// One run of a Navigation Services file dialog, with the floating windows suspended and the
// system's windows kept drawn through the event procedure. Platform failures throw
// OSErrException; everything the run made is released on every path.
class NavServicesDialog : public Tessel::NoCopy {
 public:
  virtual ~NavServicesDialog() = default;

  // True when the user chose; result then holds the choice. A cancel gives false.
  bool Run();

 protected:
  // startLocation: null, or one whose name is empty, opens at the platform's default location.
  NavServicesDialog(const ZEKString& message, const FSSpec* startLocation, FSSpec& result);

  virtual void PrepareOptions(NavDialogOptions& options);
  virtual OSErr Show(NavDialogOptions& options, AEDesc* defaultLocation, NavReplyRecord& reply) = 0;
  // spec: the reply's first item.
  virtual void StoreResult(const FSSpec& spec);

  NavEventUPP EventProc() const { return eventProc_.get(); }

 private:
  std::unique_ptr<std::remove_pointer_t<NavEventUPP>, decltype(&DisposeNavEventUPP)> eventProc_;
  ZEKString message_;
  const FSSpec* startLocation_;
  FSSpec& result_;
};

// The open-file dialog: one file, no previews, listed through the filter.
class NavServicesGetFile final : public NavServicesDialog {
 public:
  // filter: null lists every file.
  NavServicesGetFile(const ZEKString& message, const ZEKFileFilter* filter,
                     const FSSpec* startLocation, FSSpec& result);

 private:
  void PrepareOptions(NavDialogOptions& options) override;
  OSErr Show(NavDialogOptions& options, AEDesc* defaultLocation, NavReplyRecord& reply) override;

  FileTypeFilter filter_;
  std::unique_ptr<std::remove_pointer_t<NavObjectFilterUPP>, decltype(&DisposeNavObjectFilterUPP)>
      filterProc_;
};

// The save-file dialog, without a type pop-up, offering the default name.
class NavServicesPutFile final : public NavServicesDialog {
 public:
  // defaultName: zero-terminated 8-bit text, or null for none.
  NavServicesPutFile(const ZEKString& message, const FSSpec* startLocation, const char* defaultName,
                     FSSpec& result);

 private:
  void PrepareOptions(NavDialogOptions& options) override;
  OSErr Show(NavDialogOptions& options, AEDesc* defaultLocation, NavReplyRecord& reply) override;

  const char* defaultName_;
};

// The choose-folder dialog. Its result is the chosen folder's own specification: the reply names
// something inside it, whose parent ID is the folder's ID.
class NavServicesGetDir final : public NavServicesDialog {
 public:
  NavServicesGetDir(const ZEKString& message, const FSSpec* startLocation, FSSpec& result);

 private:
  OSErr Show(NavDialogOptions& options, AEDesc* defaultLocation, NavReplyRecord& reply) override;
  void StoreResult(const FSSpec& spec) override;
};

// The dialogs' event procedure: null and update events reach the dialogs and then the host, as
// in any modal loop; everything else is left to the platform.
void NavDialogEventProc(NavEventCallbackMessage selector, NavCBRecPtr parameters, void* callBackUD);
