// Bending with tension: the tension resistance, the moment resistance and
// their linear interaction Nd/(φt·Nn) + Mdx/(φb·Mnx) + Mdy/(φb·Mny) ≤ 1.
#pragma once

#include "Interacao.h"

// Runs the tension check and Momento_Resistente (whose messages may
// appear), then the interaction. A refused net area ends it at once
// (Verificacao::Recusada).
Verificacao Calcula_Flexotracao(DesignCase& dc, UserDialogs& ui);
