#include "SectionNavigation.h"

#include "ui/app/Windows.h"

void rejeitaPerfilFlexao(Windows&) {}
