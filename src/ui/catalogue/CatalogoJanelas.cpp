/*
 * Connects the section windows with the catalogue of shapes. The window's object name decides
 * which part of the catalogue applies and which numbered Edit field receives which value, so these
 * names and field numbers must agree with the windows. The button made here lets the user pick a
 * shape, writes its texts into the fields and then calls the caller's handler. For double angles
 * in bending it also keeps the pair's properties in step with the gap while the user types it. A
 * separate function gives the texts for the windows that ask for section properties.
 */
#include "CatalogoJanelas.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <memory>

#include "TextosCatalogo.h"
#include "core/app/DesignCase.h"
#include "core/catalogue/Catalogue.h"
#include "core/catalogue/SectionProperties.h"
#include "ui/kit/Numbers.h"

// Names are compared whole, so "TPerfil_H_La1" does not match "TPerfil_H_La". Windows for double
// angles use the catalogue of single angles. No value means that the window offers no catalogue,
// and its button then stays hidden. A window added here also needs its fields in camposDoPerfil,
// or a pick would write nothing.
std::optional<CatalogueUse> catalogoDaJanela(const QString& janela)
{
    if (janela == QLatin1String("TPerfil_H_La") || janela == QLatin1String("TPerfil_H_La_Flexao"))
        return CatalogueUse::RolledI;
    if (janela == QLatin1String("TPerfil_U_Lam") || janela == QLatin1String("TPerfil_U_Lam_Flexao"))
        return CatalogueUse::Channel;
    if (janela == QLatin1String("TCant_Abas_Iguais") || janela == QLatin1String("TCant_Dup_Abas_Iguais")
        || janela == QLatin1String("TCantoneira_Dupla_Iguais_Flexao"))
        return CatalogueUse::EqualAngle;
    if (janela == QLatin1String("TCant_Abas_Desiguais") || janela == QLatin1String("TCant_Dup_Abas_Desiguais")
        || janela == QLatin1String("TCantoneira_Dupla_Desiguais_Flexao"))
        return CatalogueUse::UnequalAngle;
    if (janela == QLatin1String("TPerfil_Tubular") || janela == QLatin1String("TPerfil_Circular_Flexao"))
        return CatalogueUse::CircularTube;
    if (janela == QLatin1String("TPerfil_Retangular"))
        return CatalogueUse::RectangularTube;
    return std::nullopt;
}

CamposPreenchidos camposDoPerfil(const QString& janela, const CatalogueEntry& perfil)
{
    const NominalShape& s = perfil.shape;
    const ShapeProperties& p = perfil.properties;
    const QString d = textoCmDeMm(s.d), bf = textoCmDeMm(s.bf), tw = textoCmDeMm(s.tw), tf = textoCmDeMm(s.tf);
    // H, B, D, e of the rolled I/H and U windows.
    const CamposPreenchidos dimensoes = {{"Edit1", d}, {"Edit2", bf}, {"Edit3", tf}, {"Edit4", tw}};
    const CamposPreenchidos flexao = {
        {"Edit1", d},
        {"Edit2", bf},
        {"Edit3", tf},
        {"Edit4", tw},
        {"Edit5", textoDuasCasas(p.A)},
        {"Edit6", textoQuatroAlgarismos(p.Ix)},
        {"Edit7", textoQuatroAlgarismos(p.Iy)},
        {"Edit8", textoQuatroAlgarismos(p.Wx)},
        {"Edit9", textoQuatroAlgarismos(p.Wy)},
        {"Edit10", textoQuatroAlgarismos(p.It)},
        {"Edit11", textoDuasCasas(p.rt)},
        {"Edit12", textoQuatroAlgarismos(p.Zx)},
        {"Edit13", textoQuatroAlgarismos(p.Zy)},
    };
    if (janela == QLatin1String("TPerfil_H_La") || janela == QLatin1String("TPerfil_U_Lam"))
        return dimensoes;
    if (janela == QLatin1String("TPerfil_H_La_Flexao"))
        return flexao;
    // The channel window has one field more, for Cw.
    if (janela == QLatin1String("TPerfil_U_Lam_Flexao"))
        return flexao + CamposPreenchidos{{"Edit14", textoQuatroAlgarismos(p.Cw)}};
    // Tubes: the outer radius R and the wall e; A the width, B the height.
    if (janela == QLatin1String("TPerfil_Tubular") || janela == QLatin1String("TPerfil_Circular_Flexao"))
        return {{"Edit1", textoCmDeMm(s.d / 2)}, {"Edit2", tf}};
    if (janela == QLatin1String("TPerfil_Retangular"))
        return {{"Edit1", bf}, {"Edit2", d}, {"Edit3", tf}};
    // Angles: A the leg along Y (the long one), B along X, e the thickness.
    if (janela == QLatin1String("TCant_Abas_Iguais") || janela == QLatin1String("TCant_Dup_Abas_Iguais")
        || janela == QLatin1String("TCantoneira_Dupla_Iguais_Flexao"))
        return {{"Edit1", d}, {"Edit2", tf}};
    if (janela == QLatin1String("TCant_Abas_Desiguais") || janela == QLatin1String("TCant_Dup_Abas_Desiguais"))
        return {{"Edit1", d}, {"Edit2", bf}, {"Edit3", tf}};
    // Here A is the horizontal leg and B the vertical one.
    if (janela == QLatin1String("TCantoneira_Dupla_Desiguais_Flexao"))
        return {{"Edit1", bf}, {"Edit2", d}, {"Edit3", tf}};
    return {};
}

