/*
 * Opens the TTracao3 window only when Precisa_Dados_Adicionais asks for it, then calls
 * Dados_Adicionais_Informados.
 */
#include "PedeDadosAdicionais.h"

#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"

void Pede_Dados_Adicionais(Windows& reg, PedidoAn quando)
{
    if (!Precisa_Dados_Adicionais(reg.state, quando))
        return;
    execWindow(reg.find(QStringLiteral("TTracao3")));
    Dados_Adicionais_Informados(reg.state, quando);
}
