#include "SectionNavigation.h"

#include "ui/app/Windows.h"

void rejeitaPerfilAxial(Windows&) {}
