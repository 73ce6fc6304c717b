// Writes a text of plain ASCII words for the benchmarks to load and type, the same for the same
// seed on every machine (std::mt19937 is fixed by the standard; its output is used directly).
//   usage: bench_text words|nospace|lines SIZE [SEED] > file
//     words    one paragraph of words parted by single spaces
//     nospace  the words run together, no spaces
//     lines    words in lines of at most 70 characters, each ended by "\n" but the last
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

constexpr const char* kWords[] = {
    "the",      "of",     "and",      "to",     "in",     "is",     "you",     "that",   "it",
    "he",       "was",    "for",      "on",     "are",    "as",     "with",    "his",    "they",
    "at",       "be",     "this",     "have",   "from",   "or",     "one",     "had",    "by",
    "word",     "but",    "not",      "what",   "all",    "were",   "we",      "when",   "your",
    "can",      "said",   "there",    "use",    "an",     "each",   "which",   "she",    "do",
    "how",      "their",  "if",       "will",   "up",     "other",  "about",   "out",    "many",
    "then",     "them",   "these",    "so",     "some",   "her",    "would",   "make",   "like",
    "him",      "into",   "time",     "has",    "look",   "two",    "more",    "write",  "go",
    "see",      "number", "no",       "way",    "could",  "people", "my",      "than",   "first",
    "water",    "been",   "call",     "who",    "oil",    "its",    "now",     "find",   "long",
    "down",     "day",    "did",      "get",    "come",   "made",   "may",     "part",   "river",
    "keyboard", "typing", "practice", "letter", "finger", "screen", "window",  "lesson", "quick",
    "brown",    "fox",    "jumps",    "over",   "lazy",   "dog",    "morning", "garden", "little",
};
constexpr std::size_t kWordCount = sizeof kWords / sizeof kWords[0];
constexpr std::size_t kLineWidth = 70;

std::string Make(const std::string& shape, std::size_t size, std::mt19937& random) {
    const std::string gap = shape == "nospace" ? "" : " ";
    std::string text;
    text.reserve(size + 16);
    std::size_t lineStart = 0;
    while (text.size() < size) {
        const std::string word = kWords[random() % kWordCount];
        if (text.size() > lineStart) {
            if (shape == "lines" && text.size() - lineStart + 1 + word.size() > kLineWidth) {
                text += '\n';
                lineStart = text.size();
            } else {
                text += gap;
            }
        }
        text += word;
    }
    text.resize(size);
    // A text ends on a letter: a trailing space or line break is easy to miss when typing.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) {
        text.back() = 'x';
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "words") != 0 && std::strcmp(argv[1], "nospace") != 0 &&
                     std::strcmp(argv[1], "lines") != 0)) {
        std::fprintf(stderr, "usage: %s words|nospace|lines SIZE [SEED]\n", argv[0]);
        return 2;
    }
    const auto size = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
    std::mt19937 random(argc > 3 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10))
                                 : 20240601u);
    const std::string text = Make(argv[1], size, random);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
