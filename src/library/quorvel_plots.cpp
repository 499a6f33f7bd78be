// The shared library's own translation unit: it compiles the umbrella header, so a public header
// that does not build on its own together with the others fails here, in the library's build.
#include <QuorvelPlots/quorvel_plots.h>
