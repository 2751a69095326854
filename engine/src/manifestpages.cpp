/*
 * Recovers the rows of one table of an SQLite database file by reading its pages directly, without
 * SQLite's b-tree code. Read opens the file and checks its header, then reads every page once in
 * runs of about a megabyte. Classify records each b-tree page's kind, children, row id span and
 * overflow chain heads. MarkFreelist, MarkOverflow and the pointer map and lock page steps then
 * mark the pages those lists name, so that what stays Unknown is counted as unreadable. WalkTable
 * descends from the table's root and checks each leaf against the key range its parents give, and
 * MarkOtherTables flags leaves that other roots reach. GiveRows and GiveRow then decode records:
 * first the reachable leaves, then every other leaf in file order, giving each file id once.
 */
#include "manifestpages.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>

namespace
{
    // Read in runs of this many bytes in page order.
    constexpr uint32_t RunBytes = 1 << 20;
    // No record of ours is larger; a cell that says so is damaged.
    constexpr uint64_t MaxPayload = 0x7FFFFFFF;
    // The page that holds the file's lock bytes stays empty.
    constexpr uint64_t LockByteOffset = 0x40000000;

    // Big-endian, as the file format stores numbers: bytes 0x10 0x00 give 4096.
    uint32_t be16(const unsigned char *bytes)
    {
        return uint32_t(bytes[0]) << 8 | bytes[1];
    }

    uint32_t be32(const unsigned char *bytes)
    {
        return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    }

    // An SQLite varint at bytes, within end: its length, 0 when it runs past end.
    int varint(const unsigned char *bytes, const unsigned char *end, uint64_t &value)
    {
        // The first eight bytes give 7 bits each while their high bit is set, and a ninth gives
        // all 8 bits: 0x81 0x00 gives 128 in 2 bytes.
        value = 0;
        for (int i = 0; i < 9; ++i) {
            // Callers take a 0 length as a damaged cell or record.
            if (bytes + i >= end)
                return 0;
            if (i == 8) {
                value = value << 8 | bytes[i];
                return 9;
            }
            value = value << 7 | (bytes[i] & 0x7F);
            if (!(bytes[i] & 0x80))
                return i + 1;
        }
        return 0;
    }

    // The part of a payload that lies on the cell's own page.
    uint64_t localSize(uint64_t payload, uint32_t usable, bool table)
    {
        // With usable 4096, a table leaf keeps up to 4061 bytes locally, and minLocal is
        // 4084*32/255-23 = 489.
        const uint64_t maxLocal = table ? usable - 35 : (usable - 12) * 64 / 255 - 23;
        const uint64_t minLocal = (usable - 12) * 32 / 255 - 23;
        if (payload <= maxLocal)
            return payload;
        // A payload of 5000 at usable 4096 keeps 489 + 4511 % 4092 = 908 bytes locally, which is
        // at most 4061, so 908.
        const uint64_t local = minLocal + (payload - minLocal) % (usable - 4);
        return local <= maxLocal ? local : minLocal;
    }

