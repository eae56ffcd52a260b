// The main window TForm3, hub of the program: the effort kind, the section
// type and the steel grade, each confirmed by its button, with the workflow
// stage deciding which of them the user may touch.
#pragma once

#include "Window.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
struct LeituraCaso;

class TForm3 : public Window {
    Q_OBJECT
public:
    TForm3(DesignCase& state, Windows& windows);

    // The main window as the start-up notice leaves it: stage 0, effort view.
    void prepareStart();
    // Moves the window to the next view from Etapa.
    void Proxima_Etapa();

    // The effort list's full and reduced item sets.
    void fillEffortList(bool onlyAxial);
    // Selects a steel grade (runs the selection handler).
    void selectSteel(int index);

    // The resets shared by "Limpar" and the chooser: the section list with
    // no item and its reset text; the effort list with no item and
    // "Esforço." usable, "Perfil." not; "MR-250" again, the steel group and
    // "Calcular!" unusable.
    void resetSectionList(bool enabled);
    void resetEffortList();
    void resetSteel();

    // Case files. Opening replaces the case and leaves the window ready for
    // "Calcular!"; a bad file leaves everything as it was, with a message.
    bool abreCaso(const QString& caminho);
    // Saving writes the case the window shows, atomically; false (with a
    // message) when there is none or the file could not be written.
    bool salvaCaso(const QString& caminho);
    // Opens the case once this window is first shown (the command line).
    void abreAoMostrar(const QString& caminho);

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
    void Button2Click();
    void Button3Click();
    void RadioGroup1Click();
    void Limpar1Click();
    void Abrir1Click();
    void Salvar1Click();
    void Fechar1Click();
    void buildMenu(QMenuBar* bar);
    void carregaCaso(const LeituraCaso& lido, const QString& nome);

    void setEffortControls(bool enabled);
    void setSectionControls(bool enabled);
    void setCalculationControls(bool enabled);
};
