/*
 * Writes run figures as compact JSON and reads such text back. Writing appends straight to one
 * string. Reading takes two stages: Reader parses the text into a tree of Value, then
 * LayoutFiguresOf, CharOf and PairOf check the shape and ranges of that tree and build the figures
 * from it. A mismatch at any level gives nothing for the whole text, never a part of it. An
 * element's meaning is its place in its array, so a change of order or length has to be made on
 * both sides.
 */
#include "class/figures_json.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "history/run_record.h"

namespace {

void AppendNumber(std::string& out, std::uint64_t n) { out += std::to_string(n); }

// Puts a comma before each number, so something must already stand in the array. The order is the
// one TallyAt reads: hits 5, misses 1, 900 ms and 4 timed hits give ",5,1,900,4".
void AppendTally(std::string& out, const KeyTally& tally) {
    for (const std::uint64_t n : {tally.hits, tally.misses, tally.timeMs, tally.timedHits}) {
        out += ',';
        AppendNumber(out, n);
    }
}

// A JSON value of the shapes above: a number, a plain string, or an array.
struct Value {
    // Tells which one of the three members below holds the value; the other two stay zero or
    // empty.
    enum class Kind { kNumber, kString, kArray } kind = Kind::kNumber;
    std::uint64_t number = 0;
    std::string text;
    std::vector<Value> items;
};

// A recursive descent parser with one cursor, pos_, which each successful read leaves just past
// what it took. It keeps only a view, so the text must outlive it, and it reads its text once.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Value> Whole() {
        std::optional<Value> value = Read();
        Skip();
        // Text left over after the value makes the whole invalid, as in "[] 1".
        if (pos_ != text_.size()) return std::nullopt;
        return value;
    }

  private:
    // Only spaces and line feeds are passed over; a tab before a value reaches Number and fails
    // there.
    void Skip() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n')) ++pos_;
    }

    std::optional<Value> Read() {
        // Bounds the recursion between Read and Array, so deeply nested input cannot exhaust the
        // stack. The deepest value written here, a typed byte or its count, is read at depth 7.
        // Leaving without the decrement does no harm, since the failure ends the whole parse.
        if (++depth_ > 8) return std::nullopt;
        Skip();
        std::optional<Value> value;
        if (pos_ >= text_.size()) {
            value = std::nullopt;
        } else if (text_[pos_] == '[') {
            value = Array();
        } else if (text_[pos_] == '"') {
            value = String();
        } else {
            value = Number();
        }
        --depth_;
        return value;
    }

    std::optional<Value> Array() {
        Value array{Value::Kind::kArray, 0, {}, {}};
        ++pos_;
        Skip();
        // The empty array is taken here because the loop below demands a value first. For the same
        // reason "[1,]" fails: Number finds no digits at the bracket.
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return array;
        }
        while (true) {
            std::optional<Value> item = Read();
            if (!item) return std::nullopt;
            array.items.push_back(std::move(*item));
            Skip();
            if (pos_ >= text_.size()) return std::nullopt;
            const char c = text_[pos_++];
            if (c == ']') return array;
            if (c != ',') return std::nullopt;
        }
    }

    // Takes everything up to the next quote and knows no escapes. A backslash is refused, so a
    // string with an escaped quote, which would be cut short at that quote, is rejected instead of
    // misread.
    std::optional<Value> String() {
        const std::size_t end = text_.find('"', pos_ + 1);
        if (end == std::string_view::npos) return std::nullopt;
        Value value{
            Value::Kind::kString, 0, std::string(text_.substr(pos_ + 1, end - pos_ - 1)), {}};
        pos_ = end + 1;
        if (value.text.find('\\') != std::string::npos) return std::nullopt;
        return value;
    }

    // Reads unsigned whole numbers only: a minus sign or a value beyond 64 bits fails. Of "1.5" it
    // takes the 1, and the caller then refuses the point, which is neither a comma nor a bracket.
    std::optional<Value> Number() {
        Value value;
        const char* begin = text_.data() + pos_;
        const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value.number);
        if (error != std::errc() || end == begin) return std::nullopt;
        pos_ += static_cast<std::size_t>(end - begin);
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// Has to come before any indexing into items: AllNumbers and TallyAt do not check the size
// themselves.
bool IsArray(const Value& v, std::size_t size) {
    return v.kind == Value::Kind::kArray && v.items.size() == size;
}

// Looks at the items from `from` up to but not including `to`.
bool AllNumbers(const Value& v, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (v.items[i].kind != Value::Kind::kNumber) return false;
    }
    return true;
}

// Refuses a number over 255 rather than cutting it down: 256 would otherwise become byte 0.
std::optional<unsigned char> Byte(const Value& v) {
    if (v.kind != Value::Kind::kNumber || v.number > 255) return std::nullopt;
    return static_cast<unsigned char>(v.number);
}

// Takes four items starting at `from`; the caller must have checked that they exist and are
// numbers.
KeyTally TallyAt(const Value& v, std::size_t from) {
    return {v.items[from].number, v.items[from + 1].number, v.items[from + 2].number,
            v.items[from + 3].number};
}

