// The calculation memorial of the NBR 8800:2008 check: the edition's
// constants and the assumptions taken for the inputs the 1986 program did
// not ask, then each step of each check with the clause or annex of the
// 2008 edition it applies ("5.3.2", "Anexo F, F.3", "Anexo G, tabela G.1").
// Every value is one the 2008 records hold.
#pragma once

#include "core/memorial/Memorial.h"
#include "core/nbr2008/Verificacao2008.h"

struct DesignCase;

Memorial Monta_Memorial2008(const DesignCase& dc, const Entradas2008& in, const Resultado2008& r, char separador);
// Of the state's member, with its own run of the 2008 checks.
Memorial Monta_Memorial2008(const DesignCase& dc, char separador);
