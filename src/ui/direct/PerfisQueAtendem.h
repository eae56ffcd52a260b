// TPerfisQueAtendem, "Perfis que atendem": the shapes of a catalogue family
// (or of every family the section type takes) checked for the direct
// window's effort, member data, design forces and steel by the chosen
// edition (or both), lightest first,
// with the governing ratio and limit state; those that fail below, or
// hidden. A double-click (or "Usar perfil") puts the shape in the form.
#pragma once

#include <QDialog>
#include <vector>

#include "core/app/DesignCase.h"
#include "core/results/Dimensionamento.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class TPerfisQueAtendem : public QDialog {
    Q_OBJECT
public:
    TPerfisQueAtendem(const DesignCase& entrada, QWidget* parent = nullptr);

    // What the list shows, in its order.
    const std::vector<PerfilAvaliado>& lista() const { return lista_; }

    QComboBox* ComboFamilia = nullptr;
    QComboBox* ComboNorma = nullptr;  // 1986, 2008, both
    QCheckBox* CheckNaoAtendem = nullptr;  // show the failing ones too
    QTreeWidget* Lista = nullptr;
    QLabel* LabelResumo = nullptr;
    QPushButton* BotaoUsar = nullptr;
    QPushButton* BotaoFechar = nullptr;

signals:
    void escolhido(const CatalogueEntry* perfil);

private:
    void procura();
    void mostra();
    void usa();

    DesignCase entrada_;
    std::vector<Series> familias_;
    std::vector<PerfilAvaliado> lista_;
};
