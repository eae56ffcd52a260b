// Build-time generator: the Saint-Venant torsion constant of every shape of
// the catalogue file, solved on its outline once, written as a table the core
// compiles. Solving it when the program starts would cost seconds.
//   gera-torcao OUTPUT.cpp
#include "CatalogueData.h"
#include "Families.h"
#include "Torsion.h"
#include "core/app/Gravacao.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

namespace {
// Steps per thinnest wall of the coarser grid: the solved It of every row
// differs by less than 0.03 % from that of a grid half as fine again.
constexpr int kStepsPerWall = 8;

// The thinnest wall of the shape, cm: the grid is a fraction of it.
double thinnestWall(const CatalogueRow& r)
{
    if (r.series == Series::L)
        return r.tf / 10;
    double t = std::fmin(r.tw, r.tf);
    // Sloped flanges are thinner at the toe than their mean thickness.
    if (r.series == Series::I)
        t = std::fmin(t, r.tf - (r.bf - r.tw) / 24);
    if (r.series == Series::U)
        t = std::fmin(t, r.tf - (r.bf - r.tw) / 12);
    return t / 10;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    std::string text =
        "// Generated at build time by src/core/catalogue/GeraTorcao.cpp: It (cm⁴) of\n"
        "// each row of data/perfis.csv, in the file's order.\n"
        "#include \"core/catalogue/CatalogueTorsion.h\"\n\n"
        "const double kCatalogueTorsion[] = {\n";
    for (int i = 0; i < kCatalogueRowCount; ++i) {
        const CatalogueRow& r = kCatalogueRows[i];
        // Tubes: the closed-section formula of the family (a hole is not a
        // Dirichlet boundary of the stress function).
        const NominalShape shape{r.series, r.designation, r.d, r.bf, r.tw, r.tf, r.R};
        const bool tube = r.series == Series::TC || r.series == Series::TR;
        double it = 0;
        try {
            it = tube ? shapeProperties(shape).It : torsionConstant(shapeOutline(shape), thinnestWall(r), kStepsPerWall);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", r.designation, e.what());
            return 1;
        }
        if (!std::isfinite(it) || it <= 0) {
            std::fprintf(stderr, "%s: no torsion constant\n", r.designation);
            return 1;
        }
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, it).ptr;
        text += "    " + std::string(buffer, end) + ",  // " + r.designation + "\n";
    }
    text += "};\nconst int kCatalogueTorsionCount = " + std::to_string(kCatalogueRowCount) + ";\n";

    // Written as every file is: a failed build never leaves half a table.
    const Gravacao::Resultado r = Gravacao::grava(output, text);
    if (!r.ok)
        std::fprintf(stderr, "%s: %s\n", output.c_str(), r.motivo.c_str());
    return r.ok ? 0 : 1;
}
