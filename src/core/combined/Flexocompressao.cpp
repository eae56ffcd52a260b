#include "Flexocompressao.h"

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/app/UserDialogs.h"
#include "core/axial/Compressao.h"
#include "core/flexure/Anexo_D.h"

ResultadoFlexocompressao Calcula_Flexocompressao(DesignCase& dc, UserDialogs& ui)
{
    dc.Registros.momento.reset();
    dc.Registros.flexocompressao.reset();
    dc.rx = csqrt(cdiv(dc.Ix, dc.Ag));
    dc.ry = csqrt(cdiv(dc.Iy, dc.Ag));

    // The user gave up this section after the short-member warning: what
    // the state holds for the axes not reached belongs to another section,
    // so nothing is checked.
    if (Resistencia_Compressao(dc, ui) == DesfechoCompressao::Abandonada) {
        ResultadoFlexocompressao abandonado;
        abandonado.abandonado = true;
        RegistroFlexocompressao& r = dc.Registros.flexocompressao.emplace();
        r.abandonado = true;
        r.compressao = *dc.Registros.compressao;
        return abandonado;
    }

    Momento_Resistente(dc, ui);
    return Interacao_Flexocompressao(dc, ui);
}
