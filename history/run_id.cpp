/*
 * Makes version 4 UUIDs from random bytes and checks strings for that exact spelling. The digits
 * NewRunId forces are the ones IsRunId tests, so the two must change together.
 */
#include "history/run_id.h"

#include <array>
#include <cstdint>
#include <random>

std::string NewRunId() {
    // random_device reads the kernel's random source (getrandom or /dev/urandom).
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = source();
        for (std::size_t k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // At two digits a byte, the dashes before bytes 4, 6, 8 and 10 land at characters 8, 13,
        // 18 and 23, where IsRunId expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

bool IsRunId(std::string_view id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // Character 14 is the high digit of byte 6, forced to 4; character 19 is that of byte 8, whose
    // top bits 10 leave only 8, 9, a or b.
    return id[14] == '4' && (id[19] == '8' || id[19] == '9' || id[19] == 'a' || id[19] == 'b');
}
