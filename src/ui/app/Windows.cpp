#include "Windows.h"

#include <QDialog>

#include "WindowDialogs.h"
#include "core/app/DesignCase.h"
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

Windows::Windows(DesignCase& state_) : state(state_)
{
    dialogs_ = new WindowDialogs(*this);
    createAll();
}

Windows::~Windows()
{
    for (auto it = all_.rbegin(); it != all_.rend(); ++it)
        delete *it;
    delete dialogs_;
}

UserDialogs& Windows::dialogs() { return *dialogs_; }

template <typename T>
void Windows::make(T*& slot)
{
    slot = new T(state, *this);
    all_.push_back(slot);
}

// The program's order of creation; only the splash coming first matters.
void Windows::createAll()
{
    make(Form1);
    make(Form2);
    make(Form4);
    make(Form3);
    make(AboutBox);
    make(ValoresInternos);
    make(TraComp1);
    make(TraComp2);
    make(Perfil_H_La);
    make(Perfil_H_Sol);
    make(Perfil_U_Lam);
    make(Cant_Abas_Iguais);
    make(Cant_Abas_Desiguais);
    make(Cant_Dup_Abas_Iguais);
    make(Cant_Dup_Abas_Desiguais);
    make(Resultado1);
    make(Tracao3);
    make(Adicional);
    make(Perfil_Caixao);
    make(Perfil_Retangular);
    make(Perfil_Retangular_Cheia);
    make(Perfil_Tubular);
    make(Perfil_Circular_Cheia);
    make(Perfil_H_La1);
    make(Perfil_U_Lam1);
    make(Cant_Abas_Desiguais1);
    make(Cant_Abas_Iguais1);
    make(Cant_Dup_Abas_Iguais1);
    make(Cant_Dup_Abas_Desiguais1);
    make(Resultado2);
    make(Escolha1);
    make(Perfil_H_La_Flexao);
    make(Flexao_01);
    make(Resultado3);
    make(Perfil_H_Sol_Flexao);
    make(Perfil_U_Lam_Flexao);
    make(Cantoneira_Dupla_Iguais_Flexao);
    make(Perfil_Retangular_Cheio_Flexao);
    make(Perfil_Circular_Flexao);
    make(Cantoneira_Dupla_Desiguais_Flexao);
    make(Perfil_Caixao_Flexao);
    make(Enrijece);
    make(Resultado4);
    make(Forcadecalculo);
    make(Momentos);
    make(Resultado5);
    make(Resultado6);
    make(ValoresdeCm);
}

namespace {
// Section windows by type: axial kinds, then the other kinds (empty where
// the type does not apply).
const char* const axialWindows[] = {
    "TPerfil_H_La", "TPerfil_H_Sol", "TPerfil_U_Lam", "TCant_Abas_Iguais",
    "TCant_Abas_Desiguais", "TCant_Dup_Abas_Iguais", "TCant_Dup_Abas_Desiguais",
    "TPerfil_Caixao", "TPerfil_Retangular", "TPerfil_Retangular_Cheia",
    "TPerfil_Tubular", "TPerfil_Circular_Cheia",
};
const char* const flexureWindows[] = {
    "TPerfil_H_La_Flexao", "TPerfil_H_Sol_Flexao", "TPerfil_U_Lam_Flexao", "", "",
    "TCantoneira_Dupla_Iguais_Flexao", "TCantoneira_Dupla_Desiguais_Flexao",
    "TPerfil_Caixao_Flexao", "", "TPerfil_Retangular_Cheio_Flexao",
    "TPerfil_Circular_Flexao", "",
};
const char* const resultsWindows[] = {
    "TResultado1", "TResultado2", "TResultado3", "TResultado4", "TResultado5", "TResultado6",
};

template <size_t N>
const char* entry(const char* const (&table)[N], int index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? table[index] : "";
}
}  // namespace

QDialog* Windows::axialSectionWindow(int tipoPerfil) const
{
    return find(QLatin1String(entry(axialWindows, tipoPerfil)));
}

bool Windows::flexureApplies(int tipoPerfil)
{
    return *entry(flexureWindows, tipoPerfil) != '\0';
}

QDialog* Windows::flexureSectionWindow(int tipoPerfil) const
{
    return find(QLatin1String(entry(flexureWindows, tipoPerfil)));
}

QDialog* Windows::resultsWindow(int tipoEsforco) const
{
    return find(QLatin1String(entry(resultsWindows, tipoEsforco)));
}

QDialog* Windows::find(const QString& className) const
{
    if (className.isEmpty())
        return nullptr;
    for (QDialog* w : all_)
        if (w->objectName() == className)
            return w;
    return nullptr;
}

void Windows::adopt(QDialog* window) { all_.push_back(window); }

void execWindow(QDialog* window)
{
    if (window)
        window->exec();
}
