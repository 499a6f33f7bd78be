#include "render1d/histogram.h"
