/*
 * Creates the program's windows on demand, finds them by class name and destroys them at the end.
 * One macro list of class and member pairs is expanded twice, into template instantiations and
 * into the name table, so a new window has to be added there. The section and results lookups turn
 * a number into a class name and pass it to find(), which builds the window if it is not there
 * yet.
 */
#include "Windows.h"

#include <QDialog>

#include "WindowDialogs.h"
#include "core/app/DesignCase.h"
#include "core/sections/TipoPerfil.h"
#include "ui/app/Abertura.h"
#include "ui/app/Adicional.h"
#include "ui/app/Escolha.h"
#include "ui/app/Principal.h"
#include "ui/app/Sobre.h"
#include "ui/app/Valores_Internos.h"
#include "ui/axial/Result1.h"
#include "ui/axial/Result2.h"
#include "ui/combined/Result5.h"
#include "ui/combined/Result6.h"
#include "ui/flexure/Result3.h"
#include "ui/flexure/Result4.h"
#include "ui/member_data/Enrijecedor.h"
#include "ui/member_data/Flexao01.h"
#include "ui/member_data/Momentosdecalculo.h"
#include "ui/member_data/Nd_forcadecalculo.h"
#include "ui/member_data/Traca3.h"
#include "ui/member_data/TrComp2.h"
#include "ui/member_data/Valores_de_Cm.h"
#include "ui/sections/Cantoneira_Abas_Desiguais1.h"
#include "ui/sections/Cantoneira_Abas_Iguais1.h"
#include "ui/sections/Cantoneira_Dupla_Abas_Desiguais1.h"
#include "ui/sections/Cantoneira_Dupla_Abas_Iguais1.h"
#include "ui/sections/Perfil_Caixa.h"
#include "ui/sections/Perfil_Circular_Che.h"
#include "ui/sections/Perfil_H_L1.h"
#include "ui/sections/Perfil_Ret_Cheia.h"
#include "ui/sections/Perfil_Retangul.h"
#include "ui/sections/Perfil_Tubu.h"
#include "ui/sections/Perfil_U_La1.h"
#include "ui/sections/Cant_Dupla_Iguais_Flexao.h"
#include "ui/sections/Canto_Dupla_Desiguais_Flexao.h"
#include "ui/sections/Perfil_Caixa_Flexao.h"
#include "ui/sections/Perfil_Circ_Flexao.h"
#include "ui/sections/Perfil_H_Lam_Flexao.h"
#include "ui/sections/Perfil_H_Soldado_Flexao.h"
#include "ui/sections/Perfil_Ret_Cheia_Flexao.h"
#include "ui/sections/Perfil_U_Flexao.h"

// Every window of the program: its class (also its objectName) and its
// member.
#define TARVENA_JANELAS(X) \
    X(TForm1, Form1) \
    X(TForm2, Form2) \
    X(TForm4, Form4) \
    X(TForm3, Form3) \
    X(TAboutBox, AboutBox) \
    X(TValoresInternos, ValoresInternos) \
    X(TTraComp1, TraComp1) \
    X(TTraComp2, TraComp2) \
    X(TPerfil_H_La, Perfil_H_La) \
    X(TPerfil_H_Sol, Perfil_H_Sol) \
    X(TPerfil_U_Lam, Perfil_U_Lam) \
    X(TCant_Abas_Iguais, Cant_Abas_Iguais) \
    X(TCant_Abas_Desiguais, Cant_Abas_Desiguais) \
    X(TCant_Dup_Abas_Iguais, Cant_Dup_Abas_Iguais) \
    X(TCant_Dup_Abas_Desiguais, Cant_Dup_Abas_Desiguais) \
    X(TResultado1, Resultado1) \
    X(TTracao3, Tracao3) \
    X(TAdicional, Adicional) \
    X(TPerfil_Caixao, Perfil_Caixao) \
    X(TPerfil_Retangular, Perfil_Retangular) \
    X(TPerfil_Retangular_Cheia, Perfil_Retangular_Cheia) \
    X(TPerfil_Tubular, Perfil_Tubular) \
    X(TPerfil_Circular_Cheia, Perfil_Circular_Cheia) \
    X(TPerfil_H_La1, Perfil_H_La1) \
    X(TPerfil_U_Lam1, Perfil_U_Lam1) \
    X(TCant_Abas_Desiguais1, Cant_Abas_Desiguais1) \
    X(TCant_Abas_Iguais1, Cant_Abas_Iguais1) \
    X(TCant_Dup_Abas_Iguais1, Cant_Dup_Abas_Iguais1) \
    X(TCant_Dup_Abas_Desiguais1, Cant_Dup_Abas_Desiguais1) \
    X(TResultado2, Resultado2) \
    X(TEscolha1, Escolha1) \
    X(TPerfil_H_La_Flexao, Perfil_H_La_Flexao) \
    X(TFlexao_01, Flexao_01) \
    X(TResultado3, Resultado3) \
    X(TPerfil_H_Sol_Flexao, Perfil_H_Sol_Flexao) \
    X(TPerfil_U_Lam_Flexao, Perfil_U_Lam_Flexao) \
    X(TCantoneira_Dupla_Iguais_Flexao, Cantoneira_Dupla_Iguais_Flexao) \
    X(TPerfil_Retangular_Cheio_Flexao, Perfil_Retangular_Cheio_Flexao) \
    X(TPerfil_Circular_Flexao, Perfil_Circular_Flexao) \
    X(TCantoneira_Dupla_Desiguais_Flexao, Cantoneira_Dupla_Desiguais_Flexao) \
    X(TPerfil_Caixao_Flexao, Perfil_Caixao_Flexao) \
    X(TEnrijece, Enrijece) \
    X(TResultado4, Resultado4) \
    X(TForcadecalculo, Forcadecalculo) \
    X(TMomentos, Momentos) \
    X(TResultado5, Resultado5) \
    X(TResultado6, Resultado6) \
    X(TValoresdeCm, ValoresdeCm)