    // The bytes of a value of a serial type; -1 for the reserved types.
    int64_t serialSize(uint64_t type)
    {
        // Types 8 and 9 are the constants 0 and 1 and take no bytes; 10 and 11 are reserved.
        static const int sizes[12] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, -1, -1};
        // From 12 on, even types are blobs and odd ones texts of (type-12)/2 bytes: a 40-byte text
        // is type 93.
        return type < 12 ? sizes[type] : int64_t((type - 12) / 2);
    }

    bool isText(uint64_t type)
    {
        return type >= 13 && type % 2 == 1;
    }

    bool isBlob(uint64_t type)
    {
        return type >= 12 && type % 2 == 0;
    }

    bool isInteger(uint64_t type)
    {
        // Type 7 is a float, so it is not counted as an integer.
        return (type >= 1 && type <= 6) || type == 8 || type == 9;
    }

    // 40 hexadecimal digits, as a file id is written, in the file's encoding.
    bool isFileId(const unsigned char *bytes, size_t size, int encoding)
    {
        // UTF-16 spends two bytes on each digit.
        const size_t width = encoding == SQLITE_UTF8 ? 1 : 2;
        if (size != 40 * width)
            return false;
        for (size_t i = 0; i < 40; ++i) {
            const unsigned char *c = bytes + i * width;
            unsigned char digit = c[0];
            // A digit's other byte must be 0; otherwise digit becomes 0, which fails isxdigit.
            if (encoding == SQLITE_UTF16LE)
                digit = c[1] ? 0 : c[0];
            else if (encoding == SQLITE_UTF16BE)
                digit = c[0] ? 0 : c[1];
            if (!std::isxdigit(digit))
                return false;
        }
        return true;
    }

    CManifestPages::Value valueOf(uint64_t type, const unsigned char *bytes, size_t size)
    {
        CManifestPages::Value value;
        if (type == 0) {
            value.type = SQLITE_NULL;
        } else if (type == 8 || type == 9) {
            value.type = SQLITE_INTEGER;
            value.integer = int64_t(type - 8);
        } else if (type <= 7) {
            // Integers are signed: when the first byte's high bit is set, bits start as all ones,
            // so a type 1 value of 0xFF becomes -1. Floats are 8 raw bytes and take no sign
            // extension.
            uint64_t bits = size && (bytes[0] & 0x80) && type != 7 ? ~uint64_t(0) : 0;
            for (size_t i = 0; i < size; ++i)
                bits = bits << 8 | bytes[i];
            if (type == 7) {
                value.type = SQLITE_FLOAT;
                std::memcpy(&value.real, &bits, sizeof bits);
            } else {
                value.type = SQLITE_INTEGER;
                value.integer = int64_t(bits);
            }
        } else {
            value.type = isText(type) ? SQLITE_TEXT : SQLITE_BLOB;
            // Texts keep their bytes in the file's encoding; they are not converted.
            value.bytes.assign(reinterpret_cast<const char *>(bytes), size);
        }
        return value;
    }
}

// The descriptor is opened by Read, not here.
CManifestPages::CManifestPages(std::string file, int64_t rootPage, std::vector<int64_t> otherRoots,
                               const Layout &layout, const std::atomic<bool> *stopFlag)
    : m_file(std::move(file))
    , m_rootPage(rootPage)
    , m_otherRoots(std::move(otherRoots))
    , m_layout(layout)
    , m_stopFlag(stopFlag)
{
}

