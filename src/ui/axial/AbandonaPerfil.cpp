#include "ui/sections/SectionNavigation.h"

#include "ui/app/Windows.h"

void abandonaPerfil(Windows&) {}
