/*
 * Shared properties are copied first, then the table row's adapter adds the dimensions; without a
 * row, janela stays false and the dimensions stay 0.
 */
#include "Secao.h"

#include "core/app/DesignCase.h"

SecaoMomento secaoDoGrupo(const DesignCase& dc, int tipoPerfil, GrupoSecao grupo)
{
    SecaoMomento s;
    s.tipo = tipoPerfil;
    s.Ag = dc.Ag;
    s.Ix = dc.Ix;
    s.Iy = dc.Iy;
    s.Cw = dc.Cw;
    if (const TipoSecao* linha = tipoSecao(tipoPerfil, grupo)) {
        linha->adaptador(dc, s);
        s.janela = true;
    }
    return s;
}

SecaoMomento secaoMomento(const DesignCase& dc)
{
    return secaoDoGrupo(dc, dc.Tipo_Perfil, GrupoSecao::Flexao);
}
