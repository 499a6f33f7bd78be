#include "render1d/line_scan.h"
