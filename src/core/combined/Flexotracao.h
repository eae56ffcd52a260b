// Bending with tension: the tension resistance, the moment resistance and
// their linear interaction Nd/(φt·Nn) + Mdx/(φb·Mnx) + Mdy/(φb·Mny) ≤ 1.
#pragma once

#include "Interacao.h"

// Runs the tension resistance and Momento_Resistente (whose messages may
// appear), then the interaction.
Verificacao Calcula_Flexotracao(DesignCase& dc, UserDialogs& ui);