// Builds the window on the first call and returns the same object afterwards. window_ stays null
// until the constructor of T returns, so a window must not ask for itself while it is being
// constructed.
template <typename T>
T* LazyWindow<T>::get() const
{
    if (!window_) {
        window_ = new T(owner_->state, *owner_);
        owner_->keep(window_);
    }
    return window_;
}

#define TARVENA_INSTANCIA(classe, membro) template class LazyWindow<classe>;
// get() is defined in this source file, so it is instantiated here for each listed class;
// otherwise other files calling it would not link.
TARVENA_JANELAS(TARVENA_INSTANCIA)
#undef TARVENA_INSTANCIA

Windows::Windows(DesignCase& state_) : state(state_)
{
    // WindowDialogs only stores the reference, so passing the registry while it is still being
    // constructed does no harm.
    dialogs_ = new WindowDialogs(*this);
}

Windows::~Windows()
{
    // Latest first; a window created while another is destroyed is
    // destroyed too.
    while (!all_.empty()) {
        QDialog* window = all_.back();
        // Removed before the delete, because a window created by that destructor may be appended
        // to all_ meanwhile; popping afterwards would drop the new one instead.
        all_.pop_back();
        delete window;
    }
    // Deleted after the windows, so dialogs() still works while they are being destroyed.
    delete dialogs_;
}

UserDialogs& Windows::dialogs() { return *dialogs_; }

namespace {
// One row of the name table: the class name and a function that gets the window. A row holds no
// window, so building the table creates none.
struct PorNome {
    const char* classe;
    QDialog* (*janela)(const Windows&);
};
// #classe turns the class name into the text that find() compares. The lambda captures nothing,
// which lets it convert to a plain function pointer.
#define TARVENA_POR_NOME(classe, membro) {#classe, [](const Windows& w) -> QDialog* { return w.membro.get(); }},
const PorNome porNome[] = {TARVENA_JANELAS(TARVENA_POR_NOME)};
#undef TARVENA_POR_NOME
}  // namespace

const std::vector<QString>& Windows::classNames()
{
    // Built on the first call and kept, so the reference returned stays valid; the names follow
    // the order of the macro list.
    static const std::vector<QString> nomes = [] {
        std::vector<QString> v;
        for (const PorNome& p : porNome)
            v.push_back(QLatin1String(p.classe));
        return v;
    }();
    return nomes;
}

namespace {
// The section window of a type in a group, from the table of section kinds;
// empty where the type does not apply.
const char* janelaDaSecao(int tipoPerfil, GrupoSecao grupo)
{
    const TipoSecao* s = tipoSecao(tipoPerfil, grupo);
    // The empty name makes find() return null, so a type missing from the group ends up as no
    // window.
    return s ? s->janela : "";
}
// Indexed by the effort type, so the order matters: 0 gives "TResultado1" and 5 gives
// "TResultado6".
const char* const resultsWindows[] = {
    "TResultado1", "TResultado2", "TResultado3", "TResultado4", "TResultado5", "TResultado6",
};

template <size_t N>
const char* entry(const char* const (&table)[N], int index)
{
    // The sign is tested before the cast, since -1 as size_t would be a huge number. With the six
    // results windows, index 2 gives "TResultado3", while -1 and 6 give the empty name.
    return index >= 0 && static_cast<size_t>(index) < N ? table[index] : "";
}
}  // namespace

QDialog* Windows::axialSectionWindow(int tipoPerfil) const
{
    return find(QLatin1String(janelaDaSecao(tipoPerfil, GrupoSecao::Axial)));
}

bool Windows::flexureApplies(int tipoPerfil)
{
    // Asks the section table alone, so the question can be answered without creating a window.
    return tipoSecao(tipoPerfil, GrupoSecao::Flexao) != nullptr;
}

QDialog* Windows::flexureSectionWindow(int tipoPerfil) const
{
    return find(QLatin1String(janelaDaSecao(tipoPerfil, GrupoSecao::Flexao)));
}

QDialog* Windows::resultsWindow(int tipoEsforco) const
{
    return find(QLatin1String(entry(resultsWindows, tipoEsforco)));
}

// A linear search with an exact, case-sensitive match. Finding a name calls get(), so a lookup may
// construct the window although the method is const; an empty or unknown name gives null.
QDialog* Windows::find(const QString& className) const
{
    if (className.isEmpty())
        return nullptr;
    for (const PorNome& p : porNome)
        if (className == QLatin1String(p.classe))
            return p.janela(*this);
    return nullptr;
}

// Puts a window made elsewhere under the same keep() as those built by get().
void Windows::adopt(QDialog* window) { keep(window); }

bool execWindow(QDialog* window)
{
    // A null window counts as accepted, so a step that has no window lets the caller go on;
    // otherwise the call blocks until the dialog is closed.
    return !window || window->exec() == QDialog::Accepted;
}
