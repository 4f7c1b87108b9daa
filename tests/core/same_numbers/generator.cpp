// Writes the same-numbers table: the hand-picked cases with their texts, and
// a digest of every generated case's texts for each calculation. Run on
// x86-64 Linux after a deliberate change of what the calculator shows:
//
//   build/tests/core/same_numbers_generator > tests/core/same_numbers/table.txt
//
// With --list NAME, prints that calculation's generated cases one per line,
// so that the listings of two platforms can be compared with diff.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "core/float_state.h"
#include "same_numbers/corpus.h"
#include "same_numbers/hand_picked.h"

namespace sn = tessaril::same_numbers;

int main(int argc, char** argv) {
    tessaril::setCalculationFloatState();
    if (argc == 3 && std::string_view(argv[1]) == "--list") {
        const auto* info = sn::calculationNamed(argv[2]);
        if (info == nullptr) {
            std::cerr << "no calculation named " << argv[2] << '\n';
            return 2;
        }
        for (const auto& inputs : sn::generatedInputs(info->calculation, sn::kSeed, sn::kCount)) {
            std::cout << sn::caseLine(inputs, sn::joinedResults(info->calculation, inputs)) << '\n';
        }
        return 0;
    }
    if (argc != 1) {
        std::cerr << "usage: same_numbers_generator [--list CALCULATION]\n";
        return 2;
    }

    std::cout << "# The texts the calculator shows for the same inputs on every platform.\n"
                 "# Made on x86-64 Linux by same_numbers_generator; checked by the\n"
                 "# core_same_numbers test on every build.\n"
                 "#\n"
                 "# case CALCULATION: INPUT BOXES -> RESULT BOXES (each joined by ;)\n";
    for (const auto& [name, inputs] : sn::handPickedCases()) {
        const auto* info = sn::calculationNamed(name);
        std::cout << "case " << name << ": "
                  << sn::caseLine(inputs, sn::joinedResults(info->calculation, inputs)) << '\n';
    }
    std::cout << "#\n"
                 "# generated CALCULATION SEED COUNT DIGEST: the 64-bit FNV-1a of the lines\n"
                 "# that same_numbers_generator --list CALCULATION prints\n";
    for (const auto& info : sn::calculations()) {
        std::cout << "generated " << info.name << ' ' << sn::kSeed << ' ' << sn::kCount << ' '
                  << sn::generatedDigest(info.calculation, sn::kSeed, sn::kCount) << '\n';
    }
    return 0;
}
