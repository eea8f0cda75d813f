// casefile build CASE.json DIR | casefile dump DIR | casefile schema

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/casefile/lib/casefile.hpp"

namespace {

int usage() {
    std::cerr << "usage: casefile build CASE.json DIR   write the settings and case files\n"
                 "       casefile dump DIR              print them as JSON\n"
                 "       casefile schema                print the schema document\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace fd::casefile;
    if (argc < 2) return usage();
    const std::string cmd = argv[1];
    try {
        if (cmd == "build" && argc == 4) {
            std::error_code ec;
            if (std::filesystem::is_directory(argv[2], ec))
                throw Error(std::string(argv[2]) + ": cannot read the file: it is a directory");
            std::ifstream in(argv[2], std::ios::binary);
            if (!in) throw Error(std::string(argv[2]) + ": cannot read the file");
            nlohmann::ordered_json doc;
            try {
                doc = nlohmann::ordered_json::parse(in);
            } catch (const nlohmann::json::parse_error& e) {
                throw Error(std::string(argv[2]) + ": not a JSON document: " + e.what());
            }
            build_case(doc, argv[3]);
            return 0;
        }
        if (cmd == "dump" && argc == 3) {
            std::cout << dump_case(argv[2]).dump(2, ' ', false) << "\n";
            return std::cout.good() ? 0 : 1;
        }
        if (cmd == "schema" && argc == 2) {
            std::cout << schema_markdown();
            return 0;
        }
    } catch (const Error& e) {
        std::cerr << "casefile: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        // A host failure the checks above did not foresee: said, never a crash.
        std::cerr << "casefile: " << e.what() << "\n";
        return 1;
    }
    return usage();
}
