#include "SectionNavigation.h"

#include "ui/app/Windows.h"

void rejeitaPerfil(Windows&) {}

void abandonaPerfil(Windows&) {}
