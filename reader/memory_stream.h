// A read-only, seekable std::istream over bytes that live elsewhere.
// The catalog reader recognises it and reads the bytes in place instead of copying them.
#pragma once

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string_view>

// Serves reads straight from the caller's bytes, which must outlive the stream because nothing
// here copies or frees them. The whole range is the get area from the start, so the inherited
// underflow reports the end of input once it is used up. Relative seeks become absolute ones, and
// a single range check covers both.
class TMemoryStreamBuf : public std::streambuf {
public:
    TMemoryStreamBuf(const char* data, std::size_t size) {
        char* begin = const_cast<char*>(data); // the get area is never written through
        setg(begin, begin, begin + size);
    }

    const char* Data() const { return eback(); }
    std::size_t Size() const { return static_cast<std::size_t>(egptr() - eback()); }
    std::size_t Position() const { return static_cast<std::size_t>(gptr() - eback()); }

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override {
        if (which & std::ios_base::out)
            return pos_type(off_type(-1));
        off_type base = 0;
        if (dir == std::ios_base::cur)
            base = gptr() - eback();
        else if (dir == std::ios_base::end)
            base = egptr() - eback();
        // With 10 bytes, -3 from the end gives 10 - 3 = 7.
        return seekpos(pos_type(base + off), which);
    }

    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        const off_type target = off_type(pos);
        // A target equal to the size is valid and means end of input; a refused seek leaves the
        // read position unchanged.
        if ((which & std::ios_base::out) || target < 0 || target > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + target, egptr());
        return pos;
    }
};

class TMemoryStream : public std::istream {
public:
    // The base is constructed before m_buf, so it starts with a null buffer, which sets badbit;
    // rdbuf then attaches m_buf and clears that state.
    TMemoryStream(const char* data, std::size_t size) : std::istream(nullptr), m_buf(data, size) { rdbuf(&m_buf); }
    explicit TMemoryStream(std::string_view bytes) : TMemoryStream(bytes.data(), bytes.size()) {}

    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

    const TMemoryStreamBuf& Buffer() const { return m_buf; }

private:
    TMemoryStreamBuf m_buf;
};
