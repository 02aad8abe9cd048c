#include "extended/transfer/inflater.h"

#include <zlib.h>

#include <algorithm>

namespace jsapi {
namespace {

constexpr qint64 kOutputBlock = 256 << 10;
// A zlib or a gzip stream, told apart by its header.
constexpr int kWrappedWindow = MAX_WBITS + 32;
// Some servers send "deflate" without the zlib wrapping.
constexpr int kRawWindow = -MAX_WBITS;

}  // namespace

struct Inflater::Stream {
    z_stream zlib{};
    bool hasTriedRaw = false;
    bool hasEnded = false;
};

Inflater::Inflater() : stream_(std::make_unique<Stream>()) {
    inflateInit2(&stream_->zlib, kWrappedWindow);
}

Inflater::~Inflater() {
    inflateEnd(&stream_->zlib);
}

Inflater::Result Inflater::Inflate(const QByteArray& input, QByteArray& body, qint64 largest) {
    z_stream& zlib = stream_->zlib;
    const auto start = [&] {
        // zlib only reads its input.
        zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        zlib.avail_in = static_cast<uInt>(input.size());
    };
    start();
    // Inflated output may wait inside zlib while its input is used up, until there is room for it.
    while (!stream_->hasEnded && (zlib.avail_in > 0 || zlib.avail_out == 0)) {
        const int size = body.size();
        // One byte beyond the largest tells that the body is too large.
        const auto room = static_cast<int>(std::min(kOutputBlock, largest + 1 - size));
        body.resize(size + room);
        zlib.next_out = reinterpret_cast<Bytef*>(body.data() + size);
        zlib.avail_out = static_cast<uInt>(room);
        const int status = inflate(&zlib, Z_NO_FLUSH);
        body.resize(size + room - static_cast<int>(zlib.avail_out));
        if (status == Z_DATA_ERROR && !stream_->hasTriedRaw && zlib.total_out == 0) {
            stream_->hasTriedRaw = true;
            inflateReset2(&zlib, kRawWindow);
            start();
            continue;
        }
        stream_->hasTriedRaw = true;
        if (status == Z_STREAM_END) stream_->hasEnded = true;
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return Result::Corrupt;
        if (body.size() > largest) return Result::TooLarge;
        if (status == Z_BUF_ERROR) break;
    }
    return Result::Inflating;
}

}  // namespace jsapi
