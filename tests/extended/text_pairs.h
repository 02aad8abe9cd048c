// An enumerator of either kind over pairs of texts.
#pragma once

#include <string>

#include "platform/web_extension.h"
#include "tests/support/fake_object.h"

// The callbacks capture this, so an instance must stay where it was built. Key and Value point
// into pairs_ and hold until the next HandOut; Next fails once it passes the last pair.
template <class Enumerator>
class FakeTextPairs {
public:
    FakeTextPairs() {
        fake_.Serve(Enumerator::IsEmpty, [this] { return pairs_.empty(); })
            .Serve(Enumerator::Key, [this] { return pairs_.at(position_).first.c_str(); })
            .Serve(Enumerator::Value, [this] { return pairs_.at(position_).second.c_str(); })
            .Serve(Enumerator::Next, [this] { return ++position_ < pairs_.size() ? S_OK : E_FAIL; });
    }

    // Copies the pairs and starts again at the first, which also rewinds an enumerator handed out
    // earlier.
    Enumerator* HandOut(const auto& pairs) {
        pairs_.assign(pairs.begin(), pairs.end());
        position_ = 0;
        return fake_.HandOut<Enumerator>();
    }

private:
    FakeObject fake_;
    std::vector<std::pair<std::u16string, std::u16string>> pairs_;
    size_t position_ = 0;
};
