#pragma once

#include <cstdint>
#include <memory>

#include <kx/kx_abi.h>

class ZEKIcon;
class ZEKImage;

// The platform's icon factories (defined by the platform layer).

// The plug-in's picture of the id and name, by the platform's loaders in order; an icon without
// data when none finds it. A negative id names the dialog manager's own resource -id; ids whose
// negation overflows give an empty icon. Errors of a PNG decoder propagate.
std::unique_ptr<ZEKIcon> CreateMacIconFromPicture(KXPluginRef plugin, int64_t id, const char* name);
// An owned icon of kind 5 holding the image, sized by it.
std::unique_ptr<ZEKIcon> CreateMacIconFromImage(ZEKImage* image);
// An owned icon holding the data as the given kind and size.
std::unique_ptr<ZEKIcon> CreateMacIconFromData(uint8_t kind, int32_t width, int32_t height,
                                               void* data);
