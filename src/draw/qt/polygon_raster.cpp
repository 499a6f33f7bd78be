#include "draw/qt/polygon_raster.h"
