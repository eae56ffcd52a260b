// The named inputs of the 2008 checks from the design-case state: the
// section of the effort's window group, the member, the steel, the design
// forces, and the 2008 inputs with the source of each default.
#pragma once

#include "core/nbr2008/Verificacao2008.h"

struct DesignCase;

Entradas2008 entradas2008(const DesignCase& dc);

// The whole 2008 check of the state's member and effort.
Resultado2008 verifica2008(const DesignCase& dc);
