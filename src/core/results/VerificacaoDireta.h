// The direct check: a whole case edited at once and checked again after each
// change, without a dialog. The case goes through the case file (written and
// read back), so it is confirmed exactly as an opened file and as the
// checker confirms it; the guided chain's questions are answered by the
// case's own fields, with the defaults a user would most often give.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VerificaCaso.h"
#include "core/app/RegrasEntrada.h"
#include "core/memorial/Memorial.h"
#include "core/nbr2008/Comparacao.h"

// A question of the guided chain, asked during this run, with the answer given.
struct PerguntaRespondida {
    std::string texto;
    std::string resposta;
};

// The same member by NBR 8800:2008: the comparison rows (each limit state
// and design resistance of both editions), its verdict and memorial.
struct Edicao2008Direta {
    bool ok = false;
    std::string erro;  // a calculation that stopped
    Comparacao comparacao;
    bool comparada = false;    // a design force was compared
    double razao = 0;          // design force over the governing resistance
    std::string estadoLimite;  // the governing limit state
    Memorial memorial;
};

struct CasoDireto {
    // A value the windows would refuse: its field and rule. Nothing was run.
    std::optional<Recusa> recusa;
    CasoVerificado verificado;  // ok when the check ran to its results
    std::vector<PerguntaRespondida> perguntas;
    Memorial memorial;  // of a check that ran
    Edicao2008Direta e2008;  // of a check that ran
};

// The answers a direct check gives when the case leaves them open: go on
// with the section (slenderness above the limit, a short column). The
// design force of the effective width, when the case gives none, is Nd, or
// else 0,9·Ag·fy as the design-force dialog offers first.
void respostasPadrao(DesignCase& entrada);

// Checks `entrada` (the inputs of a case: effort, section type and its
// entries, member data, design forces, steel, answers). With `comMemorial`
// the memorials of the run are built too; with `com2008` the same member is
// checked by NBR 8800:2008 as well.
CasoDireto verificaDireto(const DesignCase& entrada, char separador, bool comMemorial = true, bool com2008 = true);
