/*
 * Hashes text through OpenSSL and spells the digest in hexadecimal, throwing if the digest fails.
 */
#include "console/string_extensions.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace game {

std::string StringExtensions::Sha256(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length != 32)
        throw std::runtime_error("SHA-256 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(64);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, so byte 0x3A becomes "3a" and 32 bytes fill the 64 reserved
        // characters.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}

}  // namespace game
