/* Geometry records shared by the dialog manager's suites and its host. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ZEKPoint {
  int16_t v;
  int16_t h;
} ZEKPoint;

typedef struct ZEKRect {
  int16_t top;
  int16_t left;
  int16_t bottom;
  int16_t right;
} ZEKRect;

#ifdef __cplusplus
} /* extern "C" */
#endif
