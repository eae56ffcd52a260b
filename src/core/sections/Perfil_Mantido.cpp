/*
 * Only efforts from Flexao to Flexocompressao pass; the flexure row's mantem does the copy, null
 * meaning nothing to copy.
 */
#include "Perfil_Mantido.h"

#include "core/app/DesignCase.h"
#include "core/sections/TipoPerfil.h"

void Mantem_Perfil(DesignCase& dc)
{
    if (dc.Tipo_Esforco < Esforco::Flexao || dc.Tipo_Esforco > Esforco::Flexocompressao)
        return;
    if (const TipoSecao* s = tipoSecao(dc.Tipo_Perfil, GrupoSecao::Flexao); s && s->mantem)
        s->mantem(dc);
}
