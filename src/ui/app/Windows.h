// The registry of the program's windows. Each window is created the first
// time it is reached — through its member or by its class name — and then
// lives, shown and hidden, keeping its contents, until the program ends; the
// windows reach each other through this object. Start-up builds only the
// splash: measuring the texts of every window would load fonts the user may
// never see.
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

struct Windows;

// One window of the registry: a pointer to it that creates it when first
// followed.
template <typename T>
class LazyWindow {
public:
    explicit LazyWindow(Windows& owner) : owner_(&owner) {}
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;

    T* get() const;
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // Whether the window has been created yet.
    bool created() const { return window_ != nullptr; }

private:
    Windows* owner_;
    mutable T* window_ = nullptr;
};

struct Windows {
    explicit Windows(DesignCase& state);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    DesignCase& state;
    // The questions of the calculations, answered by the real windows.
    UserDialogs& dialogs();

    LazyWindow<TForm1> Form1{*this};
    LazyWindow<TForm2> Form2{*this};
    LazyWindow<TForm4> Form4{*this};
    LazyWindow<TForm3> Form3{*this};
    LazyWindow<TAboutBox> AboutBox{*this};
    LazyWindow<TValoresInternos> ValoresInternos{*this};
    LazyWindow<TTraComp1> TraComp1{*this};
    LazyWindow<TTraComp2> TraComp2{*this};
    LazyWindow<TPerfil_H_La> Perfil_H_La{*this};
    LazyWindow<TPerfil_H_Sol> Perfil_H_Sol{*this};
    LazyWindow<TPerfil_U_Lam> Perfil_U_Lam{*this};
    LazyWindow<TCant_Abas_Iguais> Cant_Abas_Iguais{*this};
    LazyWindow<TCant_Abas_Desiguais> Cant_Abas_Desiguais{*this};
    LazyWindow<TCant_Dup_Abas_Iguais> Cant_Dup_Abas_Iguais{*this};
    LazyWindow<TCant_Dup_Abas_Desiguais> Cant_Dup_Abas_Desiguais{*this};
    LazyWindow<TResultado1> Resultado1{*this};
    LazyWindow<TTracao3> Tracao3{*this};
    LazyWindow<TAdicional> Adicional{*this};
    LazyWindow<TPerfil_Caixao> Perfil_Caixao{*this};
    LazyWindow<TPerfil_Retangular> Perfil_Retangular{*this};
    LazyWindow<TPerfil_Retangular_Cheia> Perfil_Retangular_Cheia{*this};
    LazyWindow<TPerfil_Tubular> Perfil_Tubular{*this};
    LazyWindow<TPerfil_Circular_Cheia> Perfil_Circular_Cheia{*this};
    LazyWindow<TPerfil_H_La1> Perfil_H_La1{*this};
    LazyWindow<TPerfil_U_Lam1> Perfil_U_Lam1{*this};
    LazyWindow<TCant_Abas_Desiguais1> Cant_Abas_Desiguais1{*this};
    LazyWindow<TCant_Abas_Iguais1> Cant_Abas_Iguais1{*this};
    LazyWindow<TCant_Dup_Abas_Iguais1> Cant_Dup_Abas_Iguais1{*this};
    LazyWindow<TCant_Dup_Abas_Desiguais1> Cant_Dup_Abas_Desiguais1{*this};
    LazyWindow<TResultado2> Resultado2{*this};
    LazyWindow<TEscolha1> Escolha1{*this};
    LazyWindow<TPerfil_H_La_Flexao> Perfil_H_La_Flexao{*this};
    LazyWindow<TFlexao_01> Flexao_01{*this};
    LazyWindow<TResultado3> Resultado3{*this};
    LazyWindow<TPerfil_H_Sol_Flexao> Perfil_H_Sol_Flexao{*this};
    LazyWindow<TPerfil_U_Lam_Flexao> Perfil_U_Lam_Flexao{*this};
    LazyWindow<TCantoneira_Dupla_Iguais_Flexao> Cantoneira_Dupla_Iguais_Flexao{*this};
    LazyWindow<TPerfil_Retangular_Cheio_Flexao> Perfil_Retangular_Cheio_Flexao{*this};
    LazyWindow<TPerfil_Circular_Flexao> Perfil_Circular_Flexao{*this};
    LazyWindow<TCantoneira_Dupla_Desiguais_Flexao> Cantoneira_Dupla_Desiguais_Flexao{*this};
    LazyWindow<TPerfil_Caixao_Flexao> Perfil_Caixao_Flexao{*this};
    LazyWindow<TEnrijece> Enrijece{*this};
    LazyWindow<TResultado4> Resultado4{*this};
    LazyWindow<TForcadecalculo> Forcadecalculo{*this};
    LazyWindow<TMomentos> Momentos{*this};
    LazyWindow<TResultado5> Resultado5{*this};
    LazyWindow<TResultado6> Resultado6{*this};
    LazyWindow<TValoresdeCm> ValoresdeCm{*this};

    // The section window of a type for the axial kinds and for the others;
    // null where none applies (or it is not built).
    QDialog* axialSectionWindow(int tipoPerfil) const;
    QDialog* flexureSectionWindow(int tipoPerfil) const;
    // Whether a flexure window exists for the type at all.
    static bool flexureApplies(int tipoPerfil);
    // The results window of an effort kind.
    QDialog* resultsWindow(int tipoEsforco) const;
    // A window by its class name (its objectName), created if it was not
    // yet, for the places that must not depend on its header; null for a
    // name that is no window of the program.
    QDialog* find(const QString& className) const;
    // A window made on first use: the registry owns it from now on and
    // finds it by its class name.
    void adopt(QDialog* window);
    // The class names of all the program's windows.
    static const std::vector<QString>& classNames();
    // The windows created so far, in the order they were.
    const std::vector<QDialog*>& created() const { return all_; }

private:
    template <typename T> friend class LazyWindow;
    void keep(QDialog* window) { all_.push_back(window); }

    std::vector<QDialog*> all_;
    UserDialogs* dialogs_ = nullptr;
};

// Shows a window modally when it exists; false when the user abandoned it
// (Escape, its close box, "Cancelar").
bool execWindow(QDialog* window);
