/*
 * Cuts the text at each line feed into views of the caller's buffer, which must outlive them.
 */
#include "text/data_lines.h"

#include <algorithm>

std::vector<std::string_view> DataLines(std::string_view file) {
    std::vector<std::string_view> lines;
    while (!file.empty()) {
        const std::size_t end = std::min(file.find('\n'), file.size());
        std::string_view line = file.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // An unterminated last line has no break to skip.
        file.remove_prefix(std::min(end + 1, file.size()));
    }
    return lines;
}