// Gives the properties of a pair of angles set apart by the typed gap. The list is empty for any
// window other than the two for double angles in bending, and also when the gap cannot be used;
// callers take an empty list as nothing to write.
CamposPreenchidos propriedadesDaDupla(const QString& janela, const CatalogueEntry& perfil, const QString& gap)
{
    const bool iguais = janela == QLatin1String("TCantoneira_Dupla_Iguais_Flexao");
    if (!iguais && janela != QLatin1String("TCantoneira_Dupla_Desiguais_Flexao"))
        return {};
    const std::optional<double> t = readNumber(gap);
    // Written as !(t >= 0) so that a NaN is refused along with negative numbers; infinity is
    // caught by isfinite. A gap of 0 is accepted, and the button's handler relies on that.
    if (!t || !(*t >= 0) || !std::isfinite(*t))
        return {};
    const DuplaFlexao d = doubleAngleFlexure(perfil.shape, perfil.properties.It, *t);
    const auto q = [](double v) { return textoQuatroAlgarismos(v); };
    const auto c = [](double v) { return textoDuasCasas(v); };
    if (iguais)
        return {{"Edit4", c(d.Ag)}, {"Edit5", q(d.Ix)}, {"Edit6", q(d.Iy)}, {"Edit7", q(d.Wx)},
                {"Edit8", q(d.Wy)}, {"Edit9", q(d.It)}, {"Edit10", c(d.rt)}, {"Edit11", q(d.Zx)},
                {"Edit12", q(d.Zy)}, {"Edit13", c(d.Y0)}, {"Edit14", c(d.x)}};
    // Unequal legs need one more dimension field, so the properties start at Edit5 instead of
    // Edit4. It is not a plain shift: the last two change places, with Y0 before x for equal legs
    // and x before Y0 here.
    return {{"Edit5", c(d.Ag)}, {"Edit6", q(d.Ix)}, {"Edit7", q(d.Iy)}, {"Edit8", q(d.Wx)},
            {"Edit9", q(d.Wy)}, {"Edit10", q(d.It)}, {"Edit11", c(d.rt)}, {"Edit12", q(d.Zx)},
            {"Edit13", q(d.Zy)}, {"Edit14", c(d.x)}, {"Edit15", c(d.Y0)}};
}

