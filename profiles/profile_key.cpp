#include "profiles/profile_key.h"

#include <nettle/sha2.h>

#include <cstdint>

#include "text/cp1251.h"

std::string PasswordDigest(std::string_view password) {
    if (password.empty()) {
        return {};
    }
    // Nettle rather than a general crypto library: this is the program's only hash, and a
    // library the size of OpenSSL's cost every start some 20,000 relocations and 1.4 MiB.
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, password.size(),
                  reinterpret_cast<const std::uint8_t*>(password.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    const std::size_t length = sizeof digest;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

std::string MakeProfileKey(std::string_view name, std::string_view password) {
    std::string key(name);
    key += '.';
    key += PasswordDigest(Utf8ToCp1251(password));
    return key;
}

std::string DisplayName(std::string_view profileKey) {
    return std::string(profileKey.substr(0, profileKey.find('.')));
}
