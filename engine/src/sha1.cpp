/*
 * Computes SHA-1 digests as lowercase hex through OpenSSL's EVP interface. All instances share one
 * fetched digest method. Each instance owns a context that is created and started in the
 * constructor and freed in the destructor. Update feeds bytes into it, and HexDigest finishes the
 * digest and then restarts the context, so one object can hash several inputs in turn.
 */
#include "sha1.h"

#include <openssl/evp.h>

namespace
{
    // Fetched once: an implicit fetch on every digest costs more than hashing
    // a file id's key. Kept to the end of the process.
    const EVP_MD *sha1Method()
    {
        static const EVP_MD *const method = EVP_MD_fetch(nullptr, "SHA1", nullptr);
        // Falls back to the built-in SHA-1 method when the fetch returned null.
        return method ? method : EVP_sha1();
    }
}

CSHA1::CSHA1()
    : m_context(EVP_MD_CTX_new())
{
    if (m_context)
        EVP_DigestInit_ex(m_context, sha1Method(), nullptr);
}

CSHA1::~CSHA1()
{
    EVP_MD_CTX_free(m_context);
}

void CSHA1::Update(const void *data, size_t length)
{
    if (m_context && length > 0)
        EVP_DigestUpdate(m_context, data, length);
}

std::string CSHA1::HexDigest()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!m_context || EVP_DigestFinal_ex(m_context, digest, &length) != 1)
        return {};
    // A finalized context takes no more updates until it is initialized again, so this lets Update
    // and HexDigest run once more on the same object.
    EVP_DigestInit_ex(m_context, sha1Method(), nullptr);
    static const char hexDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first: the byte 0x3a is written as "3a".
        hex += hexDigits[digest[i] >> 4];
        hex += hexDigits[digest[i] & 0xF];
    }
    return hex;
}

std::string CSHA1::Hex(const std::string &bytes)
{
    CSHA1 sha1;
    sha1.Update(bytes);
    return sha1.HexDigest();
}