// The field numbers follow each window's own form. The design case is read only for double angles,
// whose properties depend on the gap already stored there.
CamposPreenchidos propriedadesDoPerfil(const QString& janela, const CatalogueEntry& perfil, const DesignCase& dc)
{
    const ShapeProperties& p = perfil.properties;
    const QString Ix = textoQuatroAlgarismos(p.Ix), Iy = textoQuatroAlgarismos(p.Iy), Ag = textoDuasCasas(p.A);
    if (janela == QLatin1String("TPerfil_H_La1"))
        return {{"Edit1", Ix}, {"Edit3", Iy}, {"Edit15", Ag}};
    if (janela == QLatin1String("TPerfil_U_Lam1"))
        return {{"Edit1", Ix}, {"Edit3", Iy}, {"Edit6", Ag}};
    // A single angle buckles about its principal axes: Ix the major one (w),
    // Iy the minor one (z).
    const QString Iw = textoQuatroAlgarismos(p.Iw), Iz = textoQuatroAlgarismos(p.Iz);
    if (janela == QLatin1String("TCant_Abas_Iguais1"))
        return {{"Edit1", Iw}, {"Edit4", Iz}, {"Edit5", Ag}};
    // The minor inertia goes to Edit3 here but to Edit4 in the window for equal legs.
    if (janela == QLatin1String("TCant_Abas_Desiguais1"))
        return {{"Edit1", Iw}, {"Edit3", Iz}, {"Edit5", Ag}};
    const bool iguais = janela == QLatin1String("TCant_Dup_Abas_Iguais1");
    if (iguais || janela == QLatin1String("TCant_Dup_Abas_Desiguais1")) {
        // The gap comes from the record of the matching angle type, so it must have been stored
        // before this call. The pair's outline is then built with it and measured as one section.
        const double c = iguais ? dc.Cantoneira_Dupla_Abas_Iguais.c : dc.Cantoneira_Dupla_Abas_Desiguais.c;
        const SectionProperties par = sectionProperties(doubleAngleOutline(perfil.shape, c));
        // Edit2 has a different meaning in the two windows: the radius ry for equal legs, the
        // inertia Iy for unequal ones.
        return {{"Edit1", textoQuatroAlgarismos(par.Ix)},
                {"Edit2", iguais ? textoDuasCasas(par.ry) : textoQuatroAlgarismos(par.Iy)},
                {"Edit3", textoDuasCasas(par.A)}};
    }
    return {};
}

namespace {
// Shows the button when its window is shown, if the window offers the
// catalogue: the derived windows are named only after their base is built.
class MostraSeHaCatalogo : public QObject {
public:
    // Made a child of the button, so it is deleted along with it and needs no other owner.
    MostraSeHaCatalogo(QWidget* janela, QPushButton* botao) : QObject(botao), janela_(janela), botao_(botao)
    {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The name is read at each showing, not at construction, when it may still be that of the
        // base.
        if (objeto == janela_ && evento->type() == QEvent::Show)
            botao_->setVisible(catalogoDaJanela(janela_->objectName()).has_value());
        // The event is only observed; returning true would keep it from the window.
        return false;
    }

private:
    QWidget* janela_;
    QPushButton* botao_;
};
}  // namespace

