// A compressed body, inflated piece by piece as it arrives, in the way that Qt inflates one by itself.
#pragma once

#include <QByteArray>
#include <memory>

namespace jsapi {

class Inflater {
public:
    enum class Result { Inflating, TooLarge, Corrupt };

    Inflater();
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Appends to `body` what `input` inflates to, in blocks, and answers TooLarge as soon as `body` would pass
    // `largest` bytes. What follows the end of the compressed stream is ignored.
    Result Inflate(const QByteArray& input, QByteArray& body, qint64 largest);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace jsapi
