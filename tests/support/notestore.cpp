/*
 * Produces note bodies for tests: bodyMessage serializes the protobuf message, and gzip, zlib and
 * gzipZeros all go through deflateStream. deflateStream pulls input from a callback chunk by chunk
 * and collects the output in 64 KiB pieces, so a large input never has to exist in memory at once.
 * The windowBits value picks the wrapper: zlib takes 15 as a zlib header and 15 + 16 as a gzip
 * header.
 */
#include "notestore.h"

#include "note.pb.h"

#include <zlib.h>

#include <stdexcept>

namespace testsupport::notes
{
    namespace
    {
        // Deflates count bytes produced by next() with the given wrapper.
        template <typename Next>
        std::string deflateStream(int windowBits, size_t count, Next next)
        {
            // Zero-initialized so that the allocator fields are null, which zlib takes as its
            // default allocator.
            z_stream stream {};
            if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
                throw std::runtime_error("deflateInit2 failed");
            std::string out;
            char buffer[1 << 16];
            size_t left = count;
            int rc = Z_OK;
            do {
                // next is told how many bytes are still owed and must return no more than that;
                // the last chunk, the one that brings left to 0, is compressed with Z_FINISH.
                std::string chunk = next(left);
                left -= chunk.size();
                stream.next_in = reinterpret_cast<Bytef *>(chunk.data());
                stream.avail_in = uInt(chunk.size());
                const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
                // Repeats while deflate filled the whole buffer, since more output may still be
                // pending.
                do {
                    stream.next_out = reinterpret_cast<Bytef *>(buffer);
                    stream.avail_out = sizeof buffer;
                    rc = deflate(&stream, flush);
                    out.append(buffer, sizeof buffer - stream.avail_out);
                } while (stream.avail_out == 0);
            } while (left > 0);
            deflateEnd(&stream);
            if (rc != Z_STREAM_END)
                throw std::runtime_error("deflate did not finish");
            return out;
        }

        std::string compress(const std::string &bytes, int windowBits)
        {
            // The lambda ignores the count and returns all of the input, so the outer loop runs
            // once; empty input also runs once and still finishes the stream.
            return deflateStream(windowBits, bytes.size(), [&](size_t) { return bytes; });
        }
    }

    std::string bodyMessage(const std::optional<std::string> &text)
    {
        Note::datainfo body;
        if (text)
            body.mutable_item()->mutable_itemcontact()->set_contact(*text);
        return body.SerializeAsString();
    }

    std::string gzip(const std::string &bytes)
    {
        return compress(bytes, 15 + 16);
    }

    std::string zlib(const std::string &bytes)
    {
        return compress(bytes, 15);
    }

    std::string gzipZeros(size_t count)
    {
        const size_t block = size_t(1) << 20;
        // With 1 MiB blocks, 2.5 MiB of zeros arrive as chunks of 1 MiB, 1 MiB and 0.5 MiB, the
        // last one finishing the stream.
        return deflateStream(15 + 16, count, [&](size_t left) { return std::string(std::min(left, block), '\0'); });
    }
}
