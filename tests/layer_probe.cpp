// Compiled by the layer probes (CMakeLists.txt) with one layer's include
// roots: a header that layer may use, then one it may not, which must not be
// found.
#include ALLOWED
#include FORBIDDEN
