/*
 * Tests the last two digits for 11 to 14, then the last alone: 111 takes many, 121 takes one.
 */
#include "text/russian_plural.h"

std::string_view RussianPlural(std::int64_t count, std::string_view one, std::string_view few,
                               std::string_view many) {
    // The remainder is negated, not the count, because the lowest int64_t has no positive
    // counterpart.
    const std::int64_t n = count < 0 ? -(count % 100) : count % 100;
    if (n >= 11 && n <= 14) return many;
    switch (n % 10) {
        case 1:
            return one;
        case 2:
        case 3:
        case 4:
            return few;
        default:
            return many;
    }
}
