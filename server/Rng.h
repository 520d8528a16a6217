#pragma once

#include <QList>
#include <QtGlobal>

namespace demo {

// Small deterministic generator (SplitMix64): the same seed gives the same
// sequence on every platform and library, which the sample data relies on.
class Rng {
public:
    explicit Rng(quint64 seed)
        : state_(seed)
    {
    }

    quint64 next()
    {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high], both included.
    qint64 range(qint64 low, qint64 high) { return low + qint64(next() % quint64(high - low + 1)); }
    // True with the given chance in per cent.
    bool percent(int chance) { return range(0, 99) < chance; }
    template <typename T> T pick(const QList<T>& list) { return list.at(range(0, list.size() - 1)); }

private:
    quint64 state_;
};

} // namespace demo
