/*
 * Compares the host's cipher with the openssl command on the same key and text, in both
 * directions, and checks that text it cannot decrypt yields nothing. The two agree only if mode,
 * padding and base64 form all match.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "host/system/aes_cipher.hpp"
#include "support/host/process.hpp"

namespace {

// The bytes 0, 1, 2 and so on, the same that the command gets in hexadecimal after -K.
engine::Cipher::Key counting_key() {
    engine::Cipher::Key key;
    std::iota(key.begin(), key.end(), 0);
    return key;
}

std::string encrypted_by_openssl(const std::string& plain) {
    const host::TemporaryFolder folder;
    // Passed as a file, so that zero bytes and bytes that are not text arrive unchanged.
    host::Disk().write(folder.path() / "plain", plain);
    support::Process openssl({"openssl", "enc", "-aes-256-cbc", "-a", "-A", "-in", folder.path() / "plain",
                              "-iv", std::string(32, '0'), "-K",
                              "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"});
    EXPECT_EQ(openssl.exit_code(), 0);
    const std::string output = openssl.output();
    return output.substr(0, output.find('\n'));
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
    host::AesCipher cipher;
    // The lengths matter: nothing, a zero byte inside, exactly one block of 16, which padding
    // extends by another, and several blocks.
    for (const std::string& plain :
         {std::string(), std::string("a\0b", 3), std::string(16, 'x'), std::string(200, '\xE9')}) {
        const std::string expected = encrypted_by_openssl(plain);
        EXPECT_EQ(cipher.encrypt(plain, counting_key()), expected);
        EXPECT_EQ(cipher.decrypt(expected, counting_key()), plain);
    }
}

TEST(Cipher, DecryptsNothingThatItDidNotMake) {
    host::AesCipher cipher;
    // In turn: empty, not base64, base64 of three bytes and so no whole block, and a text made
    // with another key.
    for (const std::string& text :
         {std::string(), std::string("not base64!"), std::string("QUJD"), cipher.encrypt("x", {})}) {
        EXPECT_EQ(cipher.decrypt(text, counting_key()), std::nullopt) << text;
    }
}

}  // namespace
