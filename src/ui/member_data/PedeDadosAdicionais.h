// When "Dados Adicionais" (Ct, An) is asked: for the tension kinds, while Ct
// is still 0.
#pragma once

struct Windows;

void Pede_Dados_Adicionais(Windows& reg);
