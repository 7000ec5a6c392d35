// The standard controls' classes, registered with the layer's own classes.
#include "classes.h"

namespace user32 {

void registerControlClasses() {}

} // namespace user32
