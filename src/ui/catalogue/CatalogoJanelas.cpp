#include "CatalogoJanelas.h"

#include "TextosCatalogo.h"
#include "core/catalogue/Catalogue.h"
#include "core/catalogue/SectionProperties.h"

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
    if (janela == QLatin1String("TPerfil_U_Lam_Flexao"))
        return flexao + CamposPreenchidos{{"Edit14", textoQuatroAlgarismos(p.Cw)}};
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

CamposPreenchidos propriedadesDoPerfil(const QString& janela, const CatalogueEntry& perfil, double gap)
{
    const ShapeProperties& p = perfil.properties;
    const QString Ix = textoQuatroAlgarismos(p.Ix), Iy = textoQuatroAlgarismos(p.Iy), Ag = textoDuasCasas(p.A);
    if (janela == QLatin1String("TPerfil_H_La1"))
        return {{"Edit1", Ix}, {"Edit3", Iy}, {"Edit15", Ag}};
    if (janela == QLatin1String("TPerfil_U_Lam1"))
        return {{"Edit1", Ix}, {"Edit3", Iy}, {"Edit6", Ag}};
    if (janela == QLatin1String("TCant_Abas_Iguais1"))
        return {{"Edit1", Ix}, {"Edit4", Iy}, {"Edit5", Ag}};
    if (janela == QLatin1String("TCant_Abas_Desiguais1"))
        return {{"Edit1", Ix}, {"Edit3", Iy}, {"Edit5", Ag}};
    const bool iguais = janela == QLatin1String("TCant_Dup_Abas_Iguais1");
    if (iguais || janela == QLatin1String("TCant_Dup_Abas_Desiguais1")) {
        const SectionProperties par = sectionProperties(doubleAngleOutline(perfil.shape, gap));
        return {{"Edit1", textoQuatroAlgarismos(par.Ix)},
                {"Edit2", iguais ? textoDuasCasas(par.ry) : textoQuatroAlgarismos(par.Iy)},
                {"Edit3", textoDuasCasas(par.A)}};
    }
    return {};
}
