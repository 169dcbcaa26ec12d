// Writes the software real's table of cases with the x87 unit's results:
//
//     record_x87_table > tests/numeric/golden/x87_table.txt
//
// on x86-64, once the table's cases change; the desktop's test checks the
// file against the x87 unit, every build's against the software real.
#include <iostream>

#include "tests/numeric/x87_recording.h"

int main() {
    std::cout << numeric::table::RecordedTable();
    return 0;
}
