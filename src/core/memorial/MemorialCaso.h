// The memorial of the last run of a results window: the data of the case,
// the section properties, each check in the order the program computes it,
// and a closing summary with every line the results window shows. Every
// value is one the calculation left in the state or returned in the results;
// the formulas are written out only as text beside them.
#pragma once

#include "Memorial.h"

struct DesignCase;
struct ResultadoCaso;

// `resultado` is what Calcula_Resultados returned for `dc`, which holds the
// state that run left; numbers are written with `separador`.
Memorial Monta_Memorial(const DesignCase& dc, const ResultadoCaso& resultado, char separador);
