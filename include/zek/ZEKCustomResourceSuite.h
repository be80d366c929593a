/* "ZEK Custom Resource Suite" versions 1 to 3: plug-ins register resource formats, find resources
   of a format and keep resource data in the dialog manager's memory; and the records a format's
   owner is handed when the dialog manager asks it to read a resource (ZEKResourceMessage is the
   host's, in kx/zek_host_abi.h). */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_CUSTOM_RESOURCE_SUITE "ZEK Custom Resource Suite"

/* The format whose owner builds dialogs from its resources. */
#define ZEK_DIALOG_RESOURCE_FORMAT "ZEK Dialog Resource"
/* The format whose owner makes icons from its resources. */
#define ZEK_ICON_RESOURCE_FORMAT "ZEK Icon Resource"

/* A registered format, as the dialog manager hands it out; a "ZEK Resource Caller" message
   carries it in its format field. */
typedef struct ZEKResourceFormatOpaque* ZEKResourceFormatRef;
/* A read stream on a resource: the host data filter's stream. */
typedef struct ZEKResourceStreamOpaque* ZEKResourceStream;

/* What a plug-in registers under a format name. The description holds at most 67 characters and
   the extension (with or without its dot) at most 7; flags are ZEK_RESOURCE_FORMAT_ bits. */
#define ZEK_RESOURCE_FORMAT_DELIVERED 0x1u /* the owner delivers the resources on request */
#define ZEK_RESOURCE_FORMAT_LOCALIZED 0x2u /* file names carry the language code */
typedef struct ZEKResourceFormatRecord {
  const char* description;
  uint32_t version;
  uint32_t type; /* the platform resource type of the format's resources */
  const char* extension;
  uint32_t flags;
} ZEKResourceFormatRecord;

/* Names a format together with its name, for LookupFormat. */
typedef struct ZEKResourceFormatKey {
  const char* description;
  uint32_t version;
} ZEKResourceFormatKey;

/* The platform's file specification (FSSpec): packed to 2 bytes, name length-prefixed. */
#pragma pack(push, 2)
typedef struct ZEKFileSpec {
  int16_t vRefNum;
  int32_t parID;
  uint8_t name[64];
} ZEKFileSpec;
#pragma pack(pop)
KX_STATIC_ASSERT(sizeof(ZEKFileSpec) == 70, "ZEKFileSpec is packed to 2 bytes");

/* Where a search found a resource: in a plug-in's resource fork (plugin), in a file (file), or in
   memory (data and size; the data stays the dialog manager's). A search clears it first. */
typedef struct ZEKResourceLocation {
  KXPluginRef plugin;
  ZEKFileSpec file;
  const void* data;
  uint32_t size;
} ZEKResourceLocation;

/* The callbacks of a "ZEK Read Resource" or "ZEK Reload Resource" message that asks for a dialog:
   the owner calls them with the message's target. initDialog sets the dialog's style and name
   and answers 0 or an error; they hold for the message only. */
typedef struct ZEKDialogResourceProcs {
  KXErr (*initDialog)(ZEKDialogRef dialog, int32_t style, const char* name);
  void (*placeWindow)(ZEKDialogRef dialog);
  void (*setOptions)(ZEKDialogRef dialog, uint32_t options);
  uint32_t (*getOptions)(ZEKDialogRef dialog);
} ZEKDialogResourceProcs;

/* The callbacks of a "ZEK Read Resource" message that asks for an icon: createIcon hands the
   icon an image, which the icon then owns, and answers 0 or an error; disposeIcon frees nothing.
   Only the first createIcon of a message counts. */
typedef struct ZEKIconResourceProcs {
  KXErr (*createIcon)(ZEKIconRef icon, ZEKImageRef image);
  void (*disposeIcon)(ZEKIconRef icon);
} ZEKIconResourceProcs;

#include <zek/detail/ZEKCustomResourceSuite.entries.h>

/* One procedure type per entry, ZEKCustomResourceEntry_<name>, and one table type per version. */
#define ZEK_SUITE_LIST ZEK_CUSTOM_RESOURCE
#define ZEK_SUITE_NAME CustomResource
#include <zek/detail/ZEKSuiteTypes.h>

KX_SLOT(ZEKCustomResourceSuite3, FindResource, 4);
KX_SLOT(ZEKCustomResourceSuite3, LookupFormat, 10);
KX_SLOT(ZEKCustomResourceSuite3, StoreResourceData, 11);

#ifdef __cplusplus
} /* extern "C" */
#endif
