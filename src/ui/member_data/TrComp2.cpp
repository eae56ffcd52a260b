/*
 * Turns the X-axis window into the one for the Y axis by changing its texts and overriding the
 * button handler. Input is read by the inherited leVinculo into Ky and Ly, then checked against
 * the section if there is one. As the last window of the chain, it finishes without opening
 * another.
 */
#include "TrComp2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/app/UserDialogs.h"
#include "core/member_data/Esbeltez.h"
#include "ui/app/Windows.h"
#include "ui/kit/FaultGuard.h"

TTraComp2::TTraComp2(DesignCase& state, Windows& windows)
    : TTraComp1(QStringLiteral("TTraComp2"), state, windows)
{
    setWindowTitle(QStringLiteral("Dados do Perfil - Vínculos em relação ao eixo Y"));
    GroupBox1->setTitle(QStringLiteral(" Vínculo da peça em relação ao eixo Y "));
    Label2->setText(QStringLiteral("Comprimento de flambagem no eixo Y:"));
    Edit2->setToolTip(QStringLiteral("Comprimento da barra entre os pontos travados em relação ao eixo Y (cm)"));
}

void TTraComp2::Button1Click()
{
    if (!leVinculo(dc.Ky, dc.Ly))
        return;
    if (problemaTemSecao(dc) && haSecaoY(dc)) {
        bool recusada = false;
        guarded([&] { recusada = Esbeltez_Y_Recusada(dc, reg.dialogs()); });
        if (recusada)
            guarded([this] { reg.dialogs().rejectSection(); });
    }
    preparaProximoUso();
    finish();
}