CManifestPages::~CManifestPages()
{
    // Read may fail before opening, leaving m_fd at -1.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CManifestPages::Stopped() const
{
    // A null flag never stops the read.
    return m_stopFlag && m_stopFlag->load();
}

// Pages are numbered from 1, and page 1 starts at offset 0.
bool CManifestPages::ReadPages(uint32_t first, uint32_t count, std::vector<unsigned char> &buffer) const
{
    const size_t size = size_t(count) * m_pageSize;
    // The buffer only grows, so one vector serves runs of any size.
    if (buffer.size() < size)
        buffer.resize(size);
    const off_t at = off_t(first - 1) * m_pageSize;
    size_t done = 0;
    // pread may return short counts, so it loops; EINTR is retried, but an error or end of file
    // fails the whole run.
    while (done < size) {
        const ssize_t got = ::pread(m_fd, buffer.data() + done, size - done, at + off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += size_t(got);
    }
    return true;
}

bool CManifestPages::ReadHeader()
{
    unsigned char header[100];
    struct stat info {};
    // The 16 compared bytes include the NUL that ends the format string.
    if (::fstat(m_fd, &info) != 0 || ::pread(m_fd, header, sizeof header, 0) != ssize_t(sizeof header) ||
        std::memcmp(header, "SQLite format 3", 16) != 0)
        return false;
    m_pageSize = be16(header + 16);
    // A 16-bit field cannot hold 65536, so it is stored as 1.
    if (m_pageSize == 1)
        m_pageSize = 65536;
    if (m_pageSize < 512 || m_pageSize > 65536 || (m_pageSize & (m_pageSize - 1)))
        return false;
    // Byte 20 counts the bytes each page reserves at its end, which hold no b-tree data.
    m_usable = m_pageSize - header[20];
    // Below 480 usable bytes, localSize's minimum would be negative.
    if (m_usable < 480)
        return false;
    const uint64_t size = uint64_t(info.st_size);
    // Page numbers are 32 bits wide, the largest one unused.
    m_present = uint32_t(std::min<uint64_t>(size / m_pageSize, std::numeric_limits<uint32_t>::max() - 1));
    if (m_present < 1)
        return false;
    // A file cut short: its last page cut in two, and the pages the header
    // counts beyond its end (when the count is the file's latest).
    m_counted = std::max<uint64_t>(m_present, (size + m_pageSize - 1) / m_pageSize);
    // The header's page count at offset 28 holds only when offset 92 matches the change counter at
    // 24.
    if (be32(header + 28) != 0 && be32(header + 92) == be32(header + 24))
        m_counted = std::max<uint64_t>(m_counted, be32(header + 28));
    // Offset 32 holds the first freelist trunk page, 0 when the list is empty.
    m_freelist = be32(header + 32);
    // Offset 52 is nonzero in auto-vacuum files, which keep pointer map pages.
    m_pointerMaps = be32(header + 52) != 0;
    const uint32_t encoding = be32(header + 56);
    // Header values other than 2 and 3 are read as UTF-8.
    m_encoding = encoding == 2 ? SQLITE_UTF16LE : encoding == 3 ? SQLITE_UTF16BE : SQLITE_UTF8;
    return true;
}

void CManifestPages::Classify(uint32_t number, const unsigned char *page)
{
    Page &info = m_pages[number];
    // Every page's first four bytes are kept, since MarkOverflow later follows them once it knows
    // which pages are overflow pages.
    info.next = be32(page);
    // Page 1's b-tree header follows the 100-byte file header.
    const uint32_t offset = number == 1 ? 100 : 0;
    const unsigned char type = page[offset];
    // Other first bytes leave the page Unknown: it may be an overflow page, a free page or
    // garbage.
    if (type != 0x02 && type != 0x05 && type != 0x0A && type != 0x0D)
        return;
    const bool interior = type == 0x02 || type == 0x05;
    // Interior pages carry a 4-byte right child after the 8 bytes that leaves have.
    const uint32_t header = offset + (interior ? 12 : 8);
    const uint32_t cells = be16(page + offset + 3);
    const uint32_t pointers = header + 2 * cells;
    // Usable 4096 and 2045 cells give pointers 8 + 4090 = 4098, past the page.
    if (pointers > m_usable)
        return; // no b-tree page: its cells cannot fit
    const unsigned char *end = page + m_usable;
    // Both index page types become IndexPage; their cells are still walked so that their overflow
    // chains get recorded.
    info.kind = type == 0x05 ? TableInterior : type == 0x0D ? TableLeaf : IndexPage;
    Interior node;
    Leaf leaf;
    if (info.kind == TableInterior) {
        // This node's children are appended to m_children one after another, starting here.
        node.firstChild = uint32_t(m_children.size());
        node.right = be32(page + offset + 8);
        info.damaged = node.right == 0;
    }
    for (uint32_t i = 0; i < cells; ++i) {
        const uint32_t at = be16(page + header + 2 * i);
        // A cell must start past the pointer array and inside the usable area.
        if (at < pointers || at >= m_usable) {
            info.damaged = true;
            continue;
        }
        const unsigned char *cell = page + at;
        if (info.kind == TableInterior) {
            uint64_t key = 0;
            // The check keeps be32 from reading past the usable area.
            const uint32_t child = at + 4 < m_usable ? be32(cell) : 0;
            // Keys must rise strictly; a cell that breaks this is dropped, so each node's children
            // stay sorted for WalkTable's ranges.
            if (child == 0 || !varint(cell + 4, end, key) ||
                (node.children > 0 && int64_t(key) <= m_children.back().key)) {
                info.damaged = true;
                continue;
            }
            m_children.push_back({child, int64_t(key)});
            ++node.children;
            continue;
        }
        // Leaves (and interior index pages) hold payloads: each must fit on
        // the page, what spills over it named by its first overflow page.
        const unsigned char *payloadAt = cell + (type == 0x02 ? 4 : 0);
        uint64_t payload = 0;
        uint64_t rowid = 0;
        // varint runs only from inside the page.
        int length = payloadAt < end ? varint(payloadAt, end, payload) : 0;
        const int rowidLength = length && info.kind == TableLeaf ? varint(payloadAt + length, end, rowid) : 0;
        if (!length || payload > MaxPayload || (info.kind == TableLeaf && !rowidLength)) {
            info.damaged = true;
            continue;
        }
        length += rowidLength;
        const uint64_t local = localSize(payload, m_usable, info.kind == TableLeaf);
        const uint64_t spills = local < payload ? 4 : 0;
        // The cell's header, its local bytes and any 4-byte overflow pointer must all lie within
        // the usable area.
        if (uint64_t(payloadAt - page) + uint64_t(length) + local + spills > m_usable) {
            info.damaged = true;
            continue;
        }
        // The page count is the remainder rounded up: payload 5000 with local 908 at usable 4096
        // leaves 4092 bytes, which is (4092+4091)/4092 = 1 page.
        if (spills)
            m_overflowHeads.push_back({be32(payloadAt + length + local),
                                       uint32_t((payload - local + m_usable - 5) / (m_usable - 4)), number});
        if (info.kind == TableLeaf) {
            // A row out of order still widens the leaf's span below.
            if (leaf.rows && int64_t(rowid) <= leaf.highest)
                info.damaged = true; // a leaf's rows are in row id order
            leaf.lowest = leaf.rows ? std::min(leaf.lowest, int64_t(rowid)) : int64_t(rowid);
            leaf.highest = leaf.rows ? std::max(leaf.highest, int64_t(rowid)) : int64_t(rowid);
            leaf.rows = true;
        }
    }
    // Damaged nodes and leaves are still stored, so info.at is valid for every page of these
    // kinds.
    if (info.kind == TableInterior) {
        info.at = uint32_t(m_interiors.size());
        m_interiors.push_back(node);
    } else if (info.kind == TableLeaf) {
        info.at = uint32_t(m_leaves.size());
        m_leaves.push_back(leaf);
    }
}

void CManifestPages::MarkFreelist()
{
    std::vector<unsigned char> page;
    // A trunk already marked free ends the walk, so a looping list is walked once.
    for (uint32_t trunk = m_freelist; trunk >= 2 && trunk <= m_present && !m_pages[trunk].free;) {
        if (!ReadPages(trunk, 1, page))
            return;
        Page &info = m_pages[trunk];
        info.free = true;
        // A trunk that Classify took for a b-tree page keeps that kind. Leaf pages below keep
        // theirs too, so a free table leaf's stale rows are still given, last.
        if (info.kind == Unknown)
            info.kind = Known;
        const uint32_t leaves = be32(page.data() + 4);
        // A trunk holds at most (usable-8)/4 leaf numbers: 1022 at usable 4096.
        if (leaves > (m_usable - 8) / 4)
            return; // a damaged trunk: the rest of the list is not known
        for (uint32_t i = 0; i < leaves; ++i) {
            const uint32_t leaf = be32(page.data() + 8 + 4 * i);
            if (leaf >= 2 && leaf <= m_present)
                m_pages[leaf].free = true;
        }
        // The next trunk's number is in the trunk's first four bytes.
        trunk = be32(page.data());
    }
}

void CManifestPages::MarkOverflow()
{
    // Each page is marked once: a chain that meets a marked page (another
    // chain's, or its own in a loop) ends there.
    for (const OverflowHead &head : m_overflowHeads) {
        uint32_t number = head.page;
        uint32_t last = 0;
        uint32_t i = 0;
        // The chain follows the next values Classify saved; any page already given a kind ends it.
        for (; i < head.pages && number >= 2 && number <= m_present; ++i) {
            Page &info = m_pages[number];
            if (info.kind != Unknown)
                break;
            info.kind = Overflow;
            last = number;
            number = info.next;
        }
        // A chain that names no page before its payload ends: the page
        // naming none is damaged (unless a stale cell on a free page named it).
        if (i < head.pages && last && (number < 2 || number > m_counted) && !m_pages[head.from].free &&
            !m_pages[last].free)
            m_pages[last].bad = true;
    }
    // The heads are not needed after this.
    m_overflowHeads = {};
}

void CManifestPages::MarkOtherTables()
{
    // visited ends loops and shared children.
    std::vector<bool> visited(size_t(m_present) + 1);
    std::vector<uint32_t> pending;
    for (int64_t root : m_otherRoots)
        if (root >= 2 && root <= m_present)
            pending.push_back(uint32_t(root));
    while (!pending.empty()) {
        const uint32_t number = pending.back();
        pending.pop_back();
        // A page pushed twice is expanded once.
        if (visited[number])
            continue;
        visited[number] = true;
        const Page &info = m_pages[number];
        if (info.kind == TableInterior) {
            const Interior &node = m_interiors[info.at];
            for (uint32_t i = 0; i <= node.children; ++i) {
                const uint32_t child = i < node.children ? m_children[node.firstChild + i].page : node.right;
                if (child >= 2 && child <= m_present && !visited[child])
                    pending.push_back(child);
            }
        } else if (info.kind == TableLeaf && !m_leaves[info.at].reachable) {
            m_leaves[info.at].foreign = true;
        }
    }
}

void CManifestPages::WalkTable(std::vector<uint32_t> &leaves)
{
    // A page the tree names, the page naming it, and the row ids that lie
    // below it: low (when hasLow) < rowid <= high.
    struct Step
    {
        uint32_t page;
        uint32_t parent;
        int64_t low;
        int64_t high;
        bool hasLow;
    };
    // With no usable root, no leaf is reachable and every table leaf is read as one of the others.
    if (m_rootPage < 2 || uint64_t(m_rootPage) > m_counted)
        return;
    std::vector<bool> visited(size_t(m_present) + 1);
    // The root has no lower bound and allows every row id up to the largest.
    std::vector<Step> pending {{uint32_t(m_rootPage), 0, 0, std::numeric_limits<int64_t>::max(), false}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        // A page named twice, or no page of the file: the page naming it is damaged.
        if (step.page < 2 || step.page > m_counted || (step.page <= m_present && visited[step.page])) {
            if (step.parent)
                m_pages[step.parent].bad = true;
            continue;
        }
        // These pages are added to m_unreadable by the count m_counted - m_present at the end of
        // Read.
        if (step.page > m_present)
            continue; // cut off, counted as such
        visited[step.page] = true;
        Page &info = m_pages[step.page];
        if (info.kind == TableInterior) {
            const Interior &node = m_interiors[info.at];
            const Child *children = m_children.data() + node.firstChild;
            // With keys 10 and 20, child 0 gets row ids up to 10, child 1 gets (10, 20], and the
            // right child gets those above 20, each range narrowed by the parent's own.
            const auto below = [&](uint32_t page, size_t i, bool right) {
                Step child {page, step.page, step.low, step.high, step.hasLow};
                if (i > 0) {
                    child.low = step.hasLow ? std::max(step.low, children[i - 1].key) : children[i - 1].key;
                    child.hasLow = true;
                }
                if (!right)
                    child.high = std::min(step.high, children[i].key);
                pending.push_back(child);
            };
            // Pushed last first: the leaves are met in row id order.
            below(node.right, node.children, true);
            // The stack pops the last pushed first, so child 0 is taken next.
            for (size_t i = node.children; i-- > 0;)
                below(children[i].page, i, false);
        } else if (info.kind == TableLeaf) {
            Leaf &leaf = m_leaves[info.at];
            // Rows outside the range its parents give: a page of another
            // place (a stale copy); what belongs here is lost.
            if (leaf.rows && ((step.hasLow && leaf.lowest <= step.low) || leaf.highest > step.high)) {
                info.bad = true;
                continue;
            }
            leaf.reachable = true;
            leaves.push_back(step.page);
        } else {
            // An index, overflow, known or unknown page where the tree expects a table page.
            info.bad = true;
        }
    }
}

bool CManifestPages::ReadOverflow(uint32_t head, uint64_t size, std::string &payload)
{
    // Sized on first use, once Classify has fixed m_present.
    if (m_claimed.empty())
        m_claimed.assign(size_t(m_present) + 1, false);
    // GiveRow uses m_chain to find which overflow page a byte of the payload came from.
    m_chain.clear();
    uint32_t number = head;
    for (uint64_t left = size; left > 0;) {
        // Each overflow page is read for one row at most: a chain another
        // row read, or a page that is none, ends it.
        if (number < 2 || number > m_present || m_claimed[number] || m_pages[number].kind != Overflow)
            return false;
        m_claimed[number] = true;
        m_chain.push_back(number);
        if (!ReadPages(number, 1, m_overflowPage))
            return false;
        // Each overflow page holds usable-4 payload bytes after its 4-byte next pointer.
        const uint64_t take = std::min<uint64_t>(left, m_usable - 4);
        payload.append(reinterpret_cast<const char *>(m_overflowPage.data()) + 4, size_t(take));
        left -= take;
        number = be32(m_overflowPage.data());
    }
    return true;
}

CManifestPages::RowResult CManifestPages::GiveRow(int64_t rowid, const unsigned char *local, uint64_t localSize,
                                                  uint64_t payload, uint32_t head, bool reachable,
                                                  const RowSink &sink)
{
    const unsigned char *data = local;
    uint64_t available = localSize;
    std::string whole;
    // A payload that fits on the leaf needs no overflow pages.
    bool assembled = localSize == payload;
    // The rest of the payload, read only when the row needs it.
    const auto assemble = [&] {
        if (assembled)
            return;
        assembled = true;
        whole.assign(reinterpret_cast<const char *>(local), size_t(localSize));
        ReadOverflow(head, payload - localSize, whole);
        data = reinterpret_cast<const unsigned char *>(whole.data());
        available = whole.size();
    };
    uint64_t headerSize = 0;
    // The record starts with the varint size of its header, the varint included.
    int length = varint(data, data + available, headerSize);
    if (!length || headerSize > available) {
        assemble();
        length = varint(data, data + available, headerSize);
        if (!length || headerSize > available)
            return assembled && available < payload ? RowResult::Cut : RowResult::Malformed;
    }
    // The header must fit in the payload and cover at least its own size varint.
    if (headerSize > payload || headerSize < uint64_t(length))
        return RowResult::Malformed;
    std::vector<uint64_t> types;
    std::vector<uint64_t> offsets;
    uint64_t offset = headerSize;
    for (const unsigned char *at = data + length; at < data + headerSize;) {
        uint64_t type = 0;
        const int size = varint(at, data + headerSize, type);
        const int64_t bytes = size ? serialSize(type) : -1;
        // offset never passes payload, so payload - offset cannot wrap around.
        if (bytes < 0 || uint64_t(bytes) > payload - offset || types.size() >= size_t(m_layout.columns))
            return RowResult::Malformed;
        types.push_back(type);
        offsets.push_back(offset);
        offset += uint64_t(bytes);
        at += size;
    }
    // The layout of the Files table, and no other's.
    const auto is = [&](int column, bool (*test)(uint64_t)) {
        // A column the layout lacks, or a NULL, passes any test.
        return column < 0 || types[size_t(column)] == 0 || test(types[size_t(column)]);
    };
    // The file id alone must be a non-NULL text.
    if (types.size() != size_t(m_layout.columns) || !isText(types[size_t(m_layout.fileId)]) ||
        !is(m_layout.domain, isText) || !is(m_layout.relativePath, isText) || !is(m_layout.flags, isInteger) ||
        !is(m_layout.file, isBlob))
        return RowResult::Malformed;
    const auto column = [&](size_t i) { return std::make_pair(offsets[i], uint64_t(serialSize(types[i]))); };
    const auto [idAt, idSize] = column(size_t(m_layout.fileId));
    // Only the file id is needed to skip a duplicate, so overflow pages are read only if it lies
    // on them.
    if (idAt + idSize > available)
        assemble();
    if (idAt + idSize > available)
        return RowResult::Cut;
    // Leaves the tree does not reach may be any table's pages, so their file ids must look like
    // file ids.
    if (!reachable && !isFileId(data + idAt, size_t(idSize), m_encoding))
        return RowResult::Malformed;
    std::string fileId(reinterpret_cast<const char *>(data + idAt), size_t(idSize));
    // The first row met wins, so the table's own rows come before stale copies.
    if (m_fileIds.count(fileId))
        return RowResult::Done;
    // offset is now the record's end, so every value lies within available.
    if (offset > available)
        assemble();
    std::vector<Value> values;
    values.reserve(types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        const auto [at, size] = column(i);
        if (at + size <= available) {
            values.push_back(valueOf(types[i], data + at, size_t(size)));
        } else if (int(i) == m_layout.file) {
            // The property blob, which nothing reads, lay on a lost
            // overflow page: the row is still the file's.
            values.emplace_back();
        } else {
            return RowResult::Cut;
        }
    }
    // A file id, domain or path holds no NUL: one that does lay on a page
    // that was zeroed (or overwritten) after its leaf was written.
    for (int named : {m_layout.fileId, m_layout.domain, m_layout.relativePath}) {
        if (named < 0)
            continue;
        const Value &value = values[size_t(named)];
        const size_t width = m_encoding == SQLITE_UTF8 ? 1 : 2;
        for (size_t at = 0; value.type == SQLITE_TEXT && at + width <= value.bytes.size(); at += width) {
            if (value.bytes[at] != '\0' || (width == 2 && value.bytes[at + 1] != '\0'))
                continue;
            const uint64_t offset = offsets[size_t(named)] + at;
            // A NUL in the local part lies on the leaf itself, so the row is not taken.
            if (offset < localSize)
                return RowResult::Malformed;
            // At localSize 908 and usable 4096, a NUL at payload offset 5000 lies on
            // (5000-908)/4092 = 1, the chain's second page.
            const size_t page = size_t((offset - localSize) / (m_usable - 4));
            if (page < m_chain.size())
                m_pages[m_chain[page]].bad = true;
            return RowResult::Cut;
        }
    }
    // Ids are kept only for rows given, so a rejected copy does not hide a later whole one.
    m_fileIds.insert(std::move(fileId));
    ++m_rows;
    return sink(rowid, values) ? RowResult::Done : RowResult::SinkFailed;
}

CManifestPages::Result CManifestPages::GiveRows(uint32_t number, const unsigned char *page, bool reachable,
                                                const RowSink &sink)
{
    const unsigned char *end = page + m_usable;
    // Page 1 never reaches here, since both passes start at page 2 and WalkTable skips it, so the
    // b-tree header starts at byte 0.
    const uint32_t cells = be16(page + 3);
    const uint32_t pointers = 8 + 2 * cells;
    for (uint32_t i = 0; i < cells; ++i) {
        const uint32_t at = be16(page + 8 + 2 * i);
        uint64_t payload = 0;
        uint64_t rowid = 0;
        int length = at >= pointers && at < m_usable ? varint(page + at, end, payload) : 0;
        const int rowidLength = length ? varint(page + at + length, end, rowid) : 0;
        // The same checks Classify made; the cells they fail were counted there.
        if (!length || !rowidLength || payload > MaxPayload)
            continue; // told by Classify
        length += rowidLength;
        const uint64_t local = localSize(payload, m_usable, true);
        const uint64_t spills = local < payload ? 4 : 0;
        if (at + uint64_t(length) + local + spills > m_usable)
            continue;
        const unsigned char *cell = page + at + length;
        // The overflow head follows the local bytes.
        const RowResult result = GiveRow(int64_t(rowid), cell, local, payload, spills ? be32(cell + local) : 0,
                                         reachable, sink);
        if (result == RowResult::SinkFailed)
            return Result::Failed;
        // A row of the table's own that cannot be read is lost with its
        // page; a row cut off by its overflow chain, with the chain's page.
        if (result == RowResult::Malformed && reachable)
            m_pages[number].bad = true;
    }
    return Result::Read;
}

CManifestPages::Result CManifestPages::Read(const RowSink &sink)
{
    // GiveRow indexes types by these positions, so they must lie within the column count.
    if (m_layout.fileId < 0 || m_layout.fileId >= m_layout.columns || m_layout.columns <= 0)
        return Result::Failed;
    m_fd = ::open(m_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0 || !ReadHeader())
        return Result::Failed;
    // Pages are indexed by number; entry 0 is unused.
    m_pages.assign(size_t(m_present) + 1, Page {});

    // What each page is, in one pass.
    const uint32_t run = std::max<uint32_t>(1, RunBytes / m_pageSize);
    std::vector<unsigned char> buffer;
    for (uint32_t first = 1; first <= m_present; first += run) {
        if (Stopped())
            return Result::Stopped;
        const uint32_t count = std::min(run, m_present - first + 1);
        if (!ReadPages(first, count, buffer))
            continue; // pages that cannot be read stay unknown
        for (uint32_t i = 0; i < count; ++i)
            Classify(first + i, buffer.data() + size_t(i) * m_pageSize);
    }
    // Page 1 holds the schema, never the table's rows, whatever Classify made of it.
    m_pages[1].kind = Known;
    MarkFreelist();
    MarkOverflow();
    if (m_pointerMaps) {
        // Pointer map pages are page 2 and every usable/5+1 pages after it: 2, 822, 1642 at usable
        // 4096.
        for (uint64_t number = 2; number <= m_present; number += m_usable / 5 + 1)
            if (m_pages[number].kind == Unknown)
                m_pages[number].kind = Known;
    }
    // The page holding byte 0x40000000 is 262145 at 4096-byte pages.
    if (LockByteOffset / m_pageSize + 1 <= m_present && m_pages[LockByteOffset / m_pageSize + 1].kind == Unknown)
        m_pages[LockByteOffset / m_pageSize + 1].kind = Known;
    std::vector<uint32_t> reachable;
    WalkTable(reachable);
    // WalkTable must set reachable before MarkOtherTables reads it.
    MarkOtherTables();
    if (Stopped())
        return Result::Stopped;

    // The table's own leaves first, in row id order.
    std::vector<unsigned char> page;
    for (uint32_t number : reachable) {
        if (Stopped())
            return Result::Stopped;
        if (!ReadPages(number, 1, page))
            continue;
        if (GiveRows(number, page.data(), true, sink) == Result::Failed)
            return Result::Failed;
    }
    // Then every other leaf page, in the file's order: those in use before
    // the freelist's.
    for (const bool free : {false, true}) {
        uint32_t bufferFirst = 0;
        uint32_t bufferCount = 0;
        for (uint32_t number = 2; number <= m_present; ++number) {
            const Page &info = m_pages[number];
            if (info.kind != TableLeaf || m_leaves[info.at].reachable || m_leaves[info.at].foreign ||
                info.free != free)
                continue;
            if (Stopped())
                return Result::Stopped;
            // The buffered run is refilled from the first page it does not cover.
            if (number >= bufferFirst + bufferCount) {
                bufferFirst = number;
                bufferCount = std::min(run, m_present - number + 1);
                // When a whole run cannot be read, this page is tried alone, so one bad page costs
                // no others.
                if (!ReadPages(bufferFirst, bufferCount, buffer)) {
                    bufferCount = 0;
                    if (!ReadPages(number, 1, buffer))
                        continue;
                    bufferFirst = number;
                    bufferCount = 1;
                }
            }
            if (GiveRows(number, buffer.data() + size_t(number - bufferFirst) * m_pageSize, false, sink) ==
                Result::Failed)
                return Result::Failed;
        }
    }

    for (uint32_t number = 1; number <= m_present; ++number) {
        const Page &info = m_pages[number];
        // Free pages are not counted merely for lacking a known kind or being damaged, since the
        // file no longer uses them.
        m_unreadable += info.bad || (!info.free && (info.kind == Unknown || info.damaged));
    }
    m_unreadable += m_counted - m_present;
    return Result::Read;
}
