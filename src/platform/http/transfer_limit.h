#pragma once

#include <cstddef>
#include <stdexcept>

namespace velmor {

// At most `most` of the requests sent with the same limit transfer at once; the others
// wait in the order they were sent and start on the transfer thread the moment one of
// them ends. A sender that keeps some requests waiting keeps every slot busy without a
// round trip through its own thread between one transfer and the next.
class TransferLimit {
  public:
    explicit TransferLimit(size_t most) : most_(most) {
        if (most == 0)
            throw std::invalid_argument("a transfer limit lets at least one request through");
    }
    size_t most() const { return most_; }

  private:
    size_t most_;
};

}  // namespace velmor
