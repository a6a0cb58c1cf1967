/*
 * Encrypts text with AES-256 in CBC mode and carries the result as Base64. One routine runs the
 * cipher both ways: encryption encodes its output, and decryption decodes the text first. Text
 * that cannot be decoded or decrypted gives no value, while a failed encryption throws from
 * `value()`.
 */
#include "host/system/aes_cipher.hpp"

#include <openssl/evp.h>

#include "host/unique.hpp"

namespace host {
namespace {

enum class Direction { decrypt, encrypt };  // As OpenSSL numbers them.

constexpr std::size_t block_size = 16;

unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
int length(std::string_view text) { return static_cast<int>(text.size()); }

std::optional<std::string> run_aes(Direction direction, std::string_view in, const engine::Cipher::Key& key) {
    constexpr std::array<unsigned char, block_size> zero_vector{};
    const Unique<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> aes(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes when encrypting, so one more block is always enough: 16 bytes
    // become 32, and so do 20.
    std::string out(in.size() + block_size, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherInit(aes.get(), EVP_aes_256_cbc(), key.data(), zero_vector.data(),
                       static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(aes.get(), bytes(out), &body, bytes(in), length(in)) != 1 ||
        EVP_CipherFinal(aes.get(), bytes(out) + body, &tail) != 1) {
        // When decrypting, this is also the way out for input that is not made of whole blocks or
        // whose padding does not fit.
        return std::nullopt;
    }
    // The last call writes what the update held back, directly after it. Decrypting drops the
    // padding, so the result is shorter than the buffer.
    return out.substr(0, static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
}

std::string to_base64(std::string_view raw) {
    // Three bytes, or a last part of three, become four characters, and OpenSSL adds a closing
    // zero. Five bytes need 7 / 3 * 4 + 1 = 9, and the resize then leaves 8.
    std::string text((raw.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(bytes(text), bytes(raw), length(raw))));
    return text;
}

std::optional<std::string> from_base64(std::string_view text) {
    const Unique<EVP_ENCODE_CTX, EVP_ENCODE_CTX_free> decoder(EVP_ENCODE_CTX_new());
    EVP_DecodeInit(decoder.get());
    // Decoding shrinks text, so its own size is room enough.
    std::string raw(text.size(), '\0');
    int body = 0;
    int tail = 0;
    // Zero is a good answer too, as it marks the end of the data. Only a negative one is an error.
    if (EVP_DecodeUpdate(decoder.get(), bytes(raw), &body, bytes(text), length(text)) < 0 ||
        EVP_DecodeFinal(decoder.get(), bytes(raw) + body, &tail) < 0) {
        return std::nullopt;
    }
    return raw.substr(0, static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
}

}  // namespace

std::string AesCipher::encrypt(std::string_view plain, const Key& key) {
    return to_base64(run_aes(Direction::encrypt, plain, key).value());
}

std::optional<std::string> AesCipher::decrypt(std::string_view base64, const Key& key) {
    const auto raw = from_base64(base64);
    return raw ? run_aes(Direction::decrypt, *raw, key) : std::nullopt;
}

}  // namespace host
