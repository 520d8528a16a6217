/*
 * Computes MD5 without a library. md5Bytes() feeds the input to update(), which buffers bytes and
 * runs transform() on each full 64-byte block. It then adds the 0x80 marker, zero padding and the
 * little-endian bit length, and reads the four state words out as the digest. Md5Texto() first
 * encodes the text to Windows-1252, and Md5Hex() prints a digest. The block words, the working
 * state and the encoded bytes are zeroed after use.
 */
#include "util/Md5.h"

#include "util/Cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

struct Md5State {
    std::array<std::uint32_t, 4> abcd{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    // Counts the bits fed in so far, padding included; (bitCount / 8) % 64 is how much of the
    // buffer is filled.
    std::uint64_t bitCount = 0;
    std::array<unsigned char, 64> buffer{};
};

constexpr std::array<std::uint32_t, 64> kT = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Four rotation amounts per round; step i uses kShift[(i / 16) * 4 + i % 4], so step 17 uses index
// 5, a rotation of 9.
constexpr std::array<int, 16> kShift = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

std::uint32_t rotl(std::uint32_t x, int n)
{
    // n is never 0 or 32 here (the table holds 4 to 23), so neither shift is by the full width,
    // which would be undefined.
    return (x << n) | (x >> (32 - n));
}

void transform(std::array<std::uint32_t, 4>& abcd, const unsigned char* block)
{
    std::array<std::uint32_t, 16> x{};
    for (int i = 0; i < 16; ++i) {
        // The words are little-endian: bytes 01 02 03 04 give 0x04030201.
        x[i] = std::uint32_t(block[i * 4]) | (std::uint32_t(block[i * 4 + 1]) << 8) |
               (std::uint32_t(block[i * 4 + 2]) << 16) | (std::uint32_t(block[i * 4 + 3]) << 24);
    }
    std::uint32_t a = abcd[0], b = abcd[1], c = abcd[2], d = abcd[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        int k = 0;
        // Four rounds of 16 steps, each with its own function and its own order of message words;
        // at step 20, k = (5 * 20 + 1) % 16 = 5.
        switch (i / 16) {
        case 0:
            f = (b & c) | (~b & d);
            k = i;
            break;
        case 1:
            f = (b & d) | (c & ~d);
            k = (5 * i + 1) % 16;
            break;
        case 2:
            f = b ^ c ^ d;
            k = (3 * i + 5) % 16;
            break;
        default:
            f = c ^ (b | ~d);
            k = (7 * i) % 16;
            break;
        }
        const std::uint32_t next = b + rotl(a + f + kT[i] + x[k], kShift[(i / 16) * 4 + i % 4]);
        // The registers rotate one place, and the new value goes into b.
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // The block's result is added to the running state, not stored in its place.
    abcd[0] += a;
    abcd[1] += b;
    abcd[2] += c;
    abcd[3] += d;
    std::memset(x.data(), 0, sizeof(x));
}

void update(Md5State& s, const unsigned char* data, std::size_t size)
{
    std::size_t used = (s.bitCount / 8) % 64;
    s.bitCount += std::uint64_t(size) * 8;
    for (std::size_t i = 0; i < size; ++i) {
        s.buffer[used++] = data[i];
        if (used == 64) {
            transform(s.abcd, s.buffer.data());
            used = 0;
        }
    }
}

} // namespace

QByteArray md5Bytes(QByteArrayView bytes)
{
    Md5State s;
    update(s, reinterpret_cast<const unsigned char*>(bytes.data()), std::size_t(bytes.size()));
    // The length is taken before padding, because the padding's own updates also raise bitCount.
    std::array<unsigned char, 8> length{};
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<unsigned char>(s.bitCount >> (8 * i));
    const unsigned char pad = 0x80;
    update(s, &pad, 1);
    const unsigned char zero = 0;
    // Zeros go in until the buffer holds 56 bytes, leaving 8 for the length. A 3-byte input
    // reaches 4 with the marker and then 56, one block; a 56-byte input reaches 57 and then 120,
    // so it takes two blocks.
    while ((s.bitCount / 8) % 64 != 56)
        update(s, &zero, 1);
    update(s, length.data(), length.size());

    QByteArray digest(16, Qt::Uninitialized);
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<char>(s.abcd[i / 4] >> (8 * (i % 4)));
    // Nothing of the computation outlives it.
    volatile unsigned char* wipe = reinterpret_cast<volatile unsigned char*>(&s);
    for (std::size_t i = 0; i < sizeof(s); ++i)
        wipe[i] = 0;
    return digest;
}

QByteArray Md5Texto(const QString& text)
{
    QByteArray bytes = cp1252::encode(text);
    QByteArray digest = md5Bytes(bytes);
    bytes.fill('\0');
    return digest;
}

QString Md5Hex(const QByteArray& digest)
{
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    QString out;
    out.reserve(digest.size() * 2);
    for (char c : digest) {
        const auto b = static_cast<unsigned char>(c);
        // High nibble first: the byte 0xA5 gives "a5".
        out += QChar(kDigits[b >> 4]);
        out += QChar(kDigits[b & 0x0f]);
    }
    return out;
}
