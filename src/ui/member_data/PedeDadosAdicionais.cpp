#include "PedeDadosAdicionais.h"

#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"

void Pede_Dados_Adicionais(Windows& reg)
{
    const DesignCase& dc = reg.state;
    if (dc.Ct == 0 && (dc.Tipo_Esforco == Esforco::Tracao || dc.Tipo_Esforco == Esforco::Flexotracao))
        execWindow(reg.find(QStringLiteral("TTracao3")));
}
