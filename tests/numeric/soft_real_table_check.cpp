// The software real against the x87 results of the table of cases
// (soft_real_table.h), in WebAssembly and on aarch64, where there is no x87
// unit: prints the cases it computes otherwise; exit status 1 when there is
// one. Usage: soft_real_table_check TABLE
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/numeric/soft_real_table.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TABLE\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1]);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string table = text.str();
    const int cases = numeric::table::Cases(table);
    const auto wrong = numeric::table::Mismatches(table);
    for (std::size_t i = 0; i < wrong.size() && i < 20; ++i) std::printf("%s\n", wrong[i].c_str());
    if (cases == 0 || !wrong.empty()) {
        std::printf("%zu of %d cases differ from the x87 unit's results in %s\n", wrong.size(),
                    cases, argv[1]);
        return 1;
    }
    std::printf("%d cases: the x87 unit's results, bit for bit\n", cases);
    return 0;
}
