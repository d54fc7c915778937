#pragma once

#include <string>

#include "crypto/crypto_types.h"

namespace velmor {

// RSA with PKCS#1 v1.5 encryption padding for short texts exchanged with a peer: texts are
// enciphered under the peer's public key (sendKey) and blocks addressed to the game are
// deciphered under the game's own private key (reciveKey). Both keys are configuration in
// XML key text; set them at start-up, before any thread uses them. Each call loads its key
// afresh.
class RSAHelper {
  public:
    // Each throws CryptoError for a key text that does not make a key of that kind.
    static void SetSendKey(OptionalText sendKey);
    static void SetReciveKey(OptionalText reciveKey);

    // The block (as long as the modulus) of the UTF-8 bytes of content. Throws
    // ArgumentNullError("content") for null, CryptoError for a text longer than one block
    // holds (117 bytes under a 1024-bit key) and ConfigurationError when sendKey is not set.
    static Bytes RSAEncrypt(OptionalText content);
    // Throws ArgumentNullError("content") for null, CryptoError for a block of the wrong
    // length or with invalid padding, and ConfigurationError when reciveKey is not set.
    static std::string RSADecrypt(OptionalBytes content);
};

}  // namespace velmor
