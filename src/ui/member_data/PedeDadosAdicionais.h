// When "Dados Adicionais" (Ct, An) is asked, for the tension kinds: while Ct
// is still 0, and again when the section changes, so that An always belongs
// to the section it is checked with.
#pragma once

#include "core/axial/Tracao.h"

struct Windows;

// The section windows call it at their end (a section has just been
// entered); the main window's effort chain with PedidoAn::Esforco.
void Pede_Dados_Adicionais(Windows& reg, PedidoAn quando = PedidoAn::FimDoPerfil);
