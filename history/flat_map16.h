#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A hash map from 16-bit keys to small values, open addressing with linear probing in one
// array. It allocates when made and when it grows past half full, never on a plain lookup, so
// the keystroke path pays a multiply and a probe or two.
template <typename Value>
class FlatMap16 {
  public:
    explicit FlatMap16(std::size_t initialCapacity) {
        std::size_t capacity = 16;
        while (capacity < initialCapacity) capacity *= 2;
        cells_.resize(capacity);
    }

    // The value for `key`, made with Value{} when missing.
    Value& operator[](std::uint16_t key) {
        if (2 * (size_ + 1) > cells_.size()) Grow();
        Cell& cell = Find(cells_, key);
        if (!cell.used) {
            cell.used = true;
            cell.key = key;
            cell.value = Value{};
            ++size_;
        }
        return cell.value;
    }

    // Calls f(key, value) for every entry, in no particular order.
    template <typename F>
    void ForEach(F&& f) const {
        for (const Cell& cell : cells_) {
            if (cell.used) f(cell.key, cell.value);
        }
    }

    std::size_t size() const { return size_; }

    // Empties the map and keeps its memory.
    void Clear() {
        for (Cell& cell : cells_) cell.used = false;
        size_ = 0;
    }

  private:
    struct Cell {
        bool used = false;
        std::uint16_t key = 0;
        Value value{};
    };

    static Cell& Find(std::vector<Cell>& cells, std::uint16_t key) {
        const std::size_t mask = cells.size() - 1;
        // Fibonacci hashing spreads the (previous << 8 | next) keys over the table.
        std::size_t i = (static_cast<std::uint32_t>(key) * 2654435769u >> 16) & mask;
        while (cells[i].used && cells[i].key != key) i = (i + 1) & mask;
        return cells[i];
    }

    void Grow() {
        std::vector<Cell> bigger(cells_.size() * 2);
        for (const Cell& cell : cells_) {
            if (cell.used) Find(bigger, cell.key) = cell;
        }
        cells_.swap(bigger);
    }

    std::vector<Cell> cells_;
    std::size_t size_ = 0;
};
