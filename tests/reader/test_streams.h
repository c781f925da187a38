// Streams that are not memory-backed, as the reader meets them: a source handing out one byte per read, a pipe
// that cannot seek back beyond the few bytes it buffers, and a source that fails to read part way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ios>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

// Serves bytes in chunks of a fixed size; seeks only within the chunk it serves, as a pipe's buffer would.
class TPipeBuf : public std::streambuf {
public:
    TPipeBuf(std::string_view bytes, std::size_t chunk) : m_bytes(bytes), m_chunk(chunk) {}

    std::size_t Served() const { return m_next; } // bytes handed out so far

protected:
    int_type underflow() override {
        if (m_next >= m_bytes.size())
            return traits_type::eof();
        const std::size_t size = std::min(m_chunk, m_bytes.size() - m_next);
        m_current.assign(m_bytes.substr(m_next, size));
        m_next += size;
        setg(m_current.data(), m_current.data(), m_current.data() + size);
        return traits_type::to_int_type(m_current[0]);
    }

    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override {
        const off_type chunkStart = static_cast<off_type>(m_next - m_current.size());
        const off_type here = chunkStart + (gptr() - eback());
        if (dir == std::ios_base::cur && off == 0)
            return pos_type(here);
        return dir == std::ios_base::beg ? seekpos(pos_type(off), which) : pos_type(off_type(-1));
    }

    pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
        const off_type chunkStart = static_cast<off_type>(m_next - m_current.size());
        const off_type target = off_type(pos) - chunkStart;
        if (target < 0 || target > static_cast<off_type>(m_current.size()))
            return pos_type(off_type(-1));
        setg(m_current.data(), m_current.data() + target, m_current.data() + m_current.size());
        return pos;
    }

private:
    std::string_view m_bytes;
    std::size_t m_chunk;
    std::size_t m_next = 0;
    std::string m_current;
};

// Hands out one byte per read and keeps no buffer at all: it cannot tell what it has ready, nor seek.
class TTrickleBuf : public std::streambuf {
public:
    explicit TTrickleBuf(std::string_view bytes) : m_bytes(bytes) {}

protected:
    int_type underflow() override {
        return m_next < m_bytes.size() ? traits_type::to_int_type(m_bytes[m_next]) : traits_type::eof();
    }
    int_type uflow() override {
        const int_type c = underflow();
        m_next += traits_type::eq_int_type(c, traits_type::eof()) ? 0 : 1;
        return c;
    }

private:
    std::string_view m_bytes;
    std::size_t m_next = 0;
};

// Serves its bytes, then fails the way a file that cannot be read does: the read throws.
class TBrokenBuf : public TPipeBuf {
public:
    explicit TBrokenBuf(std::string_view bytes) : TPipeBuf(bytes, 7) {}

protected:
    int_type underflow() override {
        const int_type c = TPipeBuf::underflow();
        if (traits_type::eq_int_type(c, traits_type::eof()))
            throw std::ios_base::failure("the device is gone");
        return c;
    }
};
