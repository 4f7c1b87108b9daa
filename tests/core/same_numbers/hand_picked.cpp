/*
 * Supplies the input texts of the hand-picked cases, each keyed by a name that calculationNamed
 * looks up. The generator writes every case as a "case" line with the result texts it obtains, and
 * the same-numbers test recomputes those texts from the table. Each list needs exactly as many
 * texts as its calculation has input boxes, and the test checks this. The table has to be
 * regenerated after any change here.
 */
#include "same_numbers/hand_picked.h"

namespace tessaril::same_numbers {

std::vector<HandPickedCase> handPickedCases() {
    // The lists probe edges: blanks and a lone "-", all-blank pages, near-equal large readings, a
    // sum past the largest double, negative bases with whole and fractional exponents, zero to a
    // negative power, underflow, a subnormal root, logs of zero and negatives, and base 1. The
    // conformity lists run to 23 boxes: the indication-error, repeatability and zero-span-drift
    // pages' 5, 6 and 5, then MPEV, U_s, coverage factor, δ and three limits.
    return {
        // Everyday readings, blanks among them, and the special results.
        {"repeatability", {"10.0", "10.1", "9.9", "10.0", "10.2", "9.8"}},
        {"repeatability", {"100.02", "", "99.98", "-", "100.01", "99.99"}},
        {"repeatability", {"5", "", "", "", "", ""}},
        {"repeatability", {"", "", "", "", "", ""}},
        {"repeatability", {"-1", "1", "-1", "1", "", ""}},
        {"repeatability", {"10000001", "10000003", "10000002", "", "", ""}},
        {"indication-error", {"99.8", "100.1", "99.9", "100", "200"}},
        {"indication-error", {"1.005", "", "", "1", "0"}},
        {"indication-error", {"", "", "", "", ""}},
        {"zero-span-drift", {"0.1", "0.3", "80.0", "80.6", "100"}},
        {"zero-span-drift", {"0", "0", "0", "0", "0"}},
        {"sum-and-mean", {"1.5", "2.25", "", "-0.75", "3", "4", "", "5.5", "6", "-7"}},
        {"sum-and-mean", {"1e308", "1e308", "", "", "", "", "", "", "", ""}},
        {"power", {"2", "0.5"}},
        {"power", {"-8", "3"}},
        {"power", {"-8", "0.5"}},
        {"power", {"1.0001", "100000"}},
        {"power", {"0", "-1"}},
        {"power", {"10", "-400"}},
        {"square-root", {"2"}},
        {"square-root", {"-4"}},
        {"square-root", {"1e-320"}},
        {"natural-log", {"2"}},
        {"natural-log", {"0"}},
        {"natural-log", {"-1"}},
        {"natural-antilog", {"1"}},
        {"natural-antilog", {"709.78"}},
        {"natural-antilog", {"-745.2"}},
        {"log-base", {"2", "10"}},
        {"log-base", {"10", "1000"}},
        {"log-base", {"1", "5"}},
        // The judgement: the worked example, the boundaries, and no range.
        {"conformity", {"50.2", "50.4", "50.1", "50.0", "150",  "10.0",  "10.1",  "9.9",
                        "10.0", "10.2", "9.8",  "0.4",  "1.1",  "200.3", "202.6", "300",
                        "1.0",  "0.5",  "",     "0.1",  "1.41", "0.2",   "0.53"}},
        {"conformity", {"100.1", "", "", "100", "100", "",    "",  "", "", "", "", "",
                        "",      "", "", "",    "0.3", "0.2", "2", "", "", "", ""}},
        {"conformity", {"100.6", "", "", "100", "100", "",    "",  "", "", "", "", "",
                        "",      "", "", "",    "0.6", "0.2", "2", "", "", "", ""}},
        {"conformity", {"50.2", "50.4", "50.1", "50.0", "",    "7",   "",  "",  "",  "",  "", "0",
                        "1",    "50",   "51",   "",     "1.0", "0.5", "2", "1", "1", "1", "1"}},
    };
}

}  // namespace tessaril::same_numbers
