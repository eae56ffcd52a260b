/*
 * Runs tension, moment and then interaction on one shared DesignCase, ending early with Recusada
 * when the tension check returns false.
 */
#include "Flexotracao.h"

#include "core/app/DesignCase.h"
#include "core/axial/Tracao.h"
#include "core/flexure/Anexo_D.h"

Verificacao Calcula_Flexotracao(DesignCase& dc, UserDialogs& ui)
{
    dc.Registros.momento.reset();
    dc.Registros.flexotracao.reset();
    if (!Calcula_Tracao(dc, ui))
        return Verificacao::Recusada;
    Momento_Resistente(dc, ui);
    return Interacao_Flexotracao(dc, ui);
}
