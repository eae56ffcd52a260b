#include "Flexocompressao.h"

#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/app/UserDialogs.h"
#include "core/axial/Compressao.h"
#include "core/flexure/Anexo_D.h"

namespace {
// Passes every question on and notes whether the user declined the section.
class NotaAbandono : public UserDialogs {
public:
    explicit NotaAbandono(UserDialogs& ui) : ui_(ui) {}
    bool abandonou = false;

    void message(const std::string& text) override { ui_.message(text); }
    bool askYesNo(const std::string& text) override { return ui_.askYesNo(text); }
    void askDesignForce() override { ui_.askDesignForce(); }
    void askStiffenerSpacing() override { ui_.askStiffenerSpacing(); }
    void rejectSection() override { ui_.rejectSection(); }
    void declineSection() override
    {
        abandonou = true;
        ui_.declineSection();
    }
    char decimalSeparator() const override { return ui_.decimalSeparator(); }

private:
    UserDialogs& ui_;
};
}  // namespace

ResultadoFlexocompressao Calcula_Flexocompressao(DesignCase& dc, UserDialogs& ui)
{
    dc.rx = csqrt(cdiv(dc.Ix, dc.Ag));
    dc.ry = csqrt(cdiv(dc.Iy, dc.Ag));

    NotaAbandono compressao(ui);
    Resistencia_Compressao(dc, compressao);
    // The user gave up this section after the short-member warning: what
    // the state holds for the axes not reached belongs to another section,
    // so nothing is checked.
    if (compressao.abandonou) {
        ResultadoFlexocompressao abandonado;
        abandonado.abandonado = true;
        return abandonado;
    }

    Momento_Resistente(dc, ui);
    return Interacao_Flexocompressao(dc, ui);
}
