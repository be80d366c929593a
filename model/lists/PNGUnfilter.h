#pragma once

#include <cstddef>
#include <cstdint>

// Undoes a PNG row filter in place: `row` holds the `length` bytes after the filter byte,
// `previous` the row above, already unfiltered (zeros above a pass's first row); `bpp` is bytes
// per pixel. Unknown filter bytes leave the row as it is.
void UnfilterPNGRow(uint8_t filter, uint8_t* row, const uint8_t* previous, size_t length,
                    size_t bpp);

// Undoes the filters of `count` rows lying `slot` bytes apart, each its filter byte and then
// slot - 1 bytes, the first below `previous`. Consecutive Paeth rows are undone together.
void UnfilterPNGRows(uint8_t* block, size_t slot, size_t count, const uint8_t* previous,
                     size_t bpp);
