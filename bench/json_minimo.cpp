// The floor of one checker process (not a test): reads one JSON file,
// parses it with nlohmann-json and prints one line. scripts/bench-verificar.sh
// times tarvena-verificar beside it.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    std::ifstream f(argv[1], std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(s.str(), nullptr, false);
    std::printf("%s: %zu campos\n", argv[1], doc.is_object() ? doc.size() : std::size_t{0});
    return doc.is_discarded() ? 2 : 0;
}
