// The bytes the catalog reader works on: a memory stream's in place, any other stream's block by block.
#include "CatalogXMLReader.h"
#include "memory_stream.h"

#include <string>

TBufferStreamAdapter::TBufferStreamAdapter(std::istream& source)
    : m_source(source), m_start(source.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in)),
      m_ended(source.eof()) {}

bool TBufferStreamAdapter::More() {
    if (m_ended)
        return false;
    // Waits for one byte, then takes what the source has ready, up to a block: a document is read no further
    // than it must be, even from a source that has nothing more to give yet.
    if (std::istream::traits_type::eq_int_type(m_source.peek(), std::istream::traits_type::eof())) {
        if (m_source.bad())
            Fail(TMessage::StreamReadError, std::to_string(m_first + m_held.size()));
        m_ended = true;
        return false;
    }
    char block[kBlockSize];
    std::streamsize got = m_source.readsome(block, kBlockSize);
    if (got == 0) // a source without a buffer does not tell what it has ready: the byte peek has seen is there
        got = m_source.read(block, 1).gcount();
    if (m_source.bad())
        Fail(TMessage::StreamReadError, std::to_string(m_first + m_held.size()));
    // What the reader will not come back to goes once it is half of what is held, so that each byte moves at
    // most about once.
    const std::size_t done = m_keep - m_first;
    if (done > 0 && done >= m_held.size() / 2) {
        m_held.erase(0, done);
        m_first = m_keep;
    }
    m_held.append(block, static_cast<std::size_t>(got));
    return got > 0;
}

void TBufferStreamAdapter::Keep(std::size_t position) {
    if (position > m_keep)
        m_keep = position;
}

void TBufferStreamAdapter::Leave(std::size_t position) {
    const std::size_t end = m_first + m_held.size();
    if (position == end || m_start < 0)
        return;
    const auto target = static_cast<std::streamoff>(m_start + static_cast<std::streamoff>(position));
    if (m_source.rdbuf()->pubseekpos(target, std::ios_base::in) == std::streampos(target))
        m_source.clear(m_source.rdstate() & ~std::ios_base::eofbit); // the bytes after position are there again
}

TCatalogXMLInput::TCatalogXMLInput(std::istream& stream) : m_stream(stream) {
    if (stream.fail())
        Fail(TMessage::StreamFailed);
    const auto* memory = dynamic_cast<const TMemoryStream*>(&stream);
    if (memory && stream.rdbuf() == &memory->Buffer()) {
        const TMemoryStreamBuf& buffer = memory->Buffer();
        m_start = static_cast<std::streamoff>(buffer.Position());
        m_bytes = buffer.Data() + buffer.Position();
        m_size = buffer.Size() - buffer.Position();
        return;
    }
    m_adapter = std::make_unique<TBufferStreamAdapter>(stream);
}

bool TCatalogXMLInput::More() {
    if (!m_adapter || !m_adapter->More())
        return false;
    m_bytes = m_adapter->Bytes();
    m_first = m_adapter->First();
    m_size = m_adapter->Size();
    return true;
}

void TCatalogXMLInput::Leave(std::size_t position) {
    if (m_adapter)
        m_adapter->Leave(position);
    else
        m_stream.rdbuf()->pubseekpos(m_start + static_cast<std::streamoff>(position), std::ios_base::in);
}
