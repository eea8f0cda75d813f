#include "shell/program.hpp"

int main() {
    fd::Machine m;
    return fd::run_program(m).status;
}
