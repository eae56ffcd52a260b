// The flow between the windows: what the main window's steps open and
// which stage follows, what the chooser prepares after a results window,
// where a declined section sends the user, and when "Dados Adicionais" is
// asked. Windows call these instead of reaching into one another; only the
// main window sets its own controls, from its table of stages.
#pragma once

#include "core/app/Etapas.h"
#include "core/axial/Tracao.h"

struct Windows;

// The main window from its first stage, shown modally (after the notice).
void abrePrincipal(Windows& reg);

// "Esforço.": the data windows of the chosen effort kind, in order; false
// when the user abandoned one of them (the rest are not shown).
bool pedeDadosDoEsforco(Windows& reg);
// "Perfil.": the section window of the chosen type for the effort kind;
// NaoAplicavel, with nothing opened, when the type has no window for that
// kind; Cancelada when the user abandoned it.
enum class AberturaPerfil { Concluida, Cancelada, NaoAplicavel };
AberturaPerfil abreJanelaDoPerfil(Windows& reg);

// What the chooser offers after a results window.
enum class Procedimento { RetornarAoInicio, OutroPerfil, MesmoPerfil };
// "Fechar" of a results window: the chooser, over it.
void escolheProximoProcedimento(Windows& reg);
// Prepares the main window and the stage for the chosen procedure.
void preparaProcedimento(Windows& reg, Procedimento procedimento);
// A section whose data were confirmed in its window: its type stays.
void fixaTipoDePerfil(Windows& reg);

// The section-rejection step after a declined slenderness: back to the
// window where a section of the current type is entered (axial kinds), or
// that window closed (flexure kinds).
void rejeitaPerfil(Windows& reg);
// The decline steps after the compression warning: the stage goes back, the
// results window closes and the section window of the current type is
// reopened (compression) or closed (bending with compression).
void abandonaPerfil(Windows& reg);

// "Dados Adicionais" (Ct, An) for the tension kinds: while Ct is still 0,
// and again when the section changes, so that An always belongs to the
// section it is checked with. The section windows ask at their end (a
// section has just been entered); the effort chain with PedidoAn::Esforco.
// False when the user abandoned it.
bool Pede_Dados_Adicionais(Windows& reg, PedidoAn quando = PedidoAn::FimDoPerfil);
