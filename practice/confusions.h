#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/run_queries.h"

// Capitals folded to their letters ("О" typed for "Л" counts as "о" for "л"), a key typed for
// itself in the other case left out; ordered as the queries order them: by the expected key,
// the most frequent first.
std::vector<Confusion> MergedConfusions(const std::vector<Confusion>& confusions);

// The keys typed in place of `key` (lower case, Windows-1251), at most `most`, named for the
// learner in UTF-8: "вместо «о»: «л» 12 раз, «а» 5"; empty when none was.
std::string ConfusionText(unsigned char key, const std::vector<Confusion>& confusions,
                          std::size_t most = 3);

// The keys most often typed in place of another, the most confused first (by their
// confusions summed), at most `count`.
std::vector<unsigned char> MostConfusedKeys(const std::vector<Confusion>& confusions,
                                            std::size_t count);

// The key most often typed in place of `key`, when it was typed so at least `atLeast` times.
std::optional<Confusion> TopConfusion(unsigned char key, const std::vector<Confusion>& confusions,
                                      std::uint64_t atLeast);
