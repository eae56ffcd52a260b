#include "SectionNavigation.h"

#include "core/app/DesignCase.h"
#include "ui/app/Window.h"
#include "ui/app/Windows.h"

// The flexure window of the current type closes; types without one, or a
// window not open, leave nothing to do.
void rejeitaPerfilFlexao(Windows& reg)
{
    auto* janela = qobject_cast<Window*>(reg.flexureSectionWindow(reg.state.Tipo_Perfil));
    if (janela && janela->isVisible())
        janela->finish();
}
