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
    make(Adicional);
    make(Escolha1);
}

QDialog* Windows::axialSectionWindow(int tipoPerfil) const
{
    switch (tipoPerfil) {
    default: return nullptr;
    }
}

bool Windows::flexureApplies(int tipoPerfil)
{
    switch (tipoPerfil) {
    case Perfil::H_Laminado:
    case Perfil::H_Soldado:
    case Perfil::U_Laminado:
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
    case Perfil::Cantoneira_Dupla_Abas_Desiguais:
    case Perfil::Caixao_Soldado:
    case Perfil::Retangular_Cheia:
    case Perfil::Tubular_Circular:
        return true;
    default:
        return false;
    }
}

QDialog* Windows::flexureSectionWindow(int tipoPerfil) const
{
    switch (tipoPerfil) {
    default: return nullptr;
    }
}

QDialog* Windows::resultsWindow(int tipoEsforco) const
{
    switch (tipoEsforco) {
    default: return nullptr;
    }
}

QDialog* Windows::find(const QString& className) const
{
    for (QDialog* w : all_)
        if (w->objectName() == className)
            return w;
    return nullptr;
}

void execWindow(QDialog* window)
{
    if (window)
        window->exec();
}
