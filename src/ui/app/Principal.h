// The main window TForm3, hub of the program: the effort kind, the section
// type and the steel grade, each confirmed by its button, with the workflow
// stage deciding which of them the user may touch.
#pragma once

#include <QByteArray>
#include <string>

#include "ui/kit/Window.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
struct EscritaCaso;
struct LeituraCaso;
class QAction;

// Which of the main window's groups are usable: the effort list and
// "Esforço.", the section list and "Perfil.", the steels and "Calcular!".
struct ControlesDaEtapa {
    bool esforco;
    bool perfil;
    bool calculo;
};

class TForm3 : public Window {
    Q_OBJECT
public:
    TForm3(DesignCase& state, Windows& windows);

    // The main window as the start-up notice leaves it: the first stage.
    void prepareStart();
    // Enters a stage (Etapas in Flow.h): every control as the stage's row
    // of the table has it.
    void entraNaEtapa(int etapa);
    // Moves the window to the view that "Esforço." or "Perfil." leads to
    // from the current stage.
    void Proxima_Etapa();

    // The effort list's full and reduced item sets.
    void fillEffortList(bool onlyAxial);
    // Selects a steel grade (runs the selection handler).
    void selectSteel(int index);

    // The resets that "Limpar" and the chooser make before entering a
    // stage: the section list with no item and its reset text, the effort
    // list with no item and its reset text, "MR-250" again.
    void resetSectionList();
    void resetEffortList();
    void resetSteel();
    // The section list closed: the type of a section being entered stays.
    void fixaListaDePerfis();

    // Case files. Opening replaces the case and leaves the window ready for
    // "Calcular!"; a bad file leaves everything as it was, with a message.
    // A path is the system's bytes; the QString forms take a name as the
    // toolkit holds it.
    bool abreCaso(const QString& caminho);
    bool abreCaso(const QByteArray& caminho);
    // Saving writes the case the window shows, atomically; false (with a
    // message) when there is none or the file could not be written. The
    // file becomes the case's: "Salvar" writes there again.
    bool salvaCaso(const QString& caminho);
    bool salvaCaso(const QByteArray& caminho);
    // Opens the case once this window is first shown (the command line).
    void abreAoMostrar(const QString& caminho);
    void abreAoMostrar(const QByteArray& caminho);

signals:
    // "Fechar" went ahead (nothing unsaved, or the user chose): the program
    // ends.
    void encerrado();

public:
    QComboBox* ComboBox1 = nullptr;  // section type
    QComboBox* ComboBox2 = nullptr;  // effort kind
    QPushButton* Button1 = nullptr;  // "Calcular!"
    QPushButton* Button2 = nullptr;  // "Esforço."
    QPushButton* Button3 = nullptr;  // "Perfil."
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* steel = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;

private:
    void Button1Click();
    void voltaAEtapa(QComboBox* lista);
    void Button2Click();
    void Button3Click();
    void RadioGroup1Click();
    void Limpar1Click();
    void Abrir1Click();
    // "Salvar": to the case's file once it has one, else as "Salvar como...";
    // true when the case was written.
    bool Salvar1Click();
    bool SalvarComo1Click();
    void Fechar1Click();
    // Before the case is left (Fechar, Abrir, Limpar): when it changed since
    // it was opened or saved, "Salvar as alterações do caso?". False when
    // the user cancels or the save did not happen.
    bool podeDeixarOCaso();
    EscritaCaso textoDoCaso() const;
    void buildMenu(QMenuBar* bar);
    void carregaCaso(const LeituraCaso& lido, const QString& nome);

    void mostraControles(const ControlesDaEtapa& controles);

    QAction* abrir_ = nullptr;
    QByteArray arquivo_;  // the case's file, empty for a new case
    std::string salvo_;   // the case's text when it was opened or saved

protected:
    // The shortcuts of "Abrir" reach the menu from the edit boxes too
    // (Ctrl+A would select their text).
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The window manager's close (its Alt+F4, its close box) is "Fechar".
    void closeEvent(QCloseEvent* event) override;
};
