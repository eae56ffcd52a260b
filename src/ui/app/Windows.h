// The registry of the program's windows. Every window is created once at
// start-up, splash first, and lives until the program ends; the windows reach
// each other through this object. A member stays null until its window is
// built, and then nothing opens it.
#pragma once

#include <QString>
#include <vector>

class QDialog;
struct DesignCase;
class UserDialogs;

class TForm1; class TForm2; class TForm4; class TForm3;
class TAboutBox; class TValoresInternos;
class TTraComp1; class TTraComp2;
class TPerfil_H_La; class TPerfil_H_Sol; class TPerfil_U_Lam;
class TCant_Abas_Iguais; class TCant_Abas_Desiguais;
class TCant_Dup_Abas_Iguais; class TCant_Dup_Abas_Desiguais;
class TResultado1; class TTracao3; class TAdicional;
class TPerfil_Caixao; class TPerfil_Retangular; class TPerfil_Retangular_Cheia;
class TPerfil_Tubular; class TPerfil_Circular_Cheia;
class TPerfil_H_La1; class TPerfil_U_Lam1;
class TCant_Abas_Desiguais1; class TCant_Abas_Iguais1;
class TCant_Dup_Abas_Iguais1; class TCant_Dup_Abas_Desiguais1;
class TResultado2; class TEscolha1;
class TPerfil_H_La_Flexao; class TFlexao_01; class TResultado3;
class TPerfil_H_Sol_Flexao; class TPerfil_U_Lam_Flexao;
class TCantoneira_Dupla_Iguais_Flexao; class TPerfil_Retangular_Cheio_Flexao;
class TPerfil_Circular_Flexao; class TCantoneira_Dupla_Desiguais_Flexao;
class TPerfil_Caixao_Flexao; class TEnrijece; class TResultado4;
class TForcadecalculo; class TMomentos; class TResultado5; class TResultado6;
class TValoresdeCm;

struct Windows {
    explicit Windows(DesignCase& state);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    DesignCase& state;
    // The questions of the calculations, answered by the real windows.
    UserDialogs& dialogs();

    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm4* Form4 = nullptr;
    TForm3* Form3 = nullptr;
    TAboutBox* AboutBox = nullptr;
    TValoresInternos* ValoresInternos = nullptr;
    TTraComp1* TraComp1 = nullptr;
    TTraComp2* TraComp2 = nullptr;
    TPerfil_H_La* Perfil_H_La = nullptr;
    TPerfil_H_Sol* Perfil_H_Sol = nullptr;
    TPerfil_U_Lam* Perfil_U_Lam = nullptr;
    TCant_Abas_Iguais* Cant_Abas_Iguais = nullptr;
    TCant_Abas_Desiguais* Cant_Abas_Desiguais = nullptr;
    TCant_Dup_Abas_Iguais* Cant_Dup_Abas_Iguais = nullptr;
    TCant_Dup_Abas_Desiguais* Cant_Dup_Abas_Desiguais = nullptr;
    TResultado1* Resultado1 = nullptr;
    TTracao3* Tracao3 = nullptr;
    TAdicional* Adicional = nullptr;
    TPerfil_Caixao* Perfil_Caixao = nullptr;
    TPerfil_Retangular* Perfil_Retangular = nullptr;
    TPerfil_Retangular_Cheia* Perfil_Retangular_Cheia = nullptr;
    TPerfil_Tubular* Perfil_Tubular = nullptr;
    TPerfil_Circular_Cheia* Perfil_Circular_Cheia = nullptr;
    TPerfil_H_La1* Perfil_H_La1 = nullptr;
    TPerfil_U_Lam1* Perfil_U_Lam1 = nullptr;
    TCant_Abas_Desiguais1* Cant_Abas_Desiguais1 = nullptr;
    TCant_Abas_Iguais1* Cant_Abas_Iguais1 = nullptr;
    TCant_Dup_Abas_Iguais1* Cant_Dup_Abas_Iguais1 = nullptr;
    TCant_Dup_Abas_Desiguais1* Cant_Dup_Abas_Desiguais1 = nullptr;
    TResultado2* Resultado2 = nullptr;
    TEscolha1* Escolha1 = nullptr;
    TPerfil_H_La_Flexao* Perfil_H_La_Flexao = nullptr;
    TFlexao_01* Flexao_01 = nullptr;
    TResultado3* Resultado3 = nullptr;
    TPerfil_H_Sol_Flexao* Perfil_H_Sol_Flexao = nullptr;
    TPerfil_U_Lam_Flexao* Perfil_U_Lam_Flexao = nullptr;
    TCantoneira_Dupla_Iguais_Flexao* Cantoneira_Dupla_Iguais_Flexao = nullptr;
    TPerfil_Retangular_Cheio_Flexao* Perfil_Retangular_Cheio_Flexao = nullptr;
    TPerfil_Circular_Flexao* Perfil_Circular_Flexao = nullptr;
    TCantoneira_Dupla_Desiguais_Flexao* Cantoneira_Dupla_Desiguais_Flexao = nullptr;
    TPerfil_Caixao_Flexao* Perfil_Caixao_Flexao = nullptr;
    TEnrijece* Enrijece = nullptr;
    TResultado4* Resultado4 = nullptr;
    TForcadecalculo* Forcadecalculo = nullptr;
    TMomentos* Momentos = nullptr;
    TResultado5* Resultado5 = nullptr;
    TResultado6* Resultado6 = nullptr;
    TValoresdeCm* ValoresdeCm = nullptr;

    // The section window of a type for the axial kinds and for the others;
    // null where none applies (or it is not built).
    QDialog* axialSectionWindow(int tipoPerfil) const;
    QDialog* flexureSectionWindow(int tipoPerfil) const;
    // Whether a flexure window exists for the type at all.
    static bool flexureApplies(int tipoPerfil);
    // The results window of an effort kind.
    QDialog* resultsWindow(int tipoEsforco) const;
    // A window by its class name, for the few places that must not depend
    // on its header.
    QDialog* find(const QString& className) const;
    // A window made on first use: the registry owns it from now on and
    // finds it by its class name.
    void adopt(QDialog* window);

private:
    void createAll();
    template <typename T> void make(T*& slot);

    std::vector<QDialog*> all_;
    UserDialogs* dialogs_ = nullptr;
};

// Shows a window modally when it exists.
void execWindow(QDialog* window);
