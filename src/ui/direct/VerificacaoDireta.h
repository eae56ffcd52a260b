// TVerificacaoDireta, "Verificação direta": one form with the whole case —
// effort, section type and its entries, member data, design forces, steel
// and the answers the guided chain would ask for — checked again after each
// change, beside its results, memorial and charts. It works on its own copy
// of a case; the guided chain and the main window's state are untouched.
// Cases open and save as the main window's do.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "core/app/DesignCase.h"
#include "core/results/VerificacaoDireta.h"

struct CatalogueEntry;
struct Windows;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class TGrafico;

class TVerificacaoDireta : public QDialog {
    Q_OBJECT
public:
    explicit TVerificacaoDireta(Windows& windows, QWidget* parent = nullptr);

    // Opens a case file into the form; false (with a message) when it cannot.
    bool abre(const QString& caminho);
    // Saves the form's case; false (with a message) when it is incomplete
    // or the file could not be written.
    bool salva(const QString& caminho);
    // Puts a catalogue shape into the section fields.
    bool colocaPerfil(const CatalogueEntry& perfil);

    // The edit box of a field of the state ("Kx", "Perfil_H_Lam.D"), or null.
    QLineEdit* campo(const QString& nome) const;
    // The label that says why that field is refused.
    QLabel* erroDe(const QString& nome) const;
    // The inputs of the last form whose every field was accepted, and what
    // checking them gave.
    const DesignCase& entrada() const { return entrada_; }
    const CasoDireto& resultado() const { return resultado_; }
    // Whether the results shown are those of the form as it reads now.
    bool atual() const { return atual_; }
    const QString& arquivo() const { return arquivo_; }

    QComboBox* ComboEsforco = nullptr;
    QComboBox* ComboPerfil = nullptr;
    QComboBox* ComboAco = nullptr;
    QLineEdit* EditFy = nullptr;  // MPa, under "Outro"
    QLineEdit* EditFu = nullptr;
    QLineEdit* EditBusca = nullptr;  // search over the catalogue
    QPushButton* BotaoCatalogo = nullptr;
    QCheckBox* CheckContinuar = nullptr;  // Resposta_Esbeltez
    QCheckBox* CheckMesa = nullptr;       // Mesa_Comprimida of the double angles
    QLineEdit* EditNdE = nullptr;         // design force of the effective width
    QLabel* LabelNotas = nullptr;         // the questions the last run answered
    QLabel* LabelEstado = nullptr;        // why the results are greyed, or the run's messages
    QLabel* Resultados1986 = nullptr;
    QLabel* Veredito1986 = nullptr;
    QLabel* Resultados2008 = nullptr;
    QLabel* Veredito2008 = nullptr;
    QTabWidget* Abas = nullptr;
    QTextBrowser* Memorial = nullptr;      // NBR 8800:1986
    QTextBrowser* Memorial2008 = nullptr;
    TGrafico* Graficos = nullptr;
    QPushButton* BotaoAbrir = nullptr;
    QPushButton* BotaoSalvar = nullptr;
    QPushButton* BotaoSalvarComo = nullptr;
    QPushButton* BotaoPerfis = nullptr;
    QPushButton* BotaoFechar = nullptr;

public slots:
    // Reads the form and checks it again; the results stay (greyed) when a
    // field is refused.
    void recalcula();

private:
    struct Campo {
        std::string nome;    // the state's field
        std::string janela;  // the guided window whose rules it follows
        QLineEdit* edit;
        QLabel* erro;
        bool opcional;       // a design force: empty is none
    };
    void montaCampos();
    void adicionaCampo(QFormLayout* form, QWidget* pai, const std::string& nome, const std::string& janela,
                       bool opcional, const char* rotulo = nullptr, const char* descricao = nullptr);
    // `semSecao`: the section's own fields are neither read nor marked.
    bool leFormulario(DesignCase& e, bool semSecao = false);
    void marca(Campo& c, const QString& mensagem);
    void mostraResultados();
    void atualizaAbas();
    void preencheFormulario(const DesignCase& caso, int aco);
    void atualizaBusca();
    void catalogoClick();
    void abrirClick();
    void salvarClick();
    void salvarComoClick();
    void perfisClick();

    Windows& reg_;
    std::vector<Campo> campos_;
    QGroupBox* grupoSecao_ = nullptr;
    QGroupBox* grupoBarra_ = nullptr;
    QGroupBox* grupoForcas_ = nullptr;
    QFormLayout* formSecao_ = nullptr;
    QFormLayout* formBarra_ = nullptr;
    QFormLayout* formForcas_ = nullptr;
    DesignCase entrada_;
    CasoDireto resultado_;
    bool atual_ = false;
    bool memorialVelho_ = true;
    bool memorial2008Velho_ = true;
    QWidget* abaGraficos_ = nullptr;
    bool graficosVelhos_ = true;
    bool preenchendo_ = false;
    QString arquivo_;
};

// The window, made on first use and kept by the registry.
TVerificacaoDireta& janelaDireta(Windows& windows);
