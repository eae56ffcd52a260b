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

// A question of the guided chain, asked during this run, with the answer given.
struct PerguntaRespondida {
    std::string texto;
    std::string resposta;
};

struct CasoDireto {
    // A value the windows would refuse: its field and rule. Nothing was run.
    std::optional<Recusa> recusa;
    CasoVerificado verificado;  // ok when the check ran to its results
    std::vector<PerguntaRespondida> perguntas;
    Memorial memorial;  // of a check that ran
};

// The answers a direct check gives when the case leaves them open: go on
// with the section (slenderness above the limit, a short column). The
// design force of the effective width, when the case gives none, is Nd, or
// else 0,9·Ag·fy as the design-force dialog offers first.
void respostasPadrao(DesignCase& entrada);

// Checks `entrada` (the inputs of a case: effort, section type and its
// entries, member data, design forces, steel, answers). With `comMemorial`
// the memorial of the run is built too.
CasoDireto verificaDireto(const DesignCase& entrada, char separador, bool comMemorial = true);
