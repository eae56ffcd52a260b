// Paired runs of two commands (not a test): runs A and B in turn, N times,
// alternating which goes first, and prints for each the medians of its
// wall time, CPU time and peak memory, and the medians of the ratios A/B of
// each pair. The benchmark scripts time the program against its baseline
// with it.
//   tarvena_medida N -- A [args...] -- B [args...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <vector>

namespace {
struct Medida {
    double parede = 0;  // ms
    double cpu = 0;     // ms
    double pico = 0;    // MB
};

Medida roda(const std::vector<char*>& comando)
{
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int nulo = ::open("/dev/null", O_WRONLY);
        ::dup2(nulo, 1);
        ::dup2(nulo, 2);
        ::execvp(comando[0], comando.data());
        std::_Exit(127);
    }
    int status = 0;
    rusage uso{};
    ::wait4(pid, &status, 0, &uso);
    const auto fim = std::chrono::steady_clock::now();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        std::fprintf(stderr, "tarvena_medida: %s did not start\n", comando[0]);
        std::exit(2);
    }
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return {std::chrono::duration<double, std::milli>(fim - inicio).count(), ms(uso.ru_utime) + ms(uso.ru_stime),
            static_cast<double>(uso.ru_maxrss) / 1024.0};
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 5 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: %s N -- A [args...] -- B [args...]\n", argv[0]);
        return 2;
    }
    const int n = std::max(1, std::atoi(argv[1]));
    std::vector<char*> a, b;
    int i = 3;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        a.push_back(argv[i]);
    for (++i; i < argc; ++i)
        b.push_back(argv[i]);
    if (a.empty() || b.empty())
        return 2;
    a.push_back(nullptr);
    b.push_back(nullptr);

    std::vector<double> pa, pb, ca, cb, ma, mb, rp, rc, rm;
    for (int k = 0; k < n; ++k) {
        Medida x, y;
        if (k % 2) {
            y = roda(b);
            x = roda(a);
        } else {
            x = roda(a);
            y = roda(b);
        }
        pa.push_back(x.parede), pb.push_back(y.parede);
        ca.push_back(x.cpu), cb.push_back(y.cpu);
        ma.push_back(x.pico), mb.push_back(y.pico);
        rp.push_back(x.parede / y.parede);
        rc.push_back(y.cpu > 0 ? x.cpu / y.cpu : 0);
        rm.push_back(x.pico / y.pico);
    }
    std::printf("wall   %9.2f ms beside %9.2f ms: %.2fx\n", mediana(pa), mediana(pb), mediana(rp));
    std::printf("CPU    %9.2f ms beside %9.2f ms: %.2fx\n", mediana(ca), mediana(cb), mediana(rc));
    std::printf("memory %9.1f MB beside %9.1f MB: %.2fx\n", mediana(ma), mediana(mb), mediana(rm));
    std::printf("(medians of %d paired runs; ratios are the medians of the pairs)\n", n);
    return 0;
}
