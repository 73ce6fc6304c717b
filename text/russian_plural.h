#pragma once

#include <cstdint>
#include <string_view>

// The form of a Russian noun after a whole number: `one` after 1, 21, 101 … ("раз"), `few`
// after 2–4, 22–24 … ("раза"), `many` after 0, 5–20, 25–30, 111 … ("раз"). The forms are
// given in any encoding; one of them is returned.
std::string_view RussianPlural(std::int64_t count, std::string_view one, std::string_view few,
                               std::string_view many);
