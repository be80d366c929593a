#pragma once

#include <cstdint>

class ZEKContext;
class ZEKIcon;

// The icon of the context's theme picture at the index (0 to 42), loaded from the dialog
// manager's own resources on first use and kept until the theme names another picture or the
// context ends. Null outside the range or when the theme names nothing there; an icon without
// data when the picture is missing.
ZEKIcon* GetThemePicture(ZEKContext& context, int32_t index);
