#include "profiles/profile_key.h"

#include <openssl/evp.h>

#include <stdexcept>

std::string PasswordDigest(std::string_view password) {
    if (password.empty()) {
        return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(password.data(), password.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

std::string MakeProfileKey(std::string_view name, std::string_view password) {
    std::string key(name);
    key += '.';
    key += PasswordDigest(password);
    return key;
}

std::string DisplayName(std::string_view profileKey) {
    return std::string(profileKey.substr(0, profileKey.find('.')));
}
