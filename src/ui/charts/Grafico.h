// TGrafico: the member on the strength curves that gave the results of the
// results window it was opened from (compression, bending, shear, bending
// with tension or with compression). The curves come from the core's
// calculations run on copies of the state; this window only draws them. The
// pictures can be saved (PNG, SVG) or copied to the clipboard.
#pragma once

#include <QDialog>

#include "core/app/Gravacao.h"

struct DesignCase;
class QChart;
class QChartView;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class VistaGrafico;

enum class TipoGrafico { Compressao, Flexao, Cisalhamento, Flexotracao, Flexocompressao };

class TGrafico : public QDialog {
    Q_OBJECT
public:
    explicit TGrafico(QWidget* parent);

    // Samples the curves of the kind for the state and lays out the charts;
    // a fault of the calculations propagates (the caller guards it).
    void monta(TipoGrafico tipo, const DesignCase& dc);

    // The charts (and notes) as one picture; the file's suffix (.png or .svg)
    // chooses the format. Written through Gravacao: the reason when it could
    // not be written, the previous file left as it was.
    Gravacao::Resultado salvaImagem(const QString& arquivo) const;
    QImage imagem() const;
    int graficos() const { return graficos_; }

    QPushButton* BitBtnSalvar = nullptr;  // "Salvar imagem..."
    QPushButton* BitBtnCopiar = nullptr;  // "Copiar"
    QPushButton* BitBtnFechar = nullptr;  // "Fechar"

private:
    void limpa();
    VistaGrafico* adiciona(QChart* chart);
    void nota(const QString& texto);
    void salvarClick();
    void copiarClick();

    void compressao(const DesignCase& dc);
    void flexao(const DesignCase& dc);
    void cisalhamento(const DesignCase& dc);
    void flexotracao(const DesignCase& dc);
    void flexocompressao(const DesignCase& dc);

    QWidget* conteudo_ = nullptr;  // what is saved and copied
    QScrollArea* rolagem_ = nullptr;
    QGridLayout* grade_ = nullptr;
    int graficos_ = 0;
    int notas_ = 0;
};

// Opens the chart window of a results window (by its class name) for the
// state, under the fault guard.
void abreGrafico(QWidget* resultados, const DesignCase& dc);
