#pragma once

#include <stdexcept>
#include <string>

namespace velmor {

// A null or empty argument of a cipher operation; paramName() is "data", "pass", ...
class ArgumentNullError : public std::invalid_argument {
  public:
    explicit ArgumentNullError(std::string paramName)
        : std::invalid_argument("argument \"" + paramName + "\" is null or empty"),
          paramName_(std::move(paramName)) {}

    const std::string& paramName() const { return paramName_; }

  private:
    std::string paramName_;
};

// Text that cannot be read as Base64.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A failed RSA operation or an unusable RSA key text.
class CryptoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A signed record whose signature is missing, malformed or made by no trusted key.
class SignatureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A secret that is missing, unreadable or stored unsafely.
class ConfigurationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace velmor
