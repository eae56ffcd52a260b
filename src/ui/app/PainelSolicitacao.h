// What a results window shows above its row of buttons so that it stands on
// its own: the steel and the lengths of the case, the row "Solicitação de
// cálculo" with the design forces of its effort (optional; none for the
// combined actions, whose forces are member data), and the verdict — each
// design force's ratio to the design resistance that governs, with
// "Atende"/"Não atende", or the text that says nothing was compared.
#pragma once

#include <QWidget>
#include <vector>

struct DesignCase;
struct ResultadoCaso;
class QLabel;
class QLineEdit;

class PainelSolicitacao : public QWidget {
    Q_OBJECT
public:
    PainelSolicitacao(QWidget* window, DesignCase& dc, int tipoEsforco, int pixelSize);

    // Reads the typed design forces into the state: an empty field is a
    // force not given. False, after a message naming the field and with the
    // focus in it, for a text that is not a number or out of range.
    bool le();
    // The verdict of a check; `calculado` false empties it.
    void mostra(const ResultadoCaso& r);
    // The verdict forgotten (the typed forces stay, they are the state's).
    void limpa();
    // The case's steel and lengths, and the fields, from the state.
    void atualiza();

    // The fields in their order (for the tab order and the tests).
    const std::vector<QLineEdit*>& campos() const { return edits_; }
    QLabel* LabelCaso = nullptr;
    QLabel* LabelVeredito = nullptr;

signals:
    // Enter in a field: compute again.
    void confirma();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void relayout();

    struct Campo {
        const char* nome;  // the state's field
        double* valor;
        bool* informada;
    };
    DesignCase& dc_;
    int esforco_;
    std::vector<Campo> campos_;
    std::vector<QLineEdit*> edits_;
};