// Item 0 is the expected byte, 1 to 4 the tally, 5 the list of wrong bytes.
// [97,5,1,900,4,[[115,1]]] reads as byte 97 with 5 hits and 1 miss, where 115 was typed once.
std::optional<CharFigures> CharOf(const Value& v) {
    if (!IsArray(v, 6) || !AllNumbers(v, 0, 5) || v.items[5].kind != Value::Kind::kArray) {
        return std::nullopt;
    }
    const std::optional<unsigned char> expected = Byte(v.items[0]);
    if (!expected) return std::nullopt;
    CharFigures figures{*expected, TallyAt(v, 1), {}};
    for (const Value& typed : v.items[5].items) {
        if (!IsArray(typed, 2) || !AllNumbers(typed, 0, 2)) return std::nullopt;
        const std::optional<unsigned char> ch = Byte(typed.items[0]);
        // The count is kept in 32 bits, so a larger one is refused before the cast: 4294967296
        // would turn into 0.
        if (!ch || typed.items[1].number > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
        figures.typedInstead.emplace_back(*ch, static_cast<std::uint32_t>(typed.items[1].number));
    }
    return figures;
}

// Two bytes and then the tally, which therefore starts at item 2.
std::optional<PairStats> PairOf(const Value& v) {
    if (!IsArray(v, 6) || !AllNumbers(v, 0, 6)) return std::nullopt;
    const std::optional<unsigned char> previous = Byte(v.items[0]);
    const std::optional<unsigned char> ch = Byte(v.items[1]);
    if (!previous || !ch) return std::nullopt;
    return PairStats{*previous, *ch, TallyAt(v, 2)};
}

std::optional<RunFigures> LayoutFiguresOf(const Value& v) {
    // The fourth element is optional, as FiguresJson leaves it out when the switches equal an
    // empty tally. Without it the switches keep their default, so both forms read back as they
    // were written.
    const bool withSwitches = IsArray(v, 4);
    if (!(IsArray(v, 3) || withSwitches) || v.items[0].kind != Value::Kind::kString ||
        v.items[1].kind != Value::Kind::kArray || v.items[2].kind != Value::Kind::kArray) {
        return std::nullopt;
    }
    if (withSwitches && !(IsArray(v.items[3], 4) && AllNumbers(v.items[3], 0, 4))) {
        return std::nullopt;
    }
    const std::optional<Layout> layout = LayoutOf(v.items[0].text);
    if (!layout) return std::nullopt;
    RunFigures figures{*layout, {}, {}, {}};
    for (const Value& item : v.items[1].items) {
        std::optional<CharFigures> ch = CharOf(item);
        if (!ch) return std::nullopt;
        figures.chars.push_back(std::move(*ch));
    }
    for (const Value& item : v.items[2].items) {
        const std::optional<PairStats> pair = PairOf(item);
        if (!pair) return std::nullopt;
        figures.pairs.push_back(*pair);
    }
    if (withSwitches) figures.switches = TallyAt(v.items[3], 0);
    return figures;
}

}  // namespace

std::string FiguresJson(const std::vector<RunFigures>& figures) {
    std::string out = "[";
    for (const RunFigures& layout : figures) {
        // The opening bracket alone makes the size 1, so anything longer means a layout has been
        // written and a comma is due.
        if (out.size() > 1) out += ',';
        out += "[\"";
        out += WordOf(layout.layout);
        out += "\",[";
        for (std::size_t i = 0; i < layout.chars.size(); ++i) {
            const CharFigures& ch = layout.chars[i];
            if (i != 0) out += ',';
            out += '[';
            AppendNumber(out, ch.expected);
            AppendTally(out, ch.tally);
            out += ",[";
            for (std::size_t j = 0; j < ch.typedInstead.size(); ++j) {
                if (j != 0) out += ',';
                out += '[';
                AppendNumber(out, ch.typedInstead[j].first);
                out += ',';
                AppendNumber(out, ch.typedInstead[j].second);
                out += ']';
            }
            out += "]]";
        }
        out += "],[";
        for (std::size_t i = 0; i < layout.pairs.size(); ++i) {
            const PairStats& pair = layout.pairs[i];
            if (i != 0) out += ',';
            out += '[';
            AppendNumber(out, pair.previous);
            out += ',';
            AppendNumber(out, pair.ch);
            AppendTally(out, pair.tally);
            out += ']';
        }
        out += ']';
        // Only where the run changed language, so that a run without a change reads as it
        // did before switches were kept.
        if (layout.switches != KeyTally{}) {
            out += ",[";
            // The first number is written by itself, since AppendTally would put a comma right
            // after the bracket.
            AppendNumber(out, layout.switches.hits);
            for (const std::uint64_t n :
                 {layout.switches.misses, layout.switches.timeMs, layout.switches.timedHits}) {
                out += ',';
                AppendNumber(out, n);
            }
            out += ']';
        }
        out += ']';
    }
    out += ']';
    return out;
}

// An empty array gives an empty vector, which is a valid result; empty text gives nothing.
std::optional<std::vector<RunFigures>> FiguresFromJson(std::string_view json) {
    const std::optional<Value> whole = Reader(json).Whole();
    if (!whole || whole->kind != Value::Kind::kArray) return std::nullopt;
    std::vector<RunFigures> figures;
    for (const Value& item : whole->items) {
        std::optional<RunFigures> layout = LayoutFiguresOf(item);
        if (!layout) return std::nullopt;
        figures.push_back(std::move(*layout));
    }
    return figures;
}
