// Decoding times of large files, run by hand:
//   logic_tests --gtest_also_run_disabled_tests --gtest_filter='*DecodeTiming*'
// It prints the figures and asserts nothing about them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "text/cp1251.h"
#include "text/cyrillic_code_page.h"
#include "text/text_decoder.h"
#include "text/text_file.h"

namespace {

// 5 × 1,048,576 = 5,242,880 bytes, the least size of a repeated text.
constexpr std::size_t kFileBytes = 5u << 20;

// Appends whole pieces, so no multi-byte character is cut at the end; the result may pass
// kFileBytes by less than one piece. The piece must not be empty, or the loop would not end.
std::string Repeat(std::string_view piece) {
    std::string out;
    while (out.size() < kFileBytes) out += piece;
    return out;
}

// Writes the low byte of each unit first and adds no byte order mark: "A", U+0041, becomes 41 00.
std::string Utf16Le(std::string_view utf8) {
    std::string out;
    for (const char16_t u : TextToUtf16(utf8, {TextEncoding::kUtf8, 0, {}})) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    }
    return out;
}

// Encodes by searching the page's table backwards: a character found at index 5 becomes byte 0x85.
// ASCII keeps its value, and a character the page lacks becomes a question mark.
std::string InCodePage(std::string_view utf8, CyrillicCodePage page) {
    const auto& upper = UpperHalf(page);
    std::string out;
    for (const char16_t u : TextToUtf16(utf8, {TextEncoding::kUtf8, 0, {}})) {
        const auto* found = std::find(upper.begin(), upper.end(), u);
        out.push_back(u < 0x80               ? static_cast<char>(u)
                      : found != upper.end() ? static_cast<char>(0x80 + (found - upper.begin()))
                                             : '?');
    }
    return out;
}

// Sorts five timings and takes the one at index 5 / 2 = 2, the third, so a single slow run does
// not shift the figure.
double MedianMilliseconds(const std::string& bytes) {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        // The decoded text lives until the end of the loop body, so freeing it falls outside the
        // measured time.
        const auto text = DecodeTextFile(bytes);
        const auto end = std::chrono::steady_clock::now();
        // Checks only that decoding succeeded; a failure is reported but the remaining runs still
        // go on.
        EXPECT_TRUE(text.has_value());
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The DISABLED_ prefix makes GoogleTest skip this test unless disabled tests are asked for.
TEST(DecodeTiming, DISABLED_FiveMegabyteFiles) {
    const std::string russian =
        "Съешь же ещё этих мягких французских булок, да выпей чаю. В чащах юга жил бы цитрус? "
        "Да, но фальшивый экземпляр!\n";
    // All the inputs are built before the first timing, so the cost of repeating and encoding them
    // is not counted.
    const struct {
        const char* shape;
        std::string bytes;
    } files[] = {
        {"ASCII prose", Repeat("The quick brown fox jumps over the lazy dog, again and again.\n")},
        {"Russian UTF-8", Repeat(russian)},
        {"Russian Windows-1251", Repeat(Utf8ToCp1251(russian))},
        {"Russian KOI8-R", Repeat(InCodePage(russian, CyrillicCodePage::kKoi8R))},
        {"Russian CP866", Repeat(InCodePage(russian, CyrillicCodePage::kCp866))},
        {"Russian UTF-16LE", "\xFF\xFE" + Repeat(Utf16Le(russian))},
        {"Russian UTF-16BE, no BOM", Repeat(Utf16Le(" " + russian)).substr(1)},
        {"French UTF-8", Repeat("Le café était déjà fermé, naïve façade, œuvre complète.\n")},
        {"é only UTF-8", Repeat("é")},
        {"CJK UTF-8", Repeat("日本語の文章です。")},
    };
    std::printf("%-26s %8s %10s\n", "shape", "MB", "median ms");
    for (const auto& file : files) {
        // Dividing by 1,048,576 shows 5,242,880 bytes as 5.0; the column widths match those of the
        // heading.
        std::printf("%-26s %8.1f %10.1f\n", file.shape, file.bytes.size() / 1048576.0,
                    MedianMilliseconds(file.bytes));
    }
}

}  // namespace
