#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/MacTypes.h>
#include <zek/zek_types.h>

// The size, as (0, 0, height, width), of a plug-in's 'PICT' resource or else of the first icon
// family present (32 x 32, 16 x 16 or 16 x 12). A negative ID names resource -ID of the dialog
// manager itself. Nothing found, IDs outside 16 bits and pictures under 10 bytes give all 0; a
// picture whose data is gone throws 'Parm'.
void GetPictureOrIconSize(KXPluginRef plugin, int32_t id, ZEKRect& out);

// A picture starts with its 16-bit size and its frame.
inline constexpr Size kPictureHeaderSize = 10;
// A picture's frame size as (0, 0, height, width); all 0 under 10 bytes; 'Parm' when its data is
// gone.
ZEKRect PictureFrameSize(Handle picture);