// Returns the button hidden and not laid out; placing it is up to the caller. The fields Edit3 and
// Edit4 must already be children of the window, because they are looked up and connected here. The
// design case and the registry are held by reference and must outlive the button.
QPushButton* criaBotaoCatalogo(QWidget* janela, DesignCase& dc, Windows& reg,
                               std::function<void(const CatalogueEntry&, const CamposPreenchidos&)> escolhido)
{
    auto* botao = new QPushButton(QStringLiteral("&Catálogo..."), janela);
    botao->setObjectName(QStringLiteral("BitBtn2"));
    // In a dialog, a push button is otherwise auto-default and could be triggered by Enter in a
    // field.
    botao->setAutoDefault(false);
    botao->setToolTip(QStringLiteral("Escolher um perfil do catálogo"));
    botao->hide();
    new MostraSeHaCatalogo(janela, botao);
    // A double angle picked for bending: its pair's properties follow the gap
    // as it is retyped, in the fields that still hold what was written.
    struct Dupla {
        // Null while there is no pair to follow. The entry is not owned and must stay alive as
        // long as it is kept here.
        const CatalogueEntry* perfil = nullptr;
        CamposPreenchidos escritos;
    };
    // Shared because the typing handler and the click handler both use it after this function has
    // returned.
    auto dupla = std::make_shared<Dupla>();
    const auto segueEspacamento = [janela, dupla](const QString& gap) {
        if (!dupla->perfil)
            return;
        // Empty when the gap cannot be read; the loop then finds no text for any field and clears
        // those it still controls.
        CamposPreenchidos novos = propriedadesDaDupla(janela->objectName(), *dupla->perfil, gap);
        for (auto& [edit, escrito] : dupla->escritos) {
            auto* campo = janela->findChild<QLineEdit*>(edit);
            // If "12,50" was written and the field now reads "13", it belongs to the user and is
            // left alone. It is followed again only if its text matches the remembered one.
            if (!campo || campo->text() != escrito)
                continue;  // typed over by the user
            QString texto;
            for (const auto& [e, t] : novos)
                if (e == edit)
                    texto = t;
            // setText does not emit textEdited, so this write does not call the handler again. The
            // text is remembered even when empty, which lets the next valid gap refill the field.
            campo->setText(texto);
            escrito = texto;
        }
    };
    for (const char* nome : {"Edit3", "Edit4"})
        if (auto* gap = janela->findChild<QLineEdit*>(QLatin1String(nome)))
            QObject::connect(gap, &QLineEdit::textEdited, botao, [janela, gap, segueEspacamento] {
                // Both fields are connected because the final name may not be set yet; the right
                // one is chosen while typing. In the window for equal legs Edit4 holds the area,
                // and in the one for unequal legs Edit3 holds the thickness, so neither may be
                // taken for a gap there.
                const bool iguais = janela->objectName() == QLatin1String("TCantoneira_Dupla_Iguais_Flexao");
                if (gap->objectName() == (iguais ? QLatin1String("Edit3") : QLatin1String("Edit4")))
                    segueEspacamento(gap->text());
            });
    QObject::connect(botao, &QPushButton::clicked, janela,
                     [janela, &dc, &reg, dupla, escolhido = std::move(escolhido)] {
        const std::optional<CatalogueUse> uso = catalogoDaJanela(janela->objectName());
        // Null when the window has no catalogue or no shape comes back; the fields and the
        // followed pair then stay as they were.
        const CatalogueEntry* perfil = uso ? pickShape(dc, reg, *uso) : nullptr;
        if (!perfil)
            return;
        CamposPreenchidos campos = camposDoPerfil(janela->objectName(), *perfil);
        // A double angle in bending: the pair's properties with the gap typed
        // (Edit3 of equal legs, Edit4 of unequal ones).
        const bool iguais = janela->objectName() == QLatin1String("TCantoneira_Dupla_Iguais_Flexao");
        // The shape's own fields do not include the gap, so what the user typed there survives the
        // pick. For the other windows both property lists come back empty, and no pair is
        // followed.
        if (const auto* gap = janela->findChild<QLineEdit*>(iguais ? QStringLiteral("Edit3") : QStringLiteral("Edit4"))) {
            const CamposPreenchidos par = propriedadesDaDupla(janela->objectName(), *perfil, gap->text());
            campos += par;
            // No gap yet: the empty fields are filled once it is typed.
            CamposPreenchidos vazios = propriedadesDaDupla(janela->objectName(), *perfil, QStringLiteral("0"));
            // The gap of 0 serves only to obtain the names of the fields; the values are thrown
            // away. With no usable gap these blanks are what is remembered, so later typing fills
            // the fields that are empty and leaves those that already hold text.
            for (auto& campo : vazios)
                campo.second.clear();
            *dupla = {vazios.isEmpty() ? nullptr : perfil, par.isEmpty() ? vazios : par};
        }
        // Each listed name must exist in the window as a line edit, since the result is used
        // without a test.
        for (const auto& [edit, texto] : campos)
            janela->findChild<QLineEdit*>(edit)->setText(texto);
        // Called last, so the handler finds the fields already written and receives the same
        // texts, the pair's properties included.
        escolhido(*perfil, campos);
    });
    return botao;
}
