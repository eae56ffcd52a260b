// Build-time generator: the properties of every shape of the catalogue file,
// computed from its outline once and written as a table the core compiles,
// each number exactly as computed (the shortest text that reads back the
// same double).
//   gera-propriedades OUTPUT.cpp
#include "CatalogueData.h"
#include "CatalogueProperties.h"
#include "Families.h"
#include "core/app/Gravacao.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    std::string text =
        "// Generated at build time by src/core/catalogue/GeraPropriedades.cpp: the\n"
        "// properties of each row of data/perfis.csv, in the file's order.\n"
        "#include \"core/catalogue/CatalogueProperties.h\"\n\n"
        "const double kCatalogueProperties[][kCataloguePropertyCount] = {\n";
    for (int i = 0; i < kCatalogueRowCount; ++i) {
        const CatalogueRow& r = kCatalogueRows[i];
        ShapeProperties p;
        try {
            p = shapeProperties({r.series, r.designation, r.d, r.bf, r.tw, r.tf, r.R});
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", r.designation, e.what());
            return 1;
        }
        text += "    {";
        bool first = true;
        bool finite = true;
        const auto write = [&](double v) {
            char buffer[32];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
            text += (first ? "" : ", ") + std::string(buffer, end);
            first = false;
            finite = finite && std::isfinite(v);
        };
#define TARVENA_WRITE(field) write(p.field);
        TARVENA_CATALOGUE_PROPERTIES(TARVENA_WRITE)
#undef TARVENA_WRITE
        if (!finite) {
            std::fprintf(stderr, "%s: a property is not finite\n", r.designation);
            return 1;
        }
        text += std::string("},  // ") + r.designation + "\n";
    }
    text += "};\nconst int kCataloguePropertiesCount = " + std::to_string(kCatalogueRowCount) + ";\n";

    // Written as every file is: a failed build never leaves half a table.
    const Gravacao::Resultado r = Gravacao::grava(output, text);
    if (!r.ok)
        std::fprintf(stderr, "%s: %s\n", output.c_str(), r.motivo.c_str());
    return r.ok ? 0 : 1;
}
