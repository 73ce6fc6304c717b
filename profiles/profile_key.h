#pragma once

#include <string>
#include <string_view>

// Lower-case hex SHA-256 of the password's bytes; empty for an empty password. Stored profile
// keys depend on it: never change the function.
std::string PasswordDigest(std::string_view password);

// A profile is named by the name as typed, a ".", and the password's digest. Name, password and
// key are UTF-8; the digest is of the password's Windows-1251 bytes, of which the keys in every
// settings file were made.
std::string MakeProfileKey(std::string_view name, std::string_view password);

// What the caption shows of a profile key: everything before its first ".".
std::string DisplayName(std::string_view profileKey);
