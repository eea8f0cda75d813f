// make_large_case DIR N [PRINTER]: the installation data and a case of N creditors, N property
// items and a plan of N unsecured creditors in DIR, ready for a headless run there.

#include <cstdlib>
#include <exception>
#include <iostream>

#include "bench/large_case.hpp"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: make_large_case DIR N [PRINTER]\n";
        return 2;
    }
    try {
        fd::bench::write_large_case(argv[1], std::atol(argv[2]), argc == 4 ? argv[3] : "PLAIN");
    } catch (const std::exception& e) {
        std::cerr << "make_large_case: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
